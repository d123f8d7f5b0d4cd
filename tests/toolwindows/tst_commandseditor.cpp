/*
 * Tests the editing of a form's commands through the list, the buttons, the keys and the add and
 * change dialogs of the commands page. Before each test init() makes a new main window and loads a
 * form with the commands Save, Back and exit. A test then acts on the page, mostly through run(),
 * which works a modal dialog from a timer while the call that opened it is still blocked. The
 * outcome is compared on two sides: usedSlots() reads the form's model, listed() and rows() read
 * the widget. Messages go to the fake dialogs, so a refusal can be checked by its exact text.
 */
#include "designer/model/FormFile.h"
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"
#include "toolwindows/AddCommandDialog.h"
#include "toolwindows/ChangeCommandDialog.h"
#include "toolwindows/CommandsPage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Builds one command as a line of a form file, the shape load() takes: Save, 1 and OK give
// "...#Caption:Save#Priority:1#CType:OK#". The values are filled in one after the other, so a
// caption must not contain a marker such as %2, which the next arg() would replace.
QString commandLine(const QString &caption, int priority, const QString &type)
{
    return QStringLiteral("RIZEZirorezObject#Type:Command#Caption:%1#Priority:%2#CType:%3#")
        .arg(caption)
        .arg(priority)
        .arg(type);
}

// The form's own line, which goes before the command lines in each load() here.
const QString Form = QStringLiteral("RIZEZirorezObject#Type:Form#Name:Menu#Label:Menu#FormTickerText:#");
// Written as FakeDialogs records a message: kind, caption and text joined by bars. The number is
// plain text here, while the rows that expect this message take their length from
// FormFile::MaxValueLength.
const QString TooLong = QStringLiteral(
    "information|Invalid value|The value is longer than 1,048,576 characters, the most a value "
    "may hold.");

} // namespace

// The private slots are what Qt Test runs. One whose name ends in _data fills the table for the
// test of the same name, which then runs once for each row. The helpers above them are not slots,
// so they are not taken for tests.
class TestCommandsEditor : public QObject {
    Q_OBJECT

    TemporarySettings m_settings; // the windows remember the form last open
    // Declared after m_settings, so the settings folder is in place before a window is made and is
    // still there when the window goes. Null outside init() to cleanup(), and the helpers below
    // dereference it without a check.
    std::unique_ptr<OpenFormWindow> m_form;

    // Looked up on each call, because the window and its pages are replaced for each test.
    CommandsPage &page() const { return *m_form->properties().commandsPage(); }
    QTreeWidget &list() const { return *page().commandsList(); }

    // The used slots in order, as "caption/priority/type".
    QStringList usedSlots() const
    {
        // Slots count from 1, so the bound is inclusive. Free slots are skipped: the result tells
        // the order of the commands but not whether there is a gap between them.
        QStringList used;
        for (int slot = 1; slot <= FormModel::CommandSlotCount; ++slot) {
            const FormCommand &command = m_form->designer().command(slot);
            if (!command.isFree())
                used << command.caption + QLatin1Char('/') + command.priority + QLatin1Char('/') +
                            command.ctype;
        }
        return used;
    }

    // The captions as the widget shows them, top to bottom. Comparing them as well as usedSlots()
    // tells whether the page followed a change of the model.
    QStringList listed() const
    {
        QStringList captions;
        for (int i = 0; i < list().topLevelItemCount(); ++i)
            captions << list().topLevelItem(i)->text(CommandsPage::CaptionColumn);
        return captions;
    }

    // Each row as "caption|type|priority".
    QStringList rows() const
    {
        // Type comes before priority here, as in the columns, but after it in usedSlots(): the
        // same command is "Save|OK|1" here and "Save/1/OK" there.
        QStringList shown;
        for (int i = 0; i < list().topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list().topLevelItem(i);
            shown << row->text(CommandsPage::CaptionColumn) + QLatin1Char('|') +
                         row->text(CommandsPage::TypeColumn) + QLatin1Char('|') +
                         row->text(CommandsPage::PriorityColumn);
        }
        return shown;
    }

