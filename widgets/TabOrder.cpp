/*
 * Chains neighbouring widgets pairwise, so fewer than two change nothing.
 */
#include "widgets/TabOrder.h"

#include <QWidget>

void setTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}
