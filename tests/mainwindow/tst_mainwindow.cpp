/*
 * Starts the whole Program with scripted dialogs and checks the main window against fixed
 * expectations, from layout, menus and command states to closing, help and the scripting window.
 * init() and cleanup() build and destroy the program around each test, so no window carries over.
 * Two inputs decide which commands work: the number given to setStatus() and the file path of the
 * document. Tests set these, trigger actions by object name and then read the widgets or
 * m_dialogs.shown. Where a dialog or an event loop blocks the caller, the answer is queued or a
 * timer is started beforehand.
 */
#include "app/Program.h"
#include "designer/DesignerCanvas.h"
#include "designer/model/FormFile.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PhoneFrame.h"
#include "project/ProjectState.h"
#include "scriptwindow/ScriptingWindow.h"
#include "scriptwindow/SourceEditor.h"
#include "support/FakeDialogs.h"
#include "support/TemporarySettings.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/ProblemsWindow.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "widgets/GradientHeader.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Captures the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot: QDesktopServices looks it up by the name open and passes the address.
    void open(const QUrl &url) { opened.append(url); }
};

// Turns a menu into text that can be compared: a bar for a separator, otherwise the text with its
// mnemonic sign and, after a tab, the shortcut. Hidden entries are left out.
QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Tested before visibility, so a separator is listed even where the entries beside it are
        // hidden.
        if (action->isSeparator())
            entries << QStringLiteral("|");
        else if (action->isVisible())
            entries << action->text() + (action->shortcut().isEmpty()
                                             ? QString()
                                             : QLatin1Char('\t') + action->shortcut().toString());
    }
    return entries;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // No recent projects or window places of the person running the tests,
    // nor of the test before.
    std::unique_ptr<TemporarySettings> m_settings;
    // Declared before m_program, which uses it, and so destroyed after it.
    FakeDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    // Owned by m_program; null between tests.
    MainWindow *m_window = nullptr;

    // Stops the run at a misspelled name, where a null action would crash further on without
    // telling which one was meant.
    QAction *action(const char *name) const
    {
        auto *found = m_window->findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }
    QMenu *menu(const char *name) const { return m_window->findChild<QMenu *>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // Comes before the program is made, so that it reads and writes its settings there.
        m_settings = std::make_unique<TemporarySettings>();
        m_dialogs = FakeDialogs();
        // The project state belongs to the process, not to m_program, so it is emptied separately.
        projectState() = ProjectState();
        m_program = std::make_unique<Program>(m_dialogs, Program::Options{0});
        m_program->start();
        m_window = m_program->mainWindow();
        m_window->show();
        // Positions and sizes can be relied on only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // Destroys the main window too. The temporary settings stay until the next init(), so
        // whatever is written on the way out goes there.
        m_program.reset();
        m_window = nullptr;
    }

    void startsWithTheWindowsInPlace()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Telvanic"));
        // [*] is Qt's place for the mark of an edited window; windowTitle() returns it unreplaced.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Varnholt Lumora 1.0[*]"));
        // No larger than the screen; the whole phone shows where the screen allows
        // (tst_windowlayout).
        QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
        QVERIFY(!m_window->isWindowModified());
        // No form is open, so the header names none.
        QCOMPARE(m_window->header()->text(), QString());
        QCOMPARE(m_window->dockWidgetArea(m_window->explorerWindow()), Qt::LeftDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(m_window->propertiesWindow()), Qt::LeftDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(m_window->paletteWindow()), Qt::RightDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(m_window->problemsWindow()), Qt::BottomDockWidgetArea);
        QVERIFY(m_window->explorerWindow()->y() < m_window->propertiesWindow()->y());
        QCOMPARE(m_window->explorerWindow()->windowTitle(), QStringLiteral("Project"));
        QCOMPARE(m_window->propertiesWindow()->windowTitle(), QStringLiteral("Properties"));
        for (QWidget *window : {static_cast<QWidget *>(m_window->explorerWindow()),
                                static_cast<QWidget *>(m_window->propertiesWindow()),
                                static_cast<QWidget *>(m_window->paletteWindow()),
                                static_cast<QWidget *>(m_window->problemsWindow())})
            QVERIFY(window->isVisible());
        QCOMPARE(m_window->paletteWindow()->selectedTool(), QStringLiteral("Select"));

        const auto *screen = m_window->findChild<QScrollArea *>(QStringLiteral("screenArea"));
        QCOMPARE(screen->size(), QSize(236, 273));
        QCOMPARE(screen->widget(), m_window->designer());
        QCOMPARE(m_window->designer()->size(), QSize(217, 273));
        const auto *phone = m_window->findChild<PhoneFrame *>();
        QCOMPARE(phone->phoneRect(), QRect(16, 0, 385, 681));
        // Both windows exist from the start and wait hidden.
        QVERIFY(!m_program->scriptingWindow()->isVisible());
        QVERIFY(!m_program->aboutBox()->isVisible());
    }

    void menusFollowTheCommandTable()
    {
        // The two bars in a row come from the recent-project entries, which menuEntries() skips
        // while it lists the separators around them.
        QCOMPARE(menuEntries(menu("menuFile")),
                 (QStringList{QStringLiteral("&Create new project...\tCtrl+Alt+N"),
                              QStringLiteral("&New form...\tCtrl+N"), QStringLiteral("|"),
                              QStringLiteral("&Open project\tCtrl+O"),
                              QStringLiteral("&Save selected form\tCtrl+S"), QStringLiteral("C&lose project"),
                              QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("E&xit\tCtrl+Q")}));
        QCOMPARE(menuEntries(menu("menuEdit")),
                 (QStringList{QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Redo\tCtrl+Y"),
                              QStringLiteral("|"), QStringLiteral("Cu&t\tCtrl+X"),
                              QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Paste\tCtrl+V"),
                              QStringLiteral("|"), QStringLiteral("&Delete\tDel")}));
        QCOMPARE(menuEntries(menu("menuCreate")),
                 (QStringList{QStringLiteral("Open &scripting window...\tF5"),
                              QStringLiteral("&Generate all forms...")}));
        QCOMPARE(menuEntries(menu("menuWindows")),
                 (QStringList{QStringLiteral("&Properties"), QStringLiteral("&GuiControls"),
                              QStringLiteral("Project &Explorer"), QStringLiteral("P&roblems")}));
        QCOMPARE(menuEntries(menu("menuHelp")),
                 (QStringList{QStringLiteral("&Using Varnholt Lumora\tF1"), QStringLiteral("|"),
                              QStringLiteral("&Search for updates..."), QStringLiteral("|"),
                              QStringLiteral("&About")}));
        QStringList titles;
        for (const QAction *entry : m_window->menuBar()->actions())
            titles << entry->text();
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                      QStringLiteral("&View"), QStringLiteral("&Create"),
                                      QStringLiteral("&Windows"), QStringLiteral("&Help")}));
        QCOMPARE(
            menuEntries(menu("menuView")),
            (QStringList{QStringLiteral("&Design view"), QStringLiteral("&Phone view"), QStringLiteral("|"),
                         QStringLiteral("&Whole form"), QStringLiteral("De&vice")}));
        // Five recent-project entries wait, hidden, between the separators.
        const QList<QAction *> file = menu("menuFile")->actions();
        // The entries and separators before them fill places 0 to 6, so the hidden ones start at 7
        // and end at 11.
        for (int i = 7; i < 12; ++i)
            QVERIFY(!file.at(i)->isVisible() && !file.at(i)->isSeparator());
        for (const char *name : {"actWindowsProperties", "actWindowsControls", "actWindowsExplorer"})
            QVERIFY(action(name)->isChecked());
        QVERIFY(!action("actHelp")->isIconVisibleInMenu());
    }

    void toolBarFollowsTheCommandTable()
    {
        // Read in toolbar order, separators included, so the indexes below count them: 11 is
        // actScripting and 13 is actHelp.
        const auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QStringList buttons;
        for (QAction *entry : bar->actions())
            buttons << (entry->isSeparator() ? QStringLiteral("|") : entry->toolTip());
        // The last two buttons have no hint of their own (checked below).
        buttons[11] = buttons[13] = QString();
        // QAction gives back its own text when no hint was set, hence the two blanked places.
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("New project..."), QStringLiteral("New form"),
                              QStringLiteral("|"), QStringLiteral("Open project"), QStringLiteral("Save"),
                              QStringLiteral("|"), QStringLiteral("Cut"), QStringLiteral("Copy"),
                              QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("|"),
                              QString(), QStringLiteral("|"), QString()}));
        for (QAction *entry : bar->actions()) {
            // An icon whose picture could not be loaded gives a null pixmap.
            if (!entry->isSeparator())
                QVERIFY2(!entry->icon().pixmap(24).isNull(), qPrintable(entry->text()));
        }
        // The last two buttons show no hint.
        for (const char *name : {"actScripting", "actHelp"}) {
            QWidget *button = bar->widgetForAction(action(name));
            // Sent straight to the button, so the test need not wait for the mouse to rest there.
            // Both points are the same spot, in button and in screen coordinates.
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QVERIFY(QCoreApplication::sendEvent(button, &tip));
            QVERIFY(!QToolTip::isVisible());
        }
    }

    void setStatusEnablesTheCommands_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("formOpen");
        QTest::addColumn<bool>("open");
        QTest::newRow("no project") << 1 << false << false;
        // A path left in the document is not enough: without an open project the commands stay
        // disabled.
        QTest::newRow("no project, a file left") << 1 << true << false;
        QTest::newRow("project open") << 2 << true << true;
    }

    void setStatusEnablesTheCommands()
    {
        QFETCH(int, state);
        QFETCH(bool, formOpen);
        QFETCH(bool, open);
        // The path has only to be non-empty; nothing in this test loads or saves it.
        if (formOpen)
            m_window->document().setFilePath(QStringLiteral("/nowhere/Main.form"));
        // 3 - state swaps 1 and 2, so the second call is a real change and not a repeat of the
        // state already set.
        m_window->setStatus(3 - state); // start from the other state
        m_window->setStatus(state);
        // In these rows a form is open whenever the project is, so one flag serves both kinds of
        // command; withoutAFormOnlyTheProjectCommandsWork() tells them apart.
        for (const char *name : {"actNewForm", "actSave", "actCut", "actCopy", "actPaste", "actDelete",
                                 "actScripting", "actGenerateAll", "actCloseProject"})
            QVERIFY2(action(name)->isEnabled() == open, name);
        for (const char *name : {"actNewProject", "actOpenProject", "actExit", "actHelp", "actUpdates",
                                 "actAbout", "actWindowsProperties"})
            QVERIFY2(action(name)->isEnabled(), name);
        QCOMPARE(menu("menuEdit")->menuAction()->isEnabled(), open);
        QCOMPARE(menu("menuCreate")->menuAction()->isEnabled(), open);
        QVERIFY(menu("menuWindows")->menuAction()->isEnabled());
        QVERIFY(menu("menuHelp")->menuAction()->isEnabled());
        QCOMPARE(m_window->document().isEditable(), open);
        // The flag is the document's own: the widget keeps taking presses.
        QVERIFY(m_window->designer()->isEnabled());
        QCOMPARE(m_window->propertiesWindow()->tabs()->isEnabled(), open);
        QCOMPARE(m_window->propertiesWindow()->itemChooser()->isEnabled(), open);
        // Pictures are imported into an open project's folder only.
        QTreeWidget *tree = m_window->explorerWindow()->tree();
        // Images is made current first, so that the project state decides whether actAddImage is
        // enabled.
        tree->setCurrentItem(
            tree->findItems(QStringLiteral("Images"), Qt::MatchExactly | Qt::MatchRecursive).constFirst());
        QCOMPARE(action("actAddImage")->isEnabled(), open);

        // Numbers other than 1 and 2 are ignored: the commands keep the state set before.
        for (int other : {0, 3, -1}) {
            m_window->setStatus(other);
            QCOMPARE(action("actSave")->isEnabled(), open);
            QCOMPARE(m_window->document().isEditable(), open);
        }
    }

    // With a project open but no form (none in the project, or the open one
    // deleted) nothing edits a form that could be saved nowhere.
    void withoutAFormOnlyTheProjectCommandsWork()
    {
        // The document has no path yet, since init() made a new program.
        m_window->setStatus(2);
        for (const char *name : {"actNewForm", "actScripting", "actGenerateAll", "actCloseProject"})
            QVERIFY2(action(name)->isEnabled(), name);
        for (const char *name : {"actSave", "actCut", "actCopy", "actPaste", "actDelete"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QVERIFY(!menu("menuEdit")->menuAction()->isEnabled());
        QVERIFY(!m_window->document().isEditable());
        QVERIFY(!m_window->propertiesWindow()->tabs()->isEnabled());

        // A change of path alone has to update the commands, in both directions, with no new call
        // of setStatus().
        m_window->document().setFilePath(QStringLiteral("/nowhere/Main.form"));
        QVERIFY(action("actSave")->isEnabled());
        QVERIFY(m_window->document().isEditable());
        m_window->document().setFilePath(QString());
        QVERIFY(!action("actSave")->isEnabled());
        QVERIFY(!m_window->document().isEditable());
    }

    void windowsEntriesShowAndHideTheToolWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("area");
        QTest::newRow("Properties") << QStringLiteral("actWindowsProperties")
                                    << QStringLiteral("propertiesWindow") << int(Qt::LeftDockWidgetArea);
        QTest::newRow("GuiControls") << QStringLiteral("actWindowsControls")
                                     << QStringLiteral("controlsPalette") << int(Qt::RightDockWidgetArea);
        QTest::newRow("Project Explorer") << QStringLiteral("actWindowsExplorer")
                                          << QStringLiteral("projectExplorer") << int(Qt::LeftDockWidgetArea);
    }

    void windowsEntriesShowAndHideTheToolWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(int, area);
        QAction *toggle = action(entry.toLatin1().constData());
        auto *tool = m_window->findChild<QDockWidget *>(window);
        QVERIFY(tool);

        // The entry is ticked at the start, so the first trigger hides the window and the second
        // brings it back.
        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(!tool->isVisible());

        toggle->trigger();
        QVERIFY(toggle->isChecked());
        QVERIFY(tool->isVisible());
        // A window hidden and shown again has to return to the side it was docked on.
        QCOMPARE(int(m_window->dockWidgetArea(tool)), area);

        // The window's own close button unticks the entry.
        QVERIFY(tool->close());
        QVERIFY(!tool->isVisible());
        QVERIFY(!toggle->isChecked());
    }

    void reshownPropertiesGoBelowTheExplorer()
    {
        action("actWindowsProperties")->trigger();
        action("actWindowsProperties")->trigger();
        // The dock layout may settle only in later events, so the position is polled.
        QTRY_VERIFY(m_window->explorerWindow()->y() < m_window->propertiesWindow()->y());
    }

    // Covers which question is asked, whether the window closes and whether the form is written.
    // Saving needs an open form, an edit and Yes together.
    void quitQuestion_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("formOpen");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        const QString shortQuestion = QStringLiteral("Do you want to quit the program?");
        const QString longQuestion =
            QStringLiteral("Do you want to quit the program? The currrent form will be saved first.");
        // The values run state, formOpen, edited, answer, question, closed, saved.
        QTest::newRow("no project, No") << 1 << false << true << false << shortQuestion << false << false;
        QTest::newRow("no project, Yes") << 1 << false << true << true << shortQuestion << true << false;
        // The edit has no file to go to, so the short question is asked and nothing is written.
        QTest::newRow("project without form, Yes")
            << 2 << false << true << true << shortQuestion << true << false;
        QTest::newRow("form open, No") << 2 << true << true << false << longQuestion << false << false;
        QTest::newRow("form open, Yes") << 2 << true << true << true << longQuestion << true << true;
        // The question stands as it is; only the needless write is left out.
        QTest::newRow("form open unchanged, Yes")
            << 2 << true << false << true << longQuestion << true << false;
    }

    void quitQuestion()
    {
        QFETCH(int, state);
        QFETCH(bool, formOpen);
        QFETCH(bool, edited);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // The file does not exist before the test, so its existence afterwards shows that the form
        // was written. That is also how leaving out the needless write is noticed.
        const QString formFile = dir.filePath(QStringLiteral("Main.form"));
        if (formOpen)
            m_window->document().setFilePath(formFile);
        m_window->setStatus(state);
        if (edited)
            m_window->document().setFormName(QStringLiteral("Edited"));
        m_dialogs.questionAnswers.enqueue(answer);

        action("actExit")->trigger();
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral("question|Quit|") + question});
        // Closing only hides the window; m_program still owns it, so it can be asked.
        QCOMPARE(!m_window->isVisible(), closed);
        QCOMPARE(QFileInfo::exists(formFile), saved);
        if (saved) {
            // Read back into a new model, so the name comes from the file and not from memory.
            FormModel reread;
            QString error;
            QVERIFY(FormFile::load(reread, formFile, error));
            QCOMPARE(reread.formName(), QStringLiteral("Edited"));
        }
    }

    void quitEndsTheProgramWithTheScriptingWindowOpen()
    {
        // A second visible window would keep Qt's event loop going after the main one closes, as
        // the loop ends by itself only with the last window.
        m_program->scriptingWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_program->scriptingWindow()));
        m_dialogs.questionAnswers.enqueue(true);
        // Exit has to be triggered inside exec(): ending a loop that has not started yet has no
        // effect.
        QTimer::singleShot(0, action("actExit"), &QAction::trigger);
        bool ended = true;
        QTimer::singleShot(5000, this, [&ended] {
            ended = false;
            QCoreApplication::exit(1);
        });
        QCoreApplication::exec(); // returns when the program ends
        QVERIFY(ended);
    }

    void quitKeepsTheProgramWhenTheFormCannotBeSaved()
    {
        QTemporaryDir dir;
        // The folder is not created, so writing the form fails.
        m_window->document().setFilePath(dir.filePath(QStringLiteral("missing-folder/Main.form")));
        m_window->setStatus(2);
        m_window->document().setFormName(QStringLiteral("Edited"));
        m_dialogs.questionAnswers.enqueue(true);
        // close() returns false when the window refuses its close event; a Yes is not enough when
        // the edit would be lost.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_dialogs.shown.size(), 2);
        QVERIFY(m_dialogs.shown.at(1).startsWith(QStringLiteral("error|Error|Cannot create file")));
    }

    void helpOpensAtTheTableOfContents()
    {
        const QString contents = HelpWindow::tableOfContents();
        // The help pages may or may not stand where the program looks for them. If not, the error
        // is checked first and a small page is then written, so the rest runs either way.
        const bool existed = QFileInfo::exists(contents);
        if (!existed) {
            action("actHelp")->trigger();
            QCOMPARE(m_dialogs.shown.size(), 1);
            QVERIFY(m_dialogs.shown.first().startsWith(
                QStringLiteral("error|Error|The help pages were not found")));
            m_dialogs.shown.clear();
            // Now give the program its help pages.
            QVERIFY(QDir().mkpath(QFileInfo(contents).path()));
            QFile page(contents);
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<html><body><h1>Contents</h1></body></html>");
        }
        action("actHelp")->trigger();
        // Removed before the checks, because a failing check leaves the function at once and would
        // leave the page behind for the next run.
        if (!existed)
            QDir(QFileInfo(contents).path()).removeRecursively();
        QVERIFY(m_dialogs.shown.isEmpty());
        auto *help = m_window->findChild<HelpWindow *>();
        QVERIFY(help->isVisible());
        QCOMPARE(help->findChild<QTextBrowser *>()->source(), QUrl::fromLocalFile(contents));
    }

    void updatesOpenTheConfiguredAddress()
    {
        // Takes the place of the browser for https addresses, so the test opens none.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        action("actUpdates")->trigger();
        // Unset before the checks, which may return early: the catcher is local and must not stay
        // registered after it is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), 1);
        QVERIFY(catcher.opened.first().isValid());
    }

    void aboutBoxShowsNameAndCloses()
    {
        AboutBox *about = m_program->aboutBox();
        // trigger() returns only after the About box is closed, so the checks and the click on
        // Close run from a timer inside it.
        QTimer::singleShot(0, this, [about] {
            QVERIFY(about->isVisible());
            QCOMPARE(about->windowTitle(), QStringLiteral("About"));
            QCOMPARE(about->size(), QSize(266, 278));
            QVERIFY(about->findChild<QPlainTextEdit *>()->toPlainText().startsWith(
                QStringLiteral("Varnholt Lumora 1.0\n")));
            auto *close = about->findChild<QPushButton *>();
            QCOMPARE(close->text(), QStringLiteral("Close"));
            close->click();
        });
        action("actAbout")->trigger();
        QVERIFY(!about->isVisible());
    }

    void scriptingWindowTakesOverTheClipboardShortcuts()
    {
        m_window->setStatus(2);
        action("actScripting")->trigger();
        ScriptingWindow *scripting = m_program->scriptingWindow();
        QVERIFY(scripting->isVisible());
        QCOMPARE(scripting->windowTitle(), QStringLiteral("Create source code"));
        // The pane can take the keyboard focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(scripting));

        // While the pane has the focus the main window gives up Ctrl+C, Ctrl+X and Ctrl+V and
        // takes Ctrl+1 to Ctrl+3, so that the usual keys are free for the editor.
        scripting->sourcePane()->setFocus();
        // Polled, since the focus change may arrive with a later event; the other two shortcuts
        // are then read once.
        QTRY_COMPARE(action("actCopy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
        QCOMPARE(action("actCut")->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
        QCOMPARE(action("actPaste")->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));

        // Losing the focus has to give the usual keys back.
        scripting->sourcePane()->clearFocus();
        QTRY_COMPARE(action("actCopy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(action("actCut")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(action("actPaste")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    }
};

// Runs each test slot with init() and cleanup() around it. UrlCatcher and TestMainWindow are
// declared in this source file, so their moc output is included below.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
