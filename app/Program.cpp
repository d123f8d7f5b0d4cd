#include "app/Program.h"

#include "app/Splash.h"
#include "designer/DesignerCanvas.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/MainWindow.h"
#include "scriptwindow/ScriptingWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

Program::Program(Dialogs &dialogs) : Program(dialogs, Options()) {}

Program::Program(Dialogs &dialogs, Options options) : m_dialogs(dialogs), m_options(options) {}

Program::~Program() = default;

void Program::start()
{
    auto splash = std::make_unique<Splash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();
    for (int step = 1; step <= 5; ++step) {
        // Waiting in an event loop keeps the splash painted while it stands.
        QEventLoop wait;
        QTimer::singleShot(m_options.splashStepMilliseconds, &wait, &QEventLoop::quit);
        wait.exec();
        splash->progressBar()->setValue(step * 20);
        QCoreApplication::processEvents();
    }

    QCoreApplication::setApplicationName(QStringLiteral("Telvanic"));
    // It places itself: where it stood last time, or in the middle of the screen.
    m_mainWindow = std::make_unique<MainWindow>(m_dialogs);

    m_scriptingWindow = std::make_unique<ScriptingWindow>(m_mainWindow->designer()->model(), m_dialogs);
    // The program ends with the main window, whatever other windows are open.
    m_scriptingWindow->setAttribute(Qt::WA_QuitOnClose, false);
    m_aboutBox = new AboutBox(m_mainWindow.get());
    m_mainWindow->setScriptingWindow(m_scriptingWindow.get());
    m_mainWindow->setAboutBox(m_aboutBox);

    splash->hide();
}
