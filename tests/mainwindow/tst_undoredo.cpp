/*
 * Checks undo and redo on an open form by comparing its text lines before and after a change, an
 * undo and a redo. One table-driven test takes many kinds of change through the same round and
 * also checks the menu texts, the selection and the tab shown. The other tests cover where the
 * history begins and ends: its limit, the saved state, a new change after an undo, opening another
 * form, and closing the project. A new window with an empty history is made for each test and each
 * row of the table.
 */
#include "designer/document/FormDocument.h"
#include "designer/model/FormFile.h"
#include "project/FormOpener.h"
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// The items come first, so index 0 is StringItem1 and 1 is TextField1 wherever the tests press or
// drag. The form's own name, Survey, is also what the chooser shows while the form is selected.
const QStringList TwoItemForm = {
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:Hello#Text:World#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:TextField#Name:TextField1#Label:Name#Text:Ann#Constraints:ANY#MaxSize:20#"
        "ItemStateListener:false#"),
    QStringLiteral("RIZEZirorezObject#Type:Form#Name:Survey#Label:Survey title#FormTickerText:News#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Save#Priority:1#CType:OK#"),
};

using Change = std::function<void(OpenFormWindow &)>;

} // namespace

// Lets QtTest keep a Change in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestUndoRedo : public QObject {
    Q_OBJECT

    TemporarySettings m_settings; // the windows remember the form last open
    std::unique_ptr<OpenFormWindow> m_form;

    // The form as text lines. Comparing the full list catches a change in any part that is written
    // out, including the order of the items.
    QStringList lines() const { return m_form->designer().lines(); }

    QAction *action(const char *name) const
    {
        return m_form->window->findChild<QAction *>(QString::fromLatin1(name));
    }
    void trigger(const char *name) const { action(name)->trigger(); }
    FormDocument &document() const { return m_form->window->document(); }

