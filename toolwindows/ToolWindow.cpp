#include "toolwindows/ToolWindow.h"

#include <QCloseEvent>

ToolWindow::ToolWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : QDockWidget(caption, parent)
{
    setObjectName(objectName);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
}

QSize ToolWindow::sizeHint() const
{
    // Docked tool windows start 100 pixels wide and high; the dock areas size them.
    return QSize(100, 100).expandedTo(QDockWidget::minimumSizeHint());
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
