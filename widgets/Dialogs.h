#pragma once

#include <QString>

class QWidget;

// Every message box, question, input box and file or folder dialog of the
// program goes through this interface, so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void information(QWidget *parent, const QString &caption, const QString &text) = 0;
    virtual void error(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The button a question's Enter key presses: No for a question whose Yes
    // destroys something (unsaved edits, a file).
    enum class DefaultAnswer { Yes, No };

    // True when the user answers Yes.
    virtual bool question(QWidget *parent, const QString &caption, const QString &text,
                          DefaultAnswer defaultAnswer) = 0;
    // True when the user confirms with OK; `text` then holds the entered text.
    virtual bool textInput(QWidget *parent, const QString &title, const QString &prompt, QString &text) = 0;
    // An empty result means the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter) = 0;
    virtual QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder) = 0;
};

// The dialogs of the running program, shown with Qt's standard dialogs.
class QtDialogs : public Dialogs {
public:
    void information(QWidget *parent, const QString &caption, const QString &text) override;
    void error(QWidget *parent, const QString &caption, const QString &text) override;
    bool question(QWidget *parent, const QString &caption, const QString &text,
                  DefaultAnswer defaultAnswer) override;
    bool textInput(QWidget *parent, const QString &title, const QString &prompt, QString &text) override;
    QString openFile(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &filter) override;
    QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder) override;
};
