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
    // From the light to the dark shade of the desktop's buttons: silver to
    // grey in a light theme, and readable in a dark one.
    gradient.setColorAt(0, palette().color(QPalette::Midlight));
    gradient.setColorAt(1, palette().color(QPalette::Mid));
    painter.fillRect(rect(), gradient);
    painter.setPen(palette().color(QPalette::ButtonText));

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(4, 4, width() - 8, height() - 4), Qt::AlignLeft | Qt::AlignTop, m_text);
}
