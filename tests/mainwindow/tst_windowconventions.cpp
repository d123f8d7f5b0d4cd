/*
 * Starts the real program inside the test process, drives its windows with simulated keys, and
 * compares focus, shortcuts, help pages and painted pixels with what is expected. Qt Test calls
 * init() before each test or data row and cleanup() after it. init() resets settings, fake dialogs
 * and project state, then start() builds a Program and keeps its main window in m_window. The
 * lookup helpers search from that window or program by object name, so they need start() to have
 * run. The theme tests call start() again with another palette, which destroys the earlier program
 * and leaves pointers into it dangling.
 */
#include "app/Program.h"
#include "designer/document/FormDocument.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PhoneFrame.h"
#include "project/NewFormDialog.h"
#include "project/NewProjectDialog.h"
#include "project/ProjectState.h"
#include "scriptwindow/ScriptingWindow.h"
#include "scriptwindow/SourceEditor.h"
#include "support/FakeDialogs.h"
#include "support/TemporarySettings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {

// Fixed colours, so that the dark runs give the same result whatever theme the desktop itself has.
QPalette darkPalette()
{
    // This constructor takes the button colour first and the window colour second, and derives the
    // other roles from them. The lines below replace the derived roles that must have a known
    // value.
    QPalette dark(QColor(60, 60, 60), QColor(45, 45, 45));
    // setColor() without a colour group sets the active, inactive and disabled groups alike, so
    // disabled text is light too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 50));
    return dark;
}

// Gives the phone frame's soft keys the captions of a language.
class SoftKeyTranslator : public QTranslator {
public:
    SoftKeyTranslator(const QString &phone, const QString &options) : m_phone(phone), m_options(options) {}
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then sends
    // no LanguageChange event. Saying false here makes installation notify the application.
    bool isEmpty() const override { return false; }
    // Returns a null string for anything but the two captions. Qt takes null as "no translation
    // here" and goes on to the next translator, then to the source text, so the rest of the
    // program keeps its wording.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "PhoneFrame") != 0)
            return {};
        if (qstrcmp(source, "Phone") == 0)
            return m_phone;
        return qstrcmp(source, "Options") == 0 ? m_options : QString();
    }

private:
    QString m_phone;
    QString m_options;
};