private slots:
    void init()
    {
        // The table test expects undo to be disabled at its start, which needs a new window for
        // each row rather than one that is shared.
        m_form = std::make_unique<OpenFormWindow>();
        m_form->load(TwoItemForm);
    }
    void cleanup() { m_form.reset(); }

    void undoAndRedoEveryKindOfChange_data()
    {
        // A row gives the change, the name of its step, what is selected after undo and after
        // redo, and whether the commands tab must come to the front.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step"); // as the Edit menu names it
        // Undo and redo select what they change, whatever was selected since.
        QTest::addColumn<QString>("selectedAfterUndo");
        QTest::addColumn<QString>("selectedAfterRedo");
        QTest::addColumn<bool>("commandsShown");
        // A lambda has a type of its own, while the column expects Change, so it is wrapped
        // explicitly before it is streamed into the row.
        QTest::newRow("insert") << Change([](OpenFormWindow &form) {
            form.pick(ControlsPalette::Gauge);
            form.pressBelowItems();
        }) << QStringLiteral("Insert item")
                                << QStringLiteral("Survey") << QStringLiteral("Gauge1") << false;
        // Undo brings StringItem1 back and selects it. Redo removes it again, so the selection
        // falls to the form.
        QTest::newRow("delete") << Change([](OpenFormWindow &form) {
            form.pressOnItem(0);
            form.window->findChild<QAction *>(QStringLiteral("actDelete"))->trigger();
        }) << QStringLiteral("Delete item")
                                << QStringLiteral("StringItem1") << QStringLiteral("Survey") << false;
        // Cutting an item is recorded under the same step name as deleting it.
        QTest::newRow("cut") << Change([](OpenFormWindow &form) {
            form.pressOnItem(1);
            form.window->findChild<QAction *>(QStringLiteral("actCut"))->trigger();
        }) << QStringLiteral("Delete item")
                             << QStringLiteral("TextField1") << QStringLiteral("Survey") << false;
        // The pasted line is a copy of StringItem1. That name is taken, so the new item becomes
        // StringItem2, which redo selects.
        QTest::newRow("paste") << Change([](OpenFormWindow &form) {
            QGuiApplication::clipboard()->setText(TwoItemForm.at(0));
            form.window->findChild<QAction *>(QStringLiteral("actPaste"))->trigger();
        }) << QStringLiteral("Paste")
                               << QStringLiteral("Survey") << QStringLiteral("StringItem2") << false;
        QTest::newRow("move by dragging") << Change([](OpenFormWindow &form) {
            QWidget *preview = form.window->designer();
            // Both points are taken before the press, while the items still lie where the drag
            // starts.
            const QPoint from = form.middleOf(1);
            const QPoint to = form.middleOf(0);
            QTest::mousePress(preview, Qt::LeftButton, {}, from);
            QTest::mouseMove(preview, to);
            QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
        }) << QStringLiteral("Move item") << QStringLiteral("TextField1")
                                          << QStringLiteral("TextField1") << false;
        QTest::newRow("rename") << Change([](OpenFormWindow &form) {
            form.pressOnItem(0);
            auto *editor = form.openEditor<QLineEdit>(QStringLiteral("Name"));
            editor->setText(QStringLiteral("Title"));
            OpenFormWindow::pressReturn(editor);
            form.pressBelowItems(); // the form is selected when undoing
        }) << QStringLiteral("Rename")
                                << QStringLiteral("StringItem1") << QStringLiteral("Title") << false;
        QTest::newRow("item property") << Change([](OpenFormWindow &form) {
            form.pressOnItem(0);
            auto *editor = form.openEditor<QLineEdit>(QStringLiteral("Label"));
            editor->setText(QStringLiteral("Good day"));
            OpenFormWindow::pressReturn(editor);
            form.pressBelowItems();
        }) << QStringLiteral("Change Label")
                                       << QStringLiteral("StringItem1") << QStringLiteral("StringItem1")
                                       << false;
        // Nothing is pressed first because the form is selected after loading; the closing press
        // on item 1 moves the selection away, so that undo has to bring it back.
        QTest::newRow("form property") << Change([](OpenFormWindow &form) {
            auto *editor = form.openEditor<QLineEdit>(QStringLiteral("TickerText"));
            editor->setText(QStringLiteral("Other news"));
            OpenFormWindow::pressReturn(editor);
            form.pressOnItem(1);
        }) << QStringLiteral("Change TickerText")
                                       << QStringLiteral("Survey") << QStringLiteral("Survey") << false;
        QTest::newRow("listener") << Change([](OpenFormWindow &form) {
            form.pressOnItem(1);
            form.properties().listenerBox()->click();
        }) << QStringLiteral("Change ItemStateListener")
                                  << QStringLiteral("TextField1") << QStringLiteral("TextField1") << false;
        // The last press selects an item, so undo has to return both to the form and to its
        // commands tab.
        QTest::newRow("command") << Change([](OpenFormWindow &form) {
            form.properties().commandsPage()->chooseSlot(1);
            form.properties().commandsPage()->deleteCommand();
            form.pressOnItem(0);
        }) << QStringLiteral("Delete command")
                                 << QStringLiteral("Survey") << QStringLiteral("Survey") << true;
    }

    void undoAndRedoEveryKindOfChange()
    {
        QFETCH(Change, change);
        QFETCH(QString, step);
        QFETCH(QString, selectedAfterUndo);
        QFETCH(QString, selectedAfterRedo);
        QFETCH(bool, commandsShown);
        QTabWidget *tabs = m_form->properties().tabs();
        const QStringList before = lines();
        QVERIFY(!action("actUndo")->isEnabled());
        change(*m_form);
        const QStringList after = lines();
        // Guards against a change that did nothing: undo would then seem to work without restoring
        // anything.
        QVERIFY(after != before);
        QVERIFY(action("actUndo")->isEnabled());
        QVERIFY(!action("actRedo")->isEnabled());
        QCOMPARE(action("actUndo")->text(), QStringLiteral("&Undo ") + step);
        QCOMPARE(action("actUndo")->toolTip(), QStringLiteral("Undo ") + step);
        QCOMPARE(action("actRedo")->text(), QStringLiteral("&Redo"));

        // Begins on the first tab, so a row with commandsShown proves that undo switches tabs, and
        // the other rows prove that it does not.
        tabs->setCurrentIndex(0);
        trigger("actUndo");
        QCOMPARE(lines(), before);
        // The views show the restored form, as after a press.
        QCOMPARE(m_form->chooser().currentText(), selectedAfterUndo);
        QCOMPARE(m_form->designer().isFormSelected(), selectedAfterUndo == QStringLiteral("Survey"));
        // The chooser's entries must be rebuilt as well: after an undone delete or rename,
        // StringItem1 has to be listed again.
        QVERIFY(m_form->chooserEntries().contains(QStringLiteral("StringItem1")));
        QCOMPARE(tabs->currentIndex(), commandsShown ? 1 : 0);
        QVERIFY(!action("actUndo")->isEnabled());
        QVERIFY(action("actRedo")->isEnabled());
        QCOMPARE(action("actUndo")->text(), QStringLiteral("&Undo"));
        QCOMPARE(action("actRedo")->text(), QStringLiteral("&Redo ") + step);
        QCOMPARE(action("actRedo")->toolTip(), QStringLiteral("Redo ") + step);

        // Selects an item and goes back to the first tab, so that what undo left selected or in
        // front does not carry over into the checks on redo.
        m_form->choose(QStringLiteral("TextField1"));
        tabs->setCurrentIndex(0);
        trigger("actRedo");
        QCOMPARE(lines(), after);
        QCOMPARE(m_form->chooser().currentText(), selectedAfterRedo);
        QCOMPARE(tabs->currentIndex(), commandsShown ? 1 : 0);
        QVERIFY(action("actUndo")->isEnabled());
        QVERIFY(!action("actRedo")->isEnabled());
        QCOMPARE(action("actUndo")->text(), QStringLiteral("&Undo ") + step);
    }

    // Pressing and choosing items changes the selection but not the form, so it must leave neither
    // a step to undo nor a modified mark.
    void selectionsAndRefusedEditsAreNoSteps()
    {
        m_form->pressOnItem(0);
        m_form->pressOnItem(1);
        m_form->choose(QStringLiteral("Survey"));
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("Name"));
        editor->clear(); // refused: the name needs a value
        OpenFormWindow::pressReturn(editor);
        QVERIFY(!action("actUndo")->isEnabled());
        QVERIFY(!document().isModified());
    }

    // Undo gives back the names the user gave, and the order of items of one type.
    void undoKeepsRenamesAndMoves()
    {
        m_form->pressOnItem(0);
        // The rename frees the name StringItem1, which the text item inserted next then takes. A
        // restore that numbered the items afresh would mix the two up.
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("Name"));
        editor->setText(QStringLiteral("Title"));
        OpenFormWindow::pressReturn(editor);
        m_form->pick(ControlsPalette::Text);
        m_form->pressBelowItems();
        QCOMPARE(m_form->designer().itemNames(),
                 (QStringList{QStringLiteral("Title"), QStringLiteral("TextField1"),
                              QStringLiteral("StringItem1")}));
        QWidget *preview = m_form->window->designer();
        // Drags the third item onto the first: Title, TextField1, StringItem1 becomes StringItem1,
        // Title, TextField1.
        const QPoint from = m_form->middleOf(2);
        const QPoint to = m_form->middleOf(0);
        QTest::mousePress(preview, Qt::LeftButton, {}, from);
        QTest::mouseMove(preview, to);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
        const QStringList moved{QStringLiteral("StringItem1"), QStringLiteral("Title"),
                                QStringLiteral("TextField1")};
        QCOMPARE(m_form->designer().itemNames(), moved);
        m_form->choose(QStringLiteral("Survey"));
        editor = m_form->openEditor<QLineEdit>(QStringLiteral("TickerText"));
        editor->setText(QStringLiteral("Other news"));
        OpenFormWindow::pressReturn(editor);

        // The newest step is the ticker text, so the moved order has to survive this undo.
        trigger("actUndo");
        QCOMPARE(m_form->designer().itemNames(), moved);
        // These two undo the move and then the insertion. The rename is older and stays, so the
        // first item is still Title.
        trigger("actUndo");
        trigger("actUndo");
        QCOMPARE(m_form->designer().itemNames(),
                 (QStringList{QStringLiteral("Title"), QStringLiteral("TextField1")}));
    }

    void stepsAreUndoneInTurn()
    {
        const QStringList start = lines();
        m_form->pick(ControlsPalette::Gauge);
        m_form->pressBelowItems();
        // The state between the two insertions, needed to show that one undo takes back one step
        // and not both.
        const QStringList oneGauge = lines();
        m_form->pick(ControlsPalette::Image);
        m_form->pressBelowItems();
        trigger("actUndo");
        QCOMPARE(lines(), oneGauge);
        trigger("actUndo");
        QCOMPARE(lines(), start);
        // A new change after undoing drops the steps that were undone.
        m_form->pressOnItem(0);
        // Both insertions have been undone and could be redone up to here; the delete starts a new
        // line of steps in their place.
        trigger("actDelete");
        QVERIFY(!action("actRedo")->isEnabled());
    }

    void onlyTheLatestStepsAreKept()
    {
        // Makes one change more than the limit. With a limit of 3, say, the labels 0, 1, 2 and 3
        // give four steps and the oldest is dropped.
        for (int i = 0; i <= FormDocument::UndoLimit; ++i) {
            document().setFormLabel(QString::number(i));
        }
        while (action("actUndo")->isEnabled())
            trigger("actUndo");
        // The dropped step is the one from "Survey title" to "0", so undoing as far as possible
        // stops at "0" and the loaded label is out of reach.
        QCOMPARE(m_form->designer().formLabel(), QStringLiteral("0"));
    }

    void savingMarksTheCleanState()
    {
        QTemporaryDir dir;
        // Gives the form a file to be saved to. Setting the path alone must not count as a change.
        document().setFilePath(dir.filePath(QStringLiteral("Survey.form")));
        QVERIFY(!document().isModified());
        m_form->pressOnItem(0);
        trigger("actDelete");
        QVERIFY(document().isModified());
        QVERIFY(m_form->window->forms().save());
        QVERIFY(!document().isModified());
        // Saving keeps the history but moves the clean point. Going back past it makes the form
        // differ from its file, so it is modified again until redo returns to the saved state.
        trigger("actUndo");
        QVERIFY(document().isModified());
        trigger("actRedo");
        QVERIFY(!document().isModified());
        // The temporary folder goes when this test returns, while the window lives on until
        // cleanup, so the document must not keep a path into it.
        document().setFilePath(QString());
    }

    void openingAnotherFormClearsTheHistory()
    {
        m_form->pressOnItem(0);
        trigger("actDelete");
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Other.form")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file needs the header line ahead of the form's own line. It is written by hand so
        // that opening it owes nothing to the document under test.
        file.write((FormFile::HeaderLine + QStringLiteral("\nRIZEZirorezObject#Type:Form#Name:Other#Label:#"
                                                          "FormTickerText:#\n"))
                       .toUtf8());
        // Closing flushes the buffered text to disk before the form is loaded from it.
        file.close();
        QVERIFY(m_form->window->forms().loadForm(file.fileName()));
        QCOMPARE(m_form->designer().formName(), QStringLiteral("Other"));
        QVERIFY(!action("actUndo")->isEnabled());
        QVERIFY(!document().isModified());
        const QStringList opened = lines();
        // Beyond the disabled state, triggering the action must also leave the newly opened form
        // as it is.
        trigger("actUndo");
        QCOMPARE(lines(), opened);
    }

    // The closed project's form must not come back into the next project.
    void closingTheProjectClearsTheHistory()
    {
        m_form->pressOnItem(0);
        trigger("actDelete");
        // Closing asks first, so the answer is queued before the trigger.
        m_form->dialogs.questionAnswers.enqueue(true);
        trigger("actCloseProject");
        QCOMPARE(m_form->designer().itemCount(), 0);
        // Undo is disabled without a project in any case. Setting the open status again shows that
        // the history itself is empty.
        m_form->window->setStatus(MainWindow::ProjectOpen); // a project without forms is opened
        QVERIFY(!action("actUndo")->isEnabled());
        const QStringList empty = lines();
        // Calls the document directly, past the action and its enabled state, to make sure that no
        // old step is left to bring back the deleted item.
        document().undo();
        QCOMPARE(lines(), empty);
    }

    void actionsLeadTheEditMenuAndFollowTheProject()
    {
        QMenu *edit = m_form->window->findChild<QMenu *>(QStringLiteral("menuEdit"));
        // The texts carry no step name because the form has just been loaded and the history is
        // empty.
        QCOMPARE(edit->actions().at(0)->text(), QStringLiteral("&Undo"));
        QCOMPARE(edit->actions().at(1)->text(), QStringLiteral("&Redo"));
        // The platform's other keys for them follow (tst_windowconventions).
        QCOMPARE(action("actUndo")->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(action("actRedo")->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+Y")));
        QVERIFY(action("actRedo")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
        m_form->pressOnItem(0);
        trigger("actDelete");
        // Only the status changes here, not the form. Undo is blocked while there is no project,
        // but unlike closing the project this keeps the history.
        m_form->window->setStatus(MainWindow::NoProject);
        QVERIFY(!action("actUndo")->isEnabled());
        const QStringList withoutProject = lines();
        // The document must refuse as well, since code can call undo without going through the
        // disabled action.
        document().undo();
        QCOMPARE(lines(), withoutProject);
        m_form->window->setStatus(MainWindow::ProjectOpen);
        // The delete made above can be undone again, which shows that the steps were held back and
        // not dropped.
        QVERIFY(action("actUndo")->isEnabled());
    }
};

QTEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
