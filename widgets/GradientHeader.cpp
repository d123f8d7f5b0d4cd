#include "widgets/GradientHeader.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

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
    // The text ends before the widgets placed on the strip, shortened with an
    // ellipsis where it would run under them.
    int right = width() - 4;
    for (const QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            right = std::min(right, child->geometry().left() - 8);
    }
    const QRect area(4, 4, std::max(0, right - 4), height() - 4);
    const QString text = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}