// Renders at the widget's own size, so two images can be compared pixel by pixel as long as the
// phone keeps its size.
QImage phoneImage(PhoneFrame *phone)
{
    // The phone alone, over a background of no theme.
    QImage image(phone->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, places the phone leaves unpainted
    // could differ from one image to the next and break the comparisons.
    image.fill(Qt::magenta);
    // DrawChildren replaces the default flags, which include DrawWindowBackground. The palette's
    // background is thus left out and magenta stays where the phone paints nothing.
    phone->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// What users of desktop programs expect of every window: access keys in the
// menus and dialogs, the platform's standard keys, F1 for the window's help
// page, and a phone that no desktop theme changes. The test lies beside the
// program, so that F1 finds the shipped help pages.
class TestWindowConventions : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    FakeDialogs m_dialogs;
    // Declared after m_settings and m_dialogs, so that it is destroyed before them: members go in
    // reverse order.
    std::unique_ptr<Program> m_program;
    // Belongs to m_program and is never deleted here. start() sets it anew each time, and
    // cleanup() clears it once the program is gone.
    MainWindow *m_window = nullptr;
    // The palette from before the first test, which init() starts with and cleanup() puts back.
    QPalette m_startPalette;

    // Never returns null: qFatal() ends the whole run with the missing name, so callers can use
    // the result unchecked.
    QAction *action(const QString &name) const
    {
        auto *found = m_window->findChild<QAction *>(name);
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }

    // Finds any descendant widget of the main window, not just windows; the tool window test uses
    // it for lists and trees. The main window itself needs its own case because findChild() does
    // not look at the object it is called on, and the scripting window is asked of the program.
    QWidget *windowNamed(const QString &name) const
    {
        if (name == QLatin1String("mainWindow"))
            return m_window;
        if (name == QLatin1String("scriptingWindow"))
            return m_program->scriptingWindow();
        auto *window = m_window->findChild<QWidget *>(name);
        if (!window)
            qFatal("no window %s", qPrintable(name));
        return window;
    }

    // Key tests depend on this wait. Activation arrives through the event loop, and until then
    // QApplication::focusWidget() can be null or belong to another window.
    static void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        // A dialog counts as active with its parent in some styles: wait for the real thing.
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // The word "none" keeps a missing focus apart from a focused widget with an empty object name,
    // and reads clearly in a failed comparison.
    static QString focusedName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QStringLiteral("none");
    }

    // Looked up on each call rather than stored, because start() replaces the main window and
    // everything below it. The result is null while no help window exists.
    HelpWindow *help() const { return m_window->findChild<HelpWindow *>(); }
    QUrl shownHelpPage() const { return help()->findChild<QTextBrowser *>()->source(); }

    // Splits the page at its first "#". "designer.html#commands" gives the path of designer.html
    // in the help folder with the fragment "commands"; "index.html" gets no fragment.
    static QUrl helpPageUrl(const QString &page)
    {
        // fromLocalFile() takes a "#" as part of the file name and would encode it, so the
        // fragment is cut off here and set separately.
        QUrl url = QUrl::fromLocalFile(
            QDir(HelpWindow::programHelpFolder()).filePath(page.section(QLatin1Char('#'), 0, 0)));
        if (page.contains(QLatin1Char('#')))
            url.setFragment(page.section(QLatin1Char('#'), 1));
        return url;
    }

private slots:
    // Qt Test runs this once, before the first init(), while no test has changed the palette yet.
    void initTestCase() { m_startPalette = QApplication::palette(); }

    // Starts the program anew, as under a desktop theme of that palette.
    void start(const QPalette &palette)
    {
        // The old program goes first. Assigning the new one directly would construct it while the
        // old one was still alive, and the palette change would reach the old windows.
        m_program.reset();
        // Set before the program is constructed, so that its widgets see the theme from the
        // beginning, as they would on a real desktop.
        QApplication::setPalette(palette);
        m_program = std::make_unique<Program>(m_dialogs, Program::Options{0});
        m_program->start();
        m_window = m_program->mainWindow();
        // A project and a form open, so that every window and dialog works.
        m_window->setStatus(MainWindow::ProjectOpen);
        m_window->document().setFilePath(QStringLiteral("/nowhere/Main.form"));
        showActive(m_window);
    }

    // Everything the program may read at its start is put in place before start() is called;
    // settings written after it would come too late for a program that reads them while starting.
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        {
            // Five recent projects, so that their entries show in the menu.
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                               QStringLiteral("Lumora"));
            // Writes File1 = /p1/p.qvp up to File5 = /p5/p.qvp. The menu test demands that each
            // entry be visible, so unused recent-project slots would fail it. The enclosing block
            // ends the QSettings object, whose destructor writes out pending changes before the
            // program starts.
            for (int slot = 1; slot <= 5; ++slot)
                settings.setValue(QStringLiteral("File%1").arg(slot), QStringLiteral("/p%1/p.qvp").arg(slot));
        }
        // Drops the messages recorded by the test before, so that a check for an empty
        // m_dialogs.shown speaks of the current test alone.
        m_dialogs = FakeDialogs();
        projectState() = ProjectState();
        start(m_startPalette);
    }

    void cleanup()
    {
        // The program is destroyed before the palette returns to its first value, so no window has
        // to restyle itself on the way out.
        m_program.reset();
        QApplication::setPalette(m_startPalette);
        m_window = nullptr;
    }

    void everyMenuEntryHasItsOwnAccessKey_data()
    {
        QTest::addColumn<QString>("menu");
        // "menu bar" is no object name: the test takes it as the sign to check the bar's own
        // titles. The other rows name menus to be found.
        for (const char *menu : {"menu bar", "menuFile", "menuEdit", "menuView", "menuDevice", "menuCreate",
                                 "menuWindows", "menuHelp"})
            QTest::newRow(menu) << QString::fromLatin1(menu);
    }

    void everyMenuEntryHasItsOwnAccessKey()
    {
        QFETCH(QString, menu);
        const QList<QAction *> entries = menu == QLatin1String("menu bar")
                                             ? m_window->menuBar()->actions()
                                             : m_window->findChild<QMenu *>(menu)->actions();
        // Starts empty for each row, so the same key may appear in two menus but not twice in one.
        QStringList keys;
        for (const QAction *entry : entries) {
            if (entry->isSeparator())
                continue;
            QVERIFY2(entry->isVisible(), qPrintable(entry->objectName()));
            // mnemonic() turns "&Open" into Alt+O and gives an empty sequence for text without an
            // access key. It uses the upper-case letter, so "&open" and "&Open" count as the same
            // key.
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(entry->text()));
            keys << key.toString();
        }
        // Without this, a menu that is empty or holds just separators would pass, since the loop
        // would have checked nothing.
        QVERIFY(keys.size() >= 1);
    }

    void commandsTakeThePlatformsStandardKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("standardKey");
        QTest::addColumn<QString>("usualKey"); // the key the menu shows, on every platform
        QTest::newRow("new form") << QStringLiteral("actNewForm") << int(QKeySequence::New)
                                  << QStringLiteral("Ctrl+N");
        QTest::newRow("open") << QStringLiteral("actOpenProject") << int(QKeySequence::Open)
                              << QStringLiteral("Ctrl+O");
        QTest::newRow("save") << QStringLiteral("actSave") << int(QKeySequence::Save)
                              << QStringLiteral("Ctrl+S");
        QTest::newRow("exit") << QStringLiteral("actExit") << int(QKeySequence::Quit)
                              << QStringLiteral("Ctrl+Q");
        QTest::newRow("undo") << QStringLiteral("actUndo") << int(QKeySequence::Undo)
                              << QStringLiteral("Ctrl+Z");
        QTest::newRow("redo") << QStringLiteral("actRedo") << int(QKeySequence::Redo)
                              << QStringLiteral("Ctrl+Y");
        QTest::newRow("cut") << QStringLiteral("actCut") << int(QKeySequence::Cut)
                             << QStringLiteral("Ctrl+X");
        QTest::newRow("copy") << QStringLiteral("actCopy") << int(QKeySequence::Copy)
                              << QStringLiteral("Ctrl+C");
        QTest::newRow("paste") << QStringLiteral("actPaste") << int(QKeySequence::Paste)
                               << QStringLiteral("Ctrl+V");
        QTest::newRow("delete") << QStringLiteral("actDelete") << int(QKeySequence::Delete)
                                << QStringLiteral("Del");
        QTest::newRow("help") << QStringLiteral("actHelp") << int(QKeySequence::HelpContents)
                              << QStringLiteral("F1");
        // UnknownKey has no key bindings, so for this row and the next the loop over standard keys
        // does nothing and the usual key alone is checked.
        QTest::newRow("new project") << QStringLiteral("actNewProject") << int(QKeySequence::UnknownKey)
                                     << QStringLiteral("Ctrl+Alt+N");
        QTest::newRow("scripting") << QStringLiteral("actScripting") << int(QKeySequence::UnknownKey)
                                   << QStringLiteral("F5");
    }

    void commandsTakeThePlatformsStandardKeys()
    {
        QFETCH(QString, action);
        QFETCH(int, standardKey);
        QFETCH(QString, usualKey);
        // The fetched variable hides the method of the same name, hence the "this->".
        const QList<QKeySequence> keys = this->action(action)->shortcuts();
        // A menu shows the first shortcut of its action, so the order counts. value(0) yields an
        // empty sequence for an action without shortcuts, which fails the comparison instead of
        // reading past the end.
        QCOMPARE(keys.value(0), QKeySequence(usualKey));
        // The platform's bindings may stand anywhere in the list. Where redo is Ctrl+Shift+Z, for
        // example, the action must still list Ctrl+Y first and hold Ctrl+Shift+Z as well.
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey)))
            QVERIFY2(keys.contains(key), qPrintable(key.toString()));
    }

    // While the source pane has the focus, the copy action keeps Ctrl+1 alone, which leaves the
    // usual copy keys to the editor. When the focus leaves, the complete list must return in its
    // old order.
    void theScriptingPaneGivesBackEveryClipboardKey()
    {
        const QList<QKeySequence> copyKeys = action(QStringLiteral("actCopy"))->shortcuts();
        // With a single key, a program that restored just the first one would pass unnoticed.
        QVERIFY(copyKeys.size() > 1); // the platform's alternates too
        ScriptingWindow *scripting = m_program->scriptingWindow();
        showActive(scripting);
        scripting->sourcePane()->setFocus();
        // Retried through the event loop, so the shortcuts may change a little after the focus
        // does.
        QTRY_COMPARE(action(QStringLiteral("actCopy"))->shortcuts(),
                     QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+1"))});
        scripting->sourcePane()->clearFocus();
        QTRY_COMPARE(action(QStringLiteral("actCopy"))->shortcuts(), copyKeys);
    }

    void dialogsTabThroughTheirFieldsInOrder_data()
    {
        QTest::addColumn<QString>("dialog");
        // Starts and ends with the same field, to show that Tab goes round and leaves no extra
        // stop. The six names of the first row mean five presses of Tab.
        QTest::addColumn<QStringList>("focusOrder");
        QTest::newRow("new project") << QStringLiteral("newProjectDialog")
                                     << QStringList{QStringLiteral("nameEdit"),
                                                    QStringLiteral("locationEdit"),
                                                    QStringLiteral("chooseFolderButton"),
                                                    QStringLiteral("createButton"),
                                                    QStringLiteral("cancelButton"),
                                                    QStringLiteral("nameEdit")};
        QTest::newRow("new form") << QStringLiteral("newFormDialog")
                                  << QStringList{QStringLiteral("nameEdit"), QStringLiteral("createButton"),
                                                 QStringLiteral("cancelButton"), QStringLiteral("nameEdit")};
        QTest::newRow("add command") << QStringLiteral("FoAddCommand")
                                     << QStringList{
                                            QStringLiteral("captionEdit"), QStringLiteral("prioritySpin"),
                                            QStringLiteral("typeCombo"),   QStringLiteral("btnCancel"),
                                            QStringLiteral("btnSave"),     QStringLiteral("captionEdit")};
        QTest::newRow("change command")
            << QStringLiteral("Form13")
            << QStringList{QStringLiteral("captionEdit"), QStringLiteral("prioritySpin"),
                           QStringLiteral("typeCombo"),   QStringLiteral("btnCancel"),
                           QStringLiteral("btnSave"),     QStringLiteral("captionEdit")};
    }

    void dialogsTabThroughTheirFieldsInOrder()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, focusOrder);
        QWidget *window = windowNamed(dialog);
        // A name enables "Create", which Tab then reaches too.
        if (auto *name = window->findChild<QLineEdit *>(QStringLiteral("nameEdit")))
            name->setText(QStringLiteral("Form2"));
        showActive(window);
        window->findChild<QWidget *>(focusOrder.first())->setFocus();
        QStringList visited{focusedName()};
        for (int step = 1; step < focusOrder.size(); ++step) {
            // The key goes to whatever has the focus now, so each press continues from where the
            // last one led. One wrong stop shifts the rest of the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, focusOrder);
    }

    void labelsAccessKeysGoToTheirFields_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("project name")
            << QStringLiteral("newProjectDialog") << int(Qt::Key_N) << QStringLiteral("nameEdit");
        QTest::newRow("project location")
            << QStringLiteral("newProjectDialog") << int(Qt::Key_L) << QStringLiteral("locationEdit");
        QTest::newRow("form name") << QStringLiteral("newFormDialog") << int(Qt::Key_N)
                                   << QStringLiteral("nameEdit");
        QTest::newRow("command caption")
            << QStringLiteral("FoAddCommand") << int(Qt::Key_C) << QStringLiteral("captionEdit");
        QTest::newRow("command priority")
            << QStringLiteral("FoAddCommand") << int(Qt::Key_P) << QStringLiteral("prioritySpin");
        QTest::newRow("command type")
            << QStringLiteral("Form13") << int(Qt::Key_T) << QStringLiteral("typeCombo");
    }

    void labelsAccessKeysGoToTheirFields()
    {
        QFETCH(QString, dialog);
        QFETCH(int, key);
        QFETCH(QString, field);
        QWidget *window = windowNamed(dialog);
        showActive(window);
        // The focus starts on the cancel button, since a dialog may open with the wanted field
        // already focused and the test would then prove nothing. The dialogs use two different
        // names for that button.
        window->findChild<QWidget *>(QStringLiteral("cancelButton"))
            ? window->findChild<QWidget *>(QStringLiteral("cancelButton"))->setFocus()
            : window->findChild<QWidget *>(QStringLiteral("btnCancel"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(focusedName(), field);
        // Each label with an access key names its field as its buddy.
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // A QLabel without a buddy does not act on its access key. This looks at every label
            // of the dialog, including those that no row presses a key for.
            if (!QKeySequence::mnemonic(label->text()).isEmpty())
                QVERIFY2(label->buddy(), qPrintable(label->text()));
        }
    }

    void f1OpensThePageOfTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        // The part after "#" is compared too, so opening the right file at the wrong section
        // fails.
        QTest::addColumn<QString>("page");
        QTest::newRow("main window") << QStringLiteral("mainWindow") << QStringLiteral("index.html");
        QTest::newRow("scripting window")
            << QStringLiteral("scriptingWindow") << QStringLiteral("generators.html");
        QTest::newRow("new project") << QStringLiteral("newProjectDialog")
                                     << QStringLiteral("getting-started.html#project");
        QTest::newRow("new form") << QStringLiteral("newFormDialog")
                                  << QStringLiteral("getting-started.html#form");
        QTest::newRow("add command") << QStringLiteral("FoAddCommand")
                                     << QStringLiteral("designer.html#commands");
        QTest::newRow("change command")
            << QStringLiteral("Form13") << QStringLiteral("designer.html#commands");
        QTest::newRow("about box") << QStringLiteral("aboutBox") << QStringLiteral("index.html");
    }

    void f1OpensThePageOfTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QWidget *shown = windowNamed(window);
        showActive(shown);
        // A window with no focused widget gets the key itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_F1);
        // A message shown through the fake dialogs fails the test with its own text, which tells
        // more than the wrong page would.
        QVERIFY2(m_dialogs.shown.isEmpty(), qPrintable(m_dialogs.shown.join(QLatin1Char('\n'))));
        QVERIFY(help()->isVisible());
        QCOMPARE(shownHelpPage(), helpPageUrl(page));
    }

    // F1 in a tool window opens the page about that window; the menu entry
    // opens the contents wherever the focus is.
    void f1InAToolWindowOpensItsPage_data()
    {
        QTest::addColumn<QString>("widget");
        // The tab to select before the widget is used. The commands list needs tab 1; the other
        // rows use 0.
        QTest::addColumn<int>("propertiesTab");
        QTest::addColumn<QString>("page");
        QTest::newRow("property grid")
            << QStringLiteral("propertyGrid") << 0 << QStringLiteral("designer.html#form");
        QTest::newRow("item chooser")
            << QStringLiteral("itemChooser") << 0 << QStringLiteral("designer.html#form");
        QTest::newRow("commands list")
            << QStringLiteral("commandsList") << 1 << QStringLiteral("designer.html#commands");
        QTest::newRow("project tree")
            << QStringLiteral("projectTree") << 0 << QStringLiteral("designer.html#windows");
        QTest::newRow("problems list")
            << QStringLiteral("problemsList") << 0 << QStringLiteral("designer.html#windows");
    }

    void f1InAToolWindowOpensItsPage()
    {
        QFETCH(QString, widget);
        QFETCH(int, propertiesTab);
        QFETCH(QString, page);
        m_window->findChild<QTabWidget *>(QStringLiteral("propertyTabs"))->setCurrentIndex(propertiesTab);
        // A widget in a hidden tool window cannot take the focus, so all three are shown,
        // whichever one the row needs.
        for (const char *name : {"propertiesWindow", "projectExplorer", "problemsWindow"})
            m_window->findChild<QWidget *>(QString::fromLatin1(name))->show();
        QWidget *focused = windowNamed(widget);
        QVERIFY(focused->isVisible());
        focused->setFocus();
        // Checked before the key is sent, because a refused focus would otherwise show up as a
        // wrong help page.
        QCOMPARE(focusedName(), widget);
        QTest::keyClick(focused, Qt::Key_F1);
        QVERIFY2(m_dialogs.shown.isEmpty(), qPrintable(m_dialogs.shown.join(QLatin1Char('\n'))));
        QVERIFY(help()->isVisible());
        QCOMPARE(shownHelpPage(), helpPageUrl(page));

        // The second half puts the focus back into the same widget and triggers the menu action.
        // The help window last showed a section of designer.html, so finding index.html proves
        // that the action chose the page anew and ignored the focus.
        help()->close();
        showActive(m_window);
        focused->setFocus();
        action(QStringLiteral("actHelp"))->trigger();
        QCOMPARE(shownHelpPage(), helpPageUrl(QStringLiteral("index.html")));
    }

    void theScriptingWindowsHelpTextIsALink()
    {
        const auto *text = m_program->scriptingWindow()->findChild<QLabel *>(QStringLiteral("headerText"));
        const QRegularExpressionMatch link =
            QRegularExpression(QStringLiteral("<a href=\"([^\"]+)\">See the help file</a>"))
                .match(text->text());
        QVERIFY2(link.hasMatch(), qPrintable(text->text()));
        // The signal is emitted by hand below, which works even for a label that accepts no input.
        // These two checks make sure that a user can reach the link with mouse and keyboard.
        QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        // Passes on the address found in the label's own text, as a click would, without needing
        // to know where the link is painted. The cast is needed because signals are not const.
        emit const_cast<QLabel *>(text)->linkActivated(link.captured(1));
        QVERIFY(help()->isVisible());
        QCOMPARE(shownHelpPage(), helpPageUrl(QStringLiteral("generators.html")));
    }

    void helpAskedFromAModalDialogTakesInput()
    {
        NewFormDialog *dialog = m_window->newFormDialog();
        // open() makes the dialog window-modal, which blocks input to its parent windows. A plain
        // show() would not set up the case tested here.
        dialog->open();
        showActive(dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(help()->isVisible());
        // A help window opened without modality of its own could be blocked by the dialog. Being
        // the active modal widget means that it takes input ahead of it.
        QCOMPARE(QApplication::activeModalWidget(), help());
        help()->close();
        dialog->reject();
        // Asked from the main window, it is an ordinary window again.
        action(QStringLiteral("actHelp"))->trigger();
        QVERIFY(help()->isVisible());
        // The modality from the first opening must not stay, or the help window would block the
        // main window while the user reads.
        QCOMPARE(help()->windowModality(), Qt::NonModal);
    }

    void thePhoneLooksTheSameInEveryTheme()
    {
        // The style's standard palette stands for the light theme, as the desktop's own palette
        // could itself be dark.
        start(QApplication::style()->standardPalette());
        const QImage light = phoneImage(m_window->findChild<PhoneFrame *>());
        start(darkPalette());
        const QImage dark = phoneImage(m_window->findChild<PhoneFrame *>());
        QCOMPARE(dark, light);
    }

    void translatedSoftKeysStayOnTheScreen_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("options");
        // The German captions are of ordinary length. The next row has captions too long for their
        // half of the screen, where drawing could run over its edges.
        QTest::newRow("German") << QStringLiteral("Telefon") << QStringLiteral("Optionen");
        QTest::newRow("longer than half the screen")
            << QStringLiteral("Anrufe und Nachrichten") << QStringLiteral("Weitere Möglichkeiten");
    }

    void translatedSoftKeysStayOnTheScreen()
    {
        QFETCH(QString, phone);
        QFETCH(QString, options);
        auto *frame = m_window->findChild<PhoneFrame *>();
        const QRect screen = frame->findChild<QWidget *>(QStringLiteral("screenArea"))->geometry();
        // Taken before the translator is installed, as the picture to compare with.
        const QImage english = phoneImage(frame);
        SoftKeyTranslator translator(phone, options);
        QCoreApplication::installTranslator(&translator);
        const QImage translated = phoneImage(frame);
        QCoreApplication::removeTranslator(&translator);
        // Guards the loop below: had the captions not changed, the two images would match
        // everywhere and the test would pass for nothing.
        QVERIFY(translated != english);
        // Left and right of the screen, the phone is drawn as with the English captions.
        for (int y = screen.bottom(); y < screen.bottom() + 40; ++y) {
            for (int x = 0; x < english.width(); ++x) {
                if (x < screen.left() || x > screen.right())
                    QCOMPARE(translated.pixel(x, y), english.pixel(x, y));
            }
        }
    }

    void headersAndPanelsFollowTheTheme_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("widget");
        // A point of the background; a negative x counts from the right.
        QTest::addColumn<QPoint>("background");
        QTest::newRow("form header") << QStringLiteral("mainWindow") << QStringLiteral("formHeader")
                                     << QPoint(-3, 3);
        QTest::newRow("central panel")
            << QStringLiteral("mainWindow") << QStringLiteral("phoneFrame") << QPoint(3, 300);
        QTest::newRow("palette header")
            << QStringLiteral("mainWindow") << QStringLiteral("groupCaption") << QPoint(-3, 3);
        QTest::newRow("scripting header")
            << QStringLiteral("scriptingWindow") << QStringLiteral("HeaderStrip") << QPoint(-3, 3);
        QTest::newRow("dialog header")
            << QStringLiteral("newFormDialog") << QStringLiteral("dialogHeader") << QPoint(-3, 3);
        QTest::newRow("command header")
            << QStringLiteral("FoAddCommand") << QStringLiteral("HeaderPanel") << QPoint(-3, 3);
    }

    void headersAndPanelsFollowTheTheme()
    {
        QFETCH(QString, window);
        QFETCH(QString, widget);
        QFETCH(QPoint, background);
        // Finds the window again on each call, so the same lambda serves both programs started
        // below.
        const auto lightness = [&] {
            QWidget *shown = windowNamed(window);
            showActive(shown);
            const QWidget *strip = shown->findChild<QWidget *>(widget);
            // The background as it shows in the window: a phone has none of its own.
            const QImage image = shown->grab().toImage();
            // Turns the point into window coordinates. For a strip 200 wide, QPoint(-3, 3) becomes
            // (197, 3) in the strip, and mapTo() then adds the strip's place in the window.
            const QPoint at = strip->mapTo(
                shown, QPoint(background.x() < 0 ? strip->width() + background.x() : background.x(),
                              background.y()));
            return image.pixelColor(at).lightness();
        };
        start(QApplication::style()->standardPalette());
        // Lightness runs from 0 to 255. The gap between the two limits means that a fixed middle
        // grey fails in both themes, and a fixed light or dark colour fails in one.
        QVERIFY2(lightness() > 150, qPrintable(QString::number(lightness())));
        start(darkPalette());
        // The window colour of darkPalette() is a grey of 45, well under the limit, so a
        // background taken straight from it passes.
        QVERIFY2(lightness() < 100, qPrintable(QString::number(lightness())));
    }
};

// Creates the QApplication that widgets and palettes need, then runs the slots. The .moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same translation unit.
QTEST_MAIN(TestWindowConventions)
#include "tst_windowconventions.moc"