    // Counts from 0, unlike the slots; -1 when the list has no current row.
    int chosenRow() const { return list().indexOfTopLevelItem(list().currentItem()); }

    // Takes the first row with exactly this caption, which must exist. Case counts, since "Back"
    // and "back" may both be listed. Where two commands share a caption, the second has to be
    // chosen by its row instead.
    void chooseInList(const QString &caption) const
    {
        list().setCurrentItem(
            list().findItems(caption, Qt::MatchExactly | Qt::MatchCaseSensitive, 0).constFirst());
    }

    // Both stay false when the dialog was not shown. Opened but not left open means that the
    // actions closed it, as an accepted Save does; left open is how a refused Save shows itself.
    struct DialogRun {
        bool opened = false;
        bool leftOpen = false; // still open after the actions, then cancelled
    };

    // Runs `open`, which may show the dialog modally, and `inDialog` while it is
    // shown. A dialog still open afterwards is cancelled.
    static DialogRun run(QDialog *dialog, const std::function<void()> &open,
                         const std::function<void()> &inDialog)
    {
        DialogRun result;
        // Set up before open() is called, because a modal dialog blocks that call until it closes.
        // The dialog's own event loop then delivers the timer, and the lambda runs with the dialog
        // on screen.
        QTimer::singleShot(0, dialog, [&] {
            result.opened = dialog->isVisible();
            if (!result.opened)
                return;
            // The tests copy what they want to check into locals here and compare after run() has
            // returned. A failing QCOMPARE inside the lambda would leave only the lambda, not the
            // test.
            inDialog();
            result.leftOpen = dialog->isVisible();
            // Without this the modal loop would go on and open() would not return.
            if (result.leftOpen)
                dialog->reject();
        });
        open();
        // When no dialog opened, no event loop has run and the timer is still pending. It is
        // delivered here, while the locals that its lambda refers to still exist, and `opened`
        // stays false.
        QCoreApplication::processEvents();
        return result;
    }

    // Sets all three fields, replacing whatever the dialog showed on opening. A type outside the
    // preset list, such as "Own type", gets in only because the type field can be edited: a fixed
    // combo box ignores a text it does not have.
    static void fill(CommandDialog *dialog, const QString &caption, int priority, const QString &type)
    {
        dialog->captionField()->setText(caption);
        dialog->priorityField()->setValue(priority);
        dialog->typeField()->setCurrentText(type);
    }

    // Presses the dialog's own button, as the user does, instead of accepting the dialog directly,
    // so that the checks on the entered values take part.
    static void save(QDialog *dialog)
    {
        dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    }

    // The commands tab shown and its list holding the focus, as keys need it.
    void showListFocused() const
    {
        m_form->window->activateWindow();
        // Keys and focus need an active window, and activation arrives only with later events,
        // hence the wait. A check failing here ends this helper but not the calling test, which
        // goes on already marked as failed.
        QVERIFY(QTest::qWaitForWindowActive(m_form->window.get()));
        m_form->properties().tabs()->setCurrentIndex(1);
        // The tab has to be switched first: a widget on a hidden page does not get the focus until
        // it is shown.
        list().setFocus();
        QCOMPARE(QApplication::focusWidget(), &list());
    }

    // Finds a button by its object name. The result is null for an unknown name, and the callers
    // use it at once.
    QToolButton *button(const char *name) const
    {
        return page().findChild<QToolButton *>(QString::fromLatin1(name));
    }

private slots:
    // Runs before each test and before each row of a test with data, so no row sees the changes of
    // another.
    void init()
    {
        m_form = std::make_unique<OpenFormWindow>();
        // The captions are deliberately out of alphabetical order. Sorted, the list would read
        // Back, Save, exit, or Back, exit, Save when case is ignored, so a sorting list cannot
        // pass for one in slot order.
        m_form->load({Form, commandLine(QStringLiteral("Save"), 1, QStringLiteral("OK")),
                      commandLine(QStringLiteral("Back"), 2, QStringLiteral("Back")),
                      commandLine(QStringLiteral("exit"), 3, QStringLiteral("Exit"))});
    }
    // Removes the window before the next one is made, so two main windows do not compete for
    // activation and focus.
    void cleanup() { m_form.reset(); }

