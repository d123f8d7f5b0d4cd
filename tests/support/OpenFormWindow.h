#pragma once

#include "mainwindow/MainWindow.h"
#include "support/FakeDialogs.h"
#include "support/MainWindowDriver.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The main window and the fake its dialogs go to, made before the driver that needs them.
struct MainWindowWithFakeDialogs {
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(dialogs);
};

// The main window with a project open (a temporary folder) and a form in the
// designer, its file Form1.form in that folder, driven as the user drives it.
class OpenFormWindow : public MainWindowWithFakeDialogs, public MainWindowDriver {
public:
    QTemporaryDir projectFolder;

    OpenFormWindow() : MainWindowDriver(*window)
    {
        document().setProjectPath(projectFolder.path() + QLatin1Char('/'));
        document().setFilePath(projectFolder.filePath(QStringLiteral("Form1.form")));
        window->setStatus(MainWindow::ProjectOpen);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window is not shown");
    }
};
