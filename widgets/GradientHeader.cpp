#include "widgets/GradientHeader.h"

#include <QLinearGradient>
#include <QPainter>

GradientHeader::GradientHeader(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(30);
}

void GradientHeader::setText(const QString &text)
{
    m_text = text;
    update();
}

void GradientHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(192, 192, 192));
    gradient.setColorAt(1, QColor(128, 128, 128));
    painter.fillRect(rect(), gradient);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(4, 4, width() - 8, height() - 4), Qt::AlignLeft | Qt::AlignTop, m_text);
}