    // The list shows the commands in the order of their slots, the order phones
    // use, not sorted by caption; each with its type and priority.
    void pageShowsTheCommandsInSlotOrder()
    {
        // Collects every tool button on the page, so an additional one would fail the comparison
        // too.
        QStringList hints;
        for (const QToolButton *tool : page().findChildren<QToolButton *>())
            hints << tool->toolTip();
        QCOMPARE(hints, (QStringList{QStringLiteral("Add command"), QStringLiteral("Change command"),
                                     QStringLiteral("Delete command"), QStringLiteral("Move Up"),
                                     QStringLiteral("Move Down")}));
        // The children come in the order of their creation, which need not be the order on screen,
        // so the places from left to right are compared separately.
        QVERIFY(button("btnAddCommand")->x() < button("btnChangeCommand")->x());
        QVERIFY(button("btnChangeCommand")->x() < button("btnDeleteCommand")->x());
        QVERIFY(button("btnDeleteCommand")->x() < button("btnMoveCommandUp")->x());
        QVERIFY(button("btnMoveCommandUp")->x() < button("btnMoveCommandDown")->x());
        QCOMPARE(page().findChild<QLabel *>(QStringLiteral("commandsHeading"))->text(),
                 QStringLiteral("Existing Commands"));
        const QTreeWidgetItem *header = list().headerItem();
        QCOMPARE(header->text(CommandsPage::CaptionColumn), QStringLiteral("Caption"));
        QCOMPARE(header->text(CommandsPage::TypeColumn), QStringLiteral("Type"));
        QCOMPARE(header->text(CommandsPage::PriorityColumn), QStringLiteral("Priority"));
        QCOMPARE(rows(), (QStringList{QStringLiteral("Save|OK|1"), QStringLiteral("Back|Back|2"),
                                      QStringLiteral("exit|Exit|3")}));
    }

    // The page uses one add dialog for all openings, so entries survive from one to the next
    // unless opening resets them. Before the first opening it holds OK, 0 and OK; the opening
    // itself puts NewCommand into the caption.
    void addDialogStartsAndResets()
    {
        AddCommandDialog *dialog = page().addDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Commands"));
        QCOMPARE(dialog->command().caption, QStringLiteral("OK"));
        QCOMPARE(dialog->command().priority, QStringLiteral("0"));
        QCOMPARE(dialog->command().ctype, QStringLiteral("OK"));
        QCOMPARE(dialog->priorityField()->minimum(), 0);
        QCOMPARE(dialog->priorityField()->maximum(), 100);
        QStringList types;
        for (int i = 0; i < dialog->typeField()->count(); ++i)
            types << dialog->typeField()->itemText(i);
        QCOMPARE(types, (QStringList{QStringLiteral("OK"), QStringLiteral("Back"), QStringLiteral("Cancel"),
                                     QStringLiteral("Stop"), QStringLiteral("Exit"), QStringLiteral("Help"),
                                     QStringLiteral("Screen"), QStringLiteral("Item")}));

        QString shownCaption;
        run(
            dialog, [this] { button("btnAddCommand")->click(); },
            [&] {
                // Read before fill() overwrites it.
                shownCaption = dialog->captionField()->text();
                fill(dialog, QStringLiteral("Help"), 7, QStringLiteral("Own type"));
                save(dialog);
            });
        QCOMPARE(shownCaption, QStringLiteral("NewCommand"));
        // The new command went behind the three loaded ones, and its type is none of the presets.
        QCOMPARE(usedSlots().last(), QStringLiteral("Help/7/Own type"));
        QCOMPARE(listed(), (QStringList{QStringLiteral("Save"), QStringLiteral("Back"),
                                        QStringLiteral("exit"), QStringLiteral("Help")}));

        // The next opening resets only the caption, ready to be typed over.
        FormCommand shown;
        bool captionReady = false;
        run(
            dialog, [this] { page().addCommand(); },
            [&] {
                shown = dialog->command();
                // The dialog's focusWidget() is the child that has the focus within the dialog, so
                // this holds even if the dialog is not the active window. With the whole text
                // selected, the first key typed replaces it.
                captionReady = dialog->focusWidget() == dialog->captionField() &&
                               dialog->captionField()->selectedText() == QStringLiteral("NewCommand");
            });
        QVERIFY(captionReady);
        QCOMPARE(shown.caption, QStringLiteral("NewCommand"));
        QCOMPARE(shown.priority, QStringLiteral("7"));
        QCOMPARE(shown.ctype, QStringLiteral("Own type"));
        // This second dialog was not saved but cancelled by run(), so there are still the three
        // loaded commands and Help.
        QCOMPARE(usedSlots().size(), 4);
    }

