#pragma once

#include <QList>

class QWidget;

// Tab moves through the widgets in this order, from the last back to the first.
void setTabOrder(const QList<QWidget *> &widgets);
