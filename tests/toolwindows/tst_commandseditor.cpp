#include "designer/model/FormFile.h"
#include "support/OpenFormWindow.h"
#include "toolwindows/AddCommandDialog.h"
#include "toolwindows/ChangeCommandDialog.h"
#include "toolwindows/CommandsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

namespace {

QString commandLine(const QString &caption, int priority, const QString &type)
{
    return QStringLiteral("RIZEZirorezObject#Type:Command#Caption:%1#Priority:%2#CType:%3#")
        .arg(caption)
        .arg(priority)
        .arg(type);
}

const QString Form = QStringLiteral("RIZEZirorezObject#Type:Form#Name:Menu#Label:Menu#FormTickerText:#");
const QString TooLong = QStringLiteral(
    "information|Invalid value|The value is longer than 1,048,576 characters, the most a value "
    "may hold.");

} // namespace

class TestCommandsEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenFormWindow> m_form;

    CommandsPage &page() const { return *m_form->properties().commandsPage(); }
    QListWidget &list() const { return *page().commandsList(); }

    // The used slots in order, as "caption/priority/type".
    QStringList usedSlots() const
    {
        QStringList used;
        for (int slot = 1; slot <= FormModel::CommandSlotCount; ++slot) {
            const FormCommand &command = m_form->designer().command(slot);
            if (!command.isFree())
                used << command.caption + QLatin1Char('/') + command.priority + QLatin1Char('/') +
                            command.ctype;
        }
        return used;
    }

    QStringList listed() const
    {
        QStringList captions;
        for (int i = 0; i < list().count(); ++i)
            captions << list().item(i)->text();
        return captions;
    }

    void chooseInList(const QString &caption) const
    {
        list().setCurrentItem(
            list().findItems(caption, Qt::MatchExactly | Qt::MatchCaseSensitive).constFirst());
    }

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
        QTimer::singleShot(0, dialog, [&] {
            result.opened = dialog->isVisible();
            if (!result.opened)
                return;
            inDialog();
            result.leftOpen = dialog->isVisible();
            if (result.leftOpen)
                dialog->reject();
        });
        open();
        QCoreApplication::processEvents();
        return result;
    }

    static void fill(CommandDialog *dialog, const QString &caption, int priority, const QString &type)
    {
        dialog->captionField()->setText(caption);
        dialog->priorityField()->setValue(priority);
        dialog->typeField()->setCurrentText(type);
    }

    static void save(QDialog *dialog)
    {
        dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    }

    QToolButton *button(const char *name) const
    {
        return page().findChild<QToolButton *>(QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        m_form = std::make_unique<OpenFormWindow>();
        m_form->load({Form, commandLine(QStringLiteral("Save"), 1, QStringLiteral("OK")),
                      commandLine(QStringLiteral("Back"), 2, QStringLiteral("Back")),
                      commandLine(QStringLiteral("exit"), 3, QStringLiteral("Exit"))});
    }
    void cleanup() { m_form.reset(); }

    void pageShowsButtonsAndSortedCaptions()
    {
        QStringList hints;
        for (const QToolButton *tool : page().findChildren<QToolButton *>())
            hints << tool->toolTip();
        QCOMPARE(hints, (QStringList{QStringLiteral("Add command"), QStringLiteral("Change command"),
                                     QStringLiteral("Delete command")}));
        QVERIFY(button("btnAddCommand")->x() < button("btnChangeCommand")->x());
        QVERIFY(button("btnChangeCommand")->x() < button("btnDeleteCommand")->x());
        QCOMPARE(page().findChild<QLabel *>(QStringLiteral("commandsHeading"))->text(),
                 QStringLiteral("Existing Commands"));
        QCOMPARE(listed(),
                 (QStringList{QStringLiteral("Back"), QStringLiteral("exit"), QStringLiteral("Save")}));
    }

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
                shownCaption = dialog->captionField()->text();
                fill(dialog, QStringLiteral("Help"), 7, QStringLiteral("Own type"));
                save(dialog);
            });
        QCOMPARE(shownCaption, QStringLiteral("NewCommand"));
        QCOMPARE(usedSlots().last(), QStringLiteral("Help/7/Own type"));
        QCOMPARE(listed(), (QStringList{QStringLiteral("Back"), QStringLiteral("exit"),
                                        QStringLiteral("Help"), QStringLiteral("Save")}));

        // The next opening resets only the caption, ready to be typed over.
        FormCommand shown;
        bool captionReady = false;
        run(
            dialog, [this] { page().addCommand(); },
            [&] {
                shown = dialog->command();
                captionReady = dialog->focusWidget() == dialog->captionField() &&
                               dialog->captionField()->selectedText() == QStringLiteral("NewCommand");
            });
        QVERIFY(captionReady);
        QCOMPARE(shown.caption, QStringLiteral("NewCommand"));
        QCOMPARE(shown.priority, QStringLiteral("7"));
        QCOMPARE(shown.ctype, QStringLiteral("Own type"));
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
        QTest::newRow("existing caption") << "Save"
                                          << "OK" << exists;
        QTest::newRow("empty caption") << ""
                                       << "OK" << exists;
        QTest::newRow("# in the caption") << "Go#"
                                          << "OK" << unstorable;
        QTest::newRow("line break in the type") << "Go"
                                                << "O\nK" << unstorable;
        QTest::newRow("caption too long")
            << QString(FormFile::MaxValueLength + 1, QLatin1Char('c')) << "OK" << TooLong;
    }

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
        QCOMPARE(listed(), (QStringList{QStringLiteral("Back"), QStringLiteral("back"),
                                        QStringLiteral("exit"), QStringLiteral("Save")}));
    }

    void addToAFullTableStoresNothing()
    {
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
        QVERIFY(result.opened && !result.leftOpen);
        QVERIFY(m_form->dialogs.shown.isEmpty());
        QCOMPARE(usedSlots(), before);
    }

    void changeMovesTheCommandLast()
    {
        ChangeCommandDialog *dialog = page().changeDialog();
        chooseInList(QStringLiteral("Save"));
        FormCommand shown;
        run(
            dialog, [this] { button("btnChangeCommand")->click(); },
            [&] {
                shown = dialog->command();
                save(dialog);
            });
        QCOMPARE(shown.caption, QStringLiteral("Save"));
        QCOMPARE(shown.priority, QStringLiteral("1"));
        QCOMPARE(shown.ctype, QStringLiteral("OK"));
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Back/2/Back"), QStringLiteral("exit/3/Exit"),
                                           QStringLiteral("Save/1/OK")}));
        QCOMPARE(listed(),
                 (QStringList{QStringLiteral("Back"), QStringLiteral("exit"), QStringLiteral("Save")}));

        // A double-click changes too; a caption another command has is accepted.
        QListWidgetItem *back = list().findItems(QStringLiteral("Back"), Qt::MatchExactly).constFirst();
        list().setCurrentItem(back);
        run(
            dialog, [&] { emit list().itemDoubleClicked(back); },
            [&] {
                fill(dialog, QStringLiteral("exit"), 7, QStringLiteral("Stop"));
                save(dialog);
            });
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("exit/3/Exit"), QStringLiteral("Save/1/OK"),
                                           QStringLiteral("exit/7/Stop")}));
        QCOMPARE(listed(),
                 (QStringList{QStringLiteral("exit"), QStringLiteral("exit"), QStringLiteral("Save")}));
        QVERIFY(m_form->dialogs.shown.isEmpty());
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
        QCOMPARE(m_form->dialogs.shown.size(), 1);
        QCOMPARE(usedSlots(), before);
    }

    // The change dialog refuses what would lose the command or make a form
    // that cannot be opened again, whether a slot is free or not.
    void changeRefuses_data()
    {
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
        for (int i = usedSlots().size() + 1; fullTable && i <= FormModel::CommandSlotCount; ++i)
            m_form->document().addCommand(
                {QStringLiteral("C%1").arg(i), QStringLiteral("0"), QStringLiteral("OK")});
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
        QCOMPARE(listed().size(), before.size());
    }

    // The priority field shows 0 to 100; a stored priority it cannot show
    // goes back unchanged unless the user changes it.
    void unchangedPriorityIsWrittenBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("typed"); // -1: the field is left alone
        QTest::addColumn<QString>("written");
        QTest::newRow("above 100") << QStringLiteral("150") << -1 << QStringLiteral("150");
        QTest::newRow("no number") << QStringLiteral("high") << -1 << QStringLiteral("high");
        QTest::newRow("empty") << QString() << -1 << QString();
        QTest::newRow("leading zero") << QStringLiteral("07") << -1 << QStringLiteral("07");
        QTest::newRow("changed") << QStringLiteral("150") << 40 << QStringLiteral("40");
    }

    void unchangedPriorityIsWrittenBack()
    {
        QFETCH(QString, stored);
        QFETCH(int, typed);
        QFETCH(QString, written);
        m_form->load(
            {Form,
             QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Go#Priority:%1#CType:OK#").arg(stored)});
        chooseInList(QStringLiteral("Go"));
        ChangeCommandDialog *dialog = page().changeDialog();
        run(
            dialog, [this] { page().changeCommand(); },
            [&] {
                dialog->captionField()->setText(QStringLiteral("Went"));
                if (typed >= 0)
                    dialog->priorityField()->setValue(typed);
                save(dialog);
            });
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
        const QStringList used = usedSlots();
        QCOMPARE(used.size(), FormModel::CommandSlotCount);
        QCOMPARE(used.at(0), QStringLiteral("Save/1/OK"));
        QCOMPARE(used.at(1), QStringLiteral("Return/4/Back"));
        QCOMPARE(used.at(2), QStringLiteral("exit/3/Exit"));
        QVERIFY(listed().contains(QStringLiteral("Return")));
        QVERIFY(!listed().contains(QStringLiteral("Back")));
    }

    void deleteRemovesAtOnce()
    {
        page().deleteCommand(); // nothing chosen
        QCOMPARE(usedSlots().size(), 3);
        chooseInList(QStringLiteral("Back"));
        button("btnDeleteCommand")->click();
        QCOMPARE(usedSlots(), (QStringList{QStringLiteral("Save/1/OK"), QStringLiteral("exit/3/Exit")}));
        QCOMPARE(listed(), (QStringList{QStringLiteral("exit"), QStringLiteral("Save")}));
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestCommandsEditor)
#include "tst_commandseditor.moc"
