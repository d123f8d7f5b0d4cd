#include "designer/RIZEZirorez.h"

#include <QPainter>

TRIZEZirorez::TRIZEZirorez(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RIZEZirorez1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setRepaintHook([this] { followModel(); });
    followModel();
}

void TRIZEZirorez::followModel()
{
    if (height() != DesignerHeight() || width() != InitialWidth)
        setFixedSize(InitialWidth, DesignerHeight());
    update();
}

void TRIZEZirorez::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(106, 153, 98));
}
