#pragma once

#include <memory>

class Dialogs;
class AboutBox;
class ScriptingWindow;
class MainWindow;

// The program block: shows the splash, then creates every window in order.
class Program {
public:
    struct Options {
        // The splash stays five steps of this length; tests make it zero.
        int splashStepMilliseconds = 1000;
    };

    explicit Program(Dialogs &dialogs);
    Program(Dialogs &dialogs, Options options);
    ~Program();

    // Runs the start-up up to the message loop; the main window is then shown.
    void start();

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    ScriptingWindow *scriptingWindow() const { return m_scriptingWindow.get(); }
    AboutBox *aboutBox() const { return m_aboutBox; }

private:
    void showSplash();

    Dialogs &m_dialogs;
    Options m_options;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ScriptingWindow> m_scriptingWindow;
    AboutBox *m_aboutBox = nullptr; // owned by the main window, over which it opens
};
