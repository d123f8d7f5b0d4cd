#pragma once

#include "scriptwindow/PendingLines.h"

#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class Dialogs;
class FormModel;
class NavigationBar;
class QAction;
class QCheckBox;
class QListWidget;
class SourceEditor;

// The scripting window: lists the generator scripts beside the program, runs
// the one the user clicks on the open form and collects the source it writes.
// A script runs on a thread of its own with a large stack, so that deep
// recursion works and the window keeps painting; until it ends the window
// takes no input but the stop offer and the script's questions.
class ScriptingWindow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString scriptsFolder;          // empty: the Scripts folder beside the program
        int stopQuestionAfterMs = 5000; // a script running this long is offered to be stopped
        // What a script may hold, what it wrote into the window included;
        // 0: the engine's default.
        size_t scriptMemoryBudget = 0;
    };

    ScriptingWindow(const FormModel &form, Dialogs &dialogs, QWidget *parent = nullptr);
    ScriptingWindow(const FormModel &form, Dialogs &dialogs, Options options, QWidget *parent = nullptr);

    SourceEditor *sourcePane() const { return m_sourcePane; }
    QListWidget *outputList() const { return m_outputList; }
    NavigationBar *navigationBar() const { return m_navigationBar; }
    QCheckBox *clearSourceOutputBox() const { return m_clearSourceOutput; }

    // The folder the scripts are listed from.
    QString scriptsFolder() const { return m_scriptsFolder; }
    // The captions of the "Scripts" group, in the order the folder lists them.
    QStringList scriptNames() const;
    void runScript(const QString &caption);
    void copyToClipboard();
    void clearSourceOutput();

    // The main window's clipboard actions, none of them null. While the source
    // pane has the focus they move to Ctrl+1, Ctrl+2 and Ctrl+3, so that Ctrl+C,
    // Ctrl+X and Ctrl+V (and the platform's other clipboard keys) reach the pane
    // itself; they get all their shortcuts back when it loses it.
    void setClipboardActions(QAction *copy, QAction *cut, QAction *paste);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A new theme recolours the output list.
    void changeEvent(QEvent *event) override;

private:
    enum Group { ScriptsGroup, ToolsGroup, SettingsGroup };
    enum Tool { CopyTool, ClearTool };

    QWidget *createHeader();
    QWidget *createOutputArea();
    void colourOutputList();
    void scanScripts();
    void navigationEntryClicked(int group, int entry);
    // Shows what the running script wrote since the last call.
    void showPendingLines();
    // Runs the script off the window's thread and returns when it has ended.
    void runOffThisThread(const QString &caption, const QString &source);
    // Readln's input box; the answer, empty when cancelled.
    QString askForLine(const QString &question);
    // Offers to stop the script; true when the user wants it stopped.
    bool userStopsScript(const QString &caption);
    void setClipboardShortcuts(bool paneHasFocus);

    const FormModel &m_form;
    Dialogs &m_dialogs;
    QString m_scriptsFolder;
    int m_stopQuestionAfterMs;
    size_t m_scriptMemoryBudget;

    NavigationBar *m_navigationBar = nullptr;
    QCheckBox *m_clearSourceOutput = nullptr;
    SourceEditor *m_sourcePane = nullptr;
    QListWidget *m_outputList = nullptr;

    // What a running script wrote that the source pane and the output list
    // do not show yet; the script's thread adds to them.
    PendingLines m_pendingSource;
    PendingLines m_pendingOutput;

    struct ClipboardAction {
        QPointer<QAction> action;
        QList<QKeySequence> ownKeys;
        QKeySequence whilePaneHasFocus;
    };
    QList<ClipboardAction> m_clipboardActions;
};