    void addRefuses_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        const QString exists =
            QStringLiteral("information|Information|A command with this caption already exists.");
        const QString unstorable = QStringLiteral("information|Invalid value|A value may not contain \"#\" "
                                                  "or a line break: the form file could not "
                                                  "hold it.");
        // Save is one of the commands that init() loads.
        QTest::newRow("existing caption") << "Save"
                                          << "OK" << exists;
        // In the add dialog an empty caption gets the same message as a taken one; the change
        // dialog has a message of its own for it.
        QTest::newRow("empty caption") << ""
                                       << "OK" << exists;
        // In a form line # ends a value: "Go#" would be written as "#Caption:Go##Priority:", and
        // the caption would end after Go.
        QTest::newRow("# in the caption") << "Go#"
                                          << "OK" << unstorable;
        // A form file holds one object per line, so this type would cut the command's line in two.
        QTest::newRow("line break in the type") << "Go"
                                                << "O\nK" << unstorable;
        // One character over the limit, the shortest text that is too long.
        QTest::newRow("caption too long")
            << QString(FormFile::MaxValueLength + 1, QLatin1Char('c')) << "OK" << TooLong;
    }

    // A refusal has three marks, checked together: the dialog stays open for correction, exactly
    // one message is shown, and the slots are as before.
    void addRefuses()
    {
        QFETCH(QString, caption);
        QFETCH(QString, type);
        QFETCH(QString, message);
        AddCommandDialog *dialog = page().addDialog();
        const QStringList before = usedSlots();
        const DialogRun result = run(
            dialog, [this] { page().addCommand(); },
            [&] {
                fill(dialog, caption, 5, type);
                save(dialog);
            });
        QVERIFY(result.leftOpen);
        QCOMPARE(m_form->dialogs.shown, QStringList{message});
        QCOMPARE(usedSlots(), before);
    }

    // The check for an existing caption respects case, so "back" is accepted beside "Back" and
    // goes to the end.
    void captionsDifferingInCaseAreTwoCommands()
    {
        AddCommandDialog *dialog = page().addDialog();
        run(
            dialog, [this] { page().addCommand(); },
            [&] {
                fill(dialog, QStringLiteral("back"), 0, QStringLiteral("Back"));
                save(dialog);
            });
        QVERIFY(m_form->dialogs.shown.isEmpty());
        QCOMPARE(listed(), (QStringList{QStringLiteral("Save"), QStringLiteral("Back"),
                                        QStringLiteral("exit"), QStringLiteral("back")}));
    }

    void addToAFullTableStoresNothing()
    {
        // Three slots are used after init(), so this adds C4, C5 and so on until the last slot is
        // taken. The commands go straight to the document, without the dialog.
        for (int i = usedSlots().size() + 1; i <= FormModel::CommandSlotCount; ++i)
            m_form->document().addCommand(
                {QStringLiteral("C%1").arg(i), QStringLiteral("0"), QStringLiteral("OK")});
        const QStringList before = usedSlots();
        AddCommandDialog *dialog = page().addDialog();
        const DialogRun result = run(
            dialog, [this] { page().addCommand(); },
            [&] {
                fill(dialog, QStringLiteral("One more"), 0, QStringLiteral("OK"));
                save(dialog);
            });
        // The dialog closes without a message, just as after a successful add. Only the unchanged
        // slots show that nothing was stored.
        QVERIFY(result.opened && !result.leftOpen);
        QVERIFY(m_form->dialogs.shown.isEmpty());
        QCOMPARE(usedSlots(), before);
    }

    // A changed command keeps its place in the order: the list shows the order,
    // and the user arranges it.
    void changeKeepsTheCommandInItsPlace()
    {
        ChangeCommandDialog *dialog = page().changeDialog();
        chooseInList(QStringLiteral("Save"));
        FormCommand shown;
        run(
            dialog, [this] { button("btnChangeCommand")->click(); },
            [&] {
                shown = dialog->command();
                // Saved with the values as they were shown, so that an untouched command can be
                // seen to leave the undo history alone.
                save(dialog);
            });
        QCOMPARE(shown.caption, QStringLiteral("Save"));
        QCOMPARE(shown.priority, QStringLiteral("1"));
        QCOMPARE(shown.ctype, QStringLiteral("OK"));
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("Back/2/Back"),
                                           QStringLiteral("exit/3/Exit")}));
        QCOMPARE(m_form->document().undoCount(), 0); // nothing changed, nothing to undo

        // A double-click changes too; a caption another command has is accepted.
        QTreeWidgetItem *back = list().topLevelItem(1);
        // The signal below is emitted without a mouse event, so the row is made current by hand,
        // as the first click of a real double-click would do.
        list().setCurrentItem(back);
        run(
            dialog, [&] { emit list().itemDoubleClicked(back, 0); },
            [&] {
                fill(dialog, QStringLiteral("exit"), 7, QStringLiteral("Stop"));
                save(dialog);
            });
        // The second slot went from Back/2/Back to exit/7/Stop, although the third already holds
        // an exit. Only adding refuses a taken caption.
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("exit/7/Stop"),
                                           QStringLiteral("exit/3/Exit")}));
        QCOMPARE(rows(), (QStringList{QStringLiteral("Save|OK|1"), QStringLiteral("exit|Stop|7"),
                                      QStringLiteral("exit|Exit|3")}));
        // The changed command is still the chosen one, so the next key or button acts on it.
        QCOMPARE(chosenRow(), 1);
        QVERIFY(m_form->dialogs.shown.isEmpty());

        // Of two commands with one caption, the chosen one is changed and deleted.
        list().setCurrentItem(list().topLevelItem(2));
        run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                shown = dialog->command();
                dialog->reject();
            });
        // The other exit now has the type Stop, so this type proves that the chosen row was opened
        // and not the first command with that caption.
        QCOMPARE(shown.ctype, QStringLiteral("Exit"));
        // Cancelling the dialog kept the third row chosen, so that is the command deleted.
        button("btnDeleteCommand")->click();
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("exit/7/Stop")}));
    }

    void changeCancelledOrRefusedKeepsTheCommands()
    {
        ChangeCommandDialog *dialog = page().changeDialog();
        const QStringList before = usedSlots();
        // Nothing chosen: no dialog.
        QVERIFY(!run(
                     dialog, [this] { page().changeCommand(); }, [] {})
                     .opened);

        chooseInList(QStringLiteral("Back"));
        run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                // Every field is changed before the cancel, so a value that slipped through would
                // show in the slots.
                fill(dialog, QStringLiteral("Other"), 9, QStringLiteral("OK"));
                dialog->reject();
            });
        QCOMPARE(usedSlots(), before);

        chooseInList(QStringLiteral("Back"));
        const DialogRun refused = run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                fill(dialog, QStringLiteral("Ba#ck"), 2, QStringLiteral("Back"));
                save(dialog);
            });
        QVERIFY(refused.leftOpen);
        // One message in all: the # was refused, and neither the call with nothing chosen nor the
        // cancelled dialog showed anything.
        QCOMPARE(m_form->dialogs.shown.size(), 1);
        QCOMPARE(usedSlots(), before);
    }

    // The change dialog refuses what would lose the command or make a form
    // that cannot be opened again, whether a slot is free or not.
    void changeRefuses_data()
    {
        // Whether the remaining slots are filled first. Both refusals, the missing caption and the
        // overlong value, appear with free slots and with a full table.
        QTest::addColumn<bool>("fullTable");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        const QString needed = QStringLiteral("information|Information|A command needs a caption.");
        const QString longText(FormFile::MaxValueLength + 1, QLatin1Char('t'));
        QTest::newRow("empty caption") << false << QString() << QStringLiteral("Back") << needed;
        QTest::newRow("empty caption, every slot used")
            << true << QString() << QStringLiteral("Back") << needed;
        QTest::newRow("caption too long") << false << longText << QStringLiteral("Back") << TooLong;
        QTest::newRow("type too long, every slot used")
            << true << QStringLiteral("Back") << longText << TooLong;
    }

    void changeRefuses()
    {
        QFETCH(bool, fullTable);
        QFETCH(QString, caption);
        QFETCH(QString, type);
        QFETCH(QString, message);
        // The condition includes fullTable, so without it the loop ends at once and the three
        // loaded commands remain.
        for (int i = usedSlots().size() + 1; fullTable && i <= FormModel::CommandSlotCount; ++i)
            m_form->document().addCommand(
                {QStringLiteral("C%1").arg(i), QStringLiteral("0"), QStringLiteral("OK")});
        // The commands were added past the page, so the list is brought up to date before a row is
        // chosen and the rows are counted.
        page().updateCommands();
        const QStringList before = usedSlots();
        chooseInList(QStringLiteral("Back"));
        ChangeCommandDialog *dialog = page().changeDialog();
        const DialogRun result = run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                fill(dialog, caption, 2, type);
                save(dialog);
            });
        QVERIFY(result.leftOpen);
        QCOMPARE(m_form->dialogs.shown, QStringList{message});
        QCOMPARE(usedSlots(), before);
        // The refused change neither removed a row from the list nor added one.
        QCOMPARE(listed().size(), before.size());
    }

    // The priority field shows 0 to 100; a stored priority it cannot show
    // goes back unchanged unless the user changes it.
    void unchangedPriorityIsWrittenBack_data()
    {
        QTest::addColumn<QString>("stored");
        // -1 lies outside the field's range of 0 to 100, so it cannot be mistaken for a value to
        // type.
        QTest::addColumn<int>("typed"); // -1: the field is left alone
        QTest::addColumn<QString>("written");
        QTest::newRow("above 100") << QStringLiteral("150") << -1 << QStringLiteral("150");
        QTest::newRow("no number") << QStringLiteral("high") << -1 << QStringLiteral("high");
        QTest::newRow("empty") << QString() << -1 << QString();
        // 07 is within the range, but a spin box gives it back as 7. The stored text has to
        // survive, not just the number.
        QTest::newRow("leading zero") << QStringLiteral("07") << -1 << QStringLiteral("07");
        QTest::newRow("changed") << QStringLiteral("150") << 40 << QStringLiteral("40");
    }

    void unchangedPriorityIsWrittenBack()
    {
        QFETCH(QString, stored);
        QFETCH(int, typed);
        QFETCH(QString, written);
        // Replaces the commands from init() with a single one. The line is written out because
        // commandLine() takes the priority as an int and could not express "high", "07" or an
        // empty one.
        m_form->load(
            {Form,
             QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Go#Priority:%1#CType:OK#").arg(stored)});
        chooseInList(QStringLiteral("Go"));
        ChangeCommandDialog *dialog = page().changeDialog();
        run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                // The caption is changed so that there is something to store. A save without any
                // edit changes nothing and would not show what happens to the priority.
                dialog->captionField()->setText(QStringLiteral("Went"));
                if (typed >= 0)
                    dialog->priorityField()->setValue(typed);
                save(dialog);
            });
        // The row "leading zero" expects "Went/07/OK", the empty priority "Went//OK".
        QCOMPARE(usedSlots(), QStringList{QStringLiteral("Went/%1/OK").arg(written)});
    }

    // With every slot used the new version cannot go last: it takes the old
    // one's place and no command is lost.
    void changeInAFullTableReplacesInPlace()
    {
        for (int i = usedSlots().size() + 1; i <= FormModel::CommandSlotCount; ++i)
            m_form->document().addCommand(
                {QStringLiteral("C%1").arg(i), QStringLiteral("0"), QStringLiteral("OK")});
        page().updateCommands();
        chooseInList(QStringLiteral("Back"));
        ChangeCommandDialog *dialog = page().changeDialog();
        run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                fill(dialog, QStringLiteral("Return"), 4, QStringLiteral("Back"));
                save(dialog);
            });
        // The second slot turns from Back/2/Back into Return/4/Back between untouched neighbours,
        // and the count still equals the size of the table.
        const QStringList used = usedSlots();
        QCOMPARE(used.size(), FormModel::CommandSlotCount);
        QCOMPARE(used.at(0), QStringLiteral("Save/1/OK"));
        QCOMPARE(used.at(1), QStringLiteral("Return/4/Back"));
        QCOMPARE(used.at(2), QStringLiteral("exit/3/Exit"));
        QVERIFY(listed().contains(QStringLiteral("Return")));
        QVERIFY(!listed().contains(QStringLiteral("Back")));
    }

    // A command moves one place at a time, by button or key; each move is one
    // step of the form's undo history and the form file keeps the new order.
    void moveChangesTheOrder_data()
    {
        QTest::addColumn<QString>("chosen");
        // A text starting with "btn" is the object name of a button to click; anything else is
        // read as a key sequence.
        QTest::addColumn<QString>("how"); // a button, or a key with its modifier
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("chosenAfter");
        const QStringList unchanged{QStringLiteral("Save"), QStringLiteral("Back"), QStringLiteral("exit")};
        QTest::newRow("up button") << "Back"
                                   << "btnMoveCommandUp"
                                   << QStringList{QStringLiteral("Back"), QStringLiteral("Save"),
                                                  QStringLiteral("exit")}
                                   << 0;
        QTest::newRow("down button") << "Back"
                                     << "btnMoveCommandDown"
                                     << QStringList{QStringLiteral("Save"), QStringLiteral("exit"),
                                                    QStringLiteral("Back")}
                                     << 2;
        QTest::newRow("Alt+Up") << "exit"
                                << "Alt+Up"
                                << QStringList{QStringLiteral("Save"), QStringLiteral("exit"),
                                               QStringLiteral("Back")}
                                << 1;
        QTest::newRow("Ctrl+Up") << "exit"
                                 << "Ctrl+Up"
                                 << QStringList{QStringLiteral("Save"), QStringLiteral("exit"),
                                                QStringLiteral("Back")}
                                 << 1;
        QTest::newRow("Alt+Down") << "Save"
                                  << "Alt+Down"
                                  << QStringList{QStringLiteral("Back"), QStringLiteral("Save"),
                                                 QStringLiteral("exit")}
                                  << 1;
        QTest::newRow("Ctrl+Down") << "Save"
                                   << "Ctrl+Down"
                                   << QStringList{QStringLiteral("Back"), QStringLiteral("Save"),
                                                  QStringLiteral("exit")}
                                   << 1;
        // The two rows at the ends use keys, because the button for a move that does not exist is
        // disabled. The key press must leave the order and the choice alone.
        QTest::newRow("first one up") << "Save"
                                      << "Alt+Up" << unchanged << 0;
        QTest::newRow("last one down") << "exit"
                                       << "Ctrl+Down" << unchanged << 2;
    }

    // Follows one move through all the places it shows: the list and its chosen row, the buttons,
    // the saved file and the undo history.
    void moveChangesTheOrder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, how);
        QFETCH(QStringList, order);
        QFETCH(int, chosenAfter);
        const QStringList before = usedSlots();
        chooseInList(chosen);
        if (how.startsWith(QLatin1String("btn"))) {
            // Clicking a disabled button does nothing, so this tells a disabled button apart from
            // a move that went wrong.
            QVERIFY(button(how.toLatin1().constData())->isEnabled());
            button(how.toLatin1().constData())->click();
        } else {
            // "Ctrl+Up" becomes the key Up with the Control modifier, which are passed on
            // separately below.
            const QKeySequence keys(how);
            showListFocused();
            QTest::keyClick(&list(), Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
        }
        QCOMPARE(listed(), order);
        QCOMPARE(chosenRow(), chosenAfter);
        // The buttons offer only the moves there are.
        QCOMPARE(button("btnMoveCommandUp")->isEnabled(), chosenAfter > 0);
        // With three commands the last row is 2, so from there only a move up is offered.
        QCOMPARE(button("btnMoveCommandDown")->isEnabled(), chosenAfter < 2);

        // Saves to Form1.form in the temporary project folder and reads the raw file back, so the
        // order is checked in what was written and not in the model again.
        QString error;
        QVERIFY2(m_form->document().save(error), qPrintable(error));
        QFile file(m_form->document().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList saved;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // Command lines with an empty caption are left out, as usedSlots() leaves out free
            // slots. From "#Caption:Save#Priority:1#" the first section() keeps "Save#Priority:1#"
            // and the second cuts it at the # to Save.
            if (line.contains("#Type:Command#") && !line.contains("#Caption:#"))
                saved << QString::fromUtf8(line)
                             .section(QStringLiteral("#Caption:"), 1)
                             .section(QLatin1Char('#'), 0, 0);
        }
        QCOMPARE(saved, order);

        // False for the two rows at the ends. A move that changes nothing must not leave a step in
        // the history, and there is then nothing to undo.
        const bool moved = usedSlots() != before;
        QCOMPARE(m_form->document().undoCount(), moved ? 1 : 0);
        if (!moved)
            return;
        // Undo and redo go through the window's actions. The model is compared after undo and the
        // list after redo, so the page must have followed the history.
        m_form->window->findChild<QAction *>(QStringLiteral("actUndo"))->trigger();
        QCOMPARE(usedSlots(), before);
        m_form->window->findChild<QAction *>(QStringLiteral("actRedo"))->trigger();
        QCOMPARE(listed(), order);
    }

    // The list is worked from the keyboard: Tab reaches it after the buttons,
    // Enter changes the chosen command and Delete deletes it (not the item
    // selected in the form).
    void keysWorkTheList()
    {
        showListFocused();
        // Back is in the middle, so the Move Down button is enabled and can take the focus on the
        // next line. It is the last button of the row, and one Tab from it has to reach the list.
        chooseInList(QStringLiteral("Back"));
        button("btnMoveCommandDown")->setFocus();
        QTest::keyClick(button("btnMoveCommandDown"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &list());

        QTest::keyClick(&list(), Qt::Key_Delete);
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("exit/3/Exit")}));
        // Back was in row 1; with it gone, exit has moved up into that row and is chosen.
        QCOMPARE(chosenRow(), 1); // the next command is chosen, ready for the next key

        ChangeCommandDialog *dialog = page().changeDialog();
        FormCommand shown;
        run(
            dialog, [this] { QTest::keyClick(&list(), Qt::Key_Return); },
            [&] {
                shown = dialog->command();
                dialog->reject();
            });
        QCOMPARE(shown.caption, QStringLiteral("exit"));
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }

    void deleteRemovesAtOnce()
    {
        // Loading a form leaves no command chosen, and deleting must then do nothing.
        page().deleteCommand(); // nothing chosen
        QCOMPARE(usedSlots().size(), 3);
        chooseInList(QStringLiteral("Back"));
        button("btnDeleteCommand")->click();
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("exit/3/Exit")}));
        QCOMPARE(listed(), (QStringList{QStringLiteral("Save"), QStringLiteral("exit")}));
        // No confirmation was asked for. FakeDialogs would have recorded the question and, with no
        // answer queued, answered No.
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }
};

// Makes the application object and runs the tests. The class with Q_OBJECT is defined in this
// source file, so its moc output is included after it.
QTEST_MAIN(TestCommandsEditor)
#include "tst_commandseditor.moc"
