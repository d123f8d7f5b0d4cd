#pragma once

#include <memory>

class Dialogs;
class TFoAbout;
class TFoCreate;
class TForm1;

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

    TForm1 *mainWindow() const { return m_mainWindow.get(); }
    TFoCreate *scriptingWindow() const { return m_scriptingWindow.get(); }
    TFoAbout *aboutBox() const { return m_aboutBox; }

private:
    void showSplash();

    Dialogs &m_dialogs;
    Options m_options;
    std::unique_ptr<TForm1> m_mainWindow;
    std::unique_ptr<TFoCreate> m_scriptingWindow;
    TFoAbout *m_aboutBox = nullptr; // owned by the main window, over which it opens
};
