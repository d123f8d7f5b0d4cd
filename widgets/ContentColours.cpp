/*
 * Styles a widget by palette roles.
 */
#include "widgets/ContentColours.h"

#include <QWidget>

void useContentColours(QWidget *widget)
{
    // A plain QWidget paints no background of its own without this.
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Base);
    widget->setForegroundRole(QPalette::Text);
}
