#pragma once

#include <QDockWidget>

// A dockable tool window. Closing it only hides it, and says so, so that the
// main window can untick the window's entry in its "Windows" menu.
class ToolWindow : public QDockWidget {
    Q_OBJECT

public:
    ToolWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
};
