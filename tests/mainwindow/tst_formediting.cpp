/*
 * Drives a real main window through presses, palette picks and actions, and checks that the
 * designer, property rows, chooser, command list and clipboard agree afterwards. Before each test
 * or data row a new window gets a form of six items, one form line and one Exit command, and the
 * clipboard gets a marker text. Tests address items by their index in EveryItem, 0 for StringItem1
 * to 5 for ImageItem1, so its order matters. Many checks first select something else, so that the
 * expected selection cannot be a leftover.
 */
#include "designer/model/FormFile.h"
#include "mainwindow/PhoneFrame.h"
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandsPage.h"

#include "designer/model/FormFile.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTreeWidget>

#include <functional>

namespace {

// The item lines of a form with one item of every type, as the writer gives them.
const QStringList EveryItem = {
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:Hello#Text:World#"),
    QStringLiteral("RIZEZirorezObject#Type:TextField#Name:TextField1#Label:Name#Text:Ann#Constraints:ANY#"
                   "MaxSize:20#ItemStateListener:true#"),
    QStringLiteral("RIZEZirorezObject#Type:DateField#Name:DateField1#Label:When#TimeZone:UTC#Mode:DATE#"
                   "ItemStateListener:false#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:ChoiceGroup#Name:ChoiceGroup1#Label:Pick#ItemList:A,B#ImageList:a.png#"
        "ChoiceType:MULTIPLE#ItemStateListener:true#"),
    QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:Gauge1#Label:Level#InitValue:5#MaxValue:10#"
                   "Interactive:False#ItemStateListener:false#"),
    QStringLiteral("RIZEZirorezObject#Type:ImageItem#Name:ImageItem1#Label:Logo#Image:logo.png#"
                   "Layout:LAYOUT_RIGHT#AlternText:Our logo#"),
};

const QString FormLine = QStringLiteral("RIZEZirorezObject#Type:Form#Name:Main#Label:Main#FormTickerText:#");
const QString CommandLine =
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Exit#Priority:1#CType:Exit#");

using Leave = std::function<void(OpenFormWindow &)>;

} // namespace

// Lets the functions be stored in a test data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)

class TestFormEditing : public QObject {
    Q_OBJECT

    TemporarySettings m_settings; // the windows remember the form last open
    // Declared after the settings, so it is destroyed before them if it still exists at the end.
    std::unique_ptr<OpenFormWindow> m_form;

    // Finds the action by its object name and runs it as the menu would. The name must exist,
    // because the result is used without a check.
    void trigger(const char *action) const
    {
        m_form->window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }
    QStringList itemNames() const { return m_form->designer().itemNames(); }
    // Insert and paste append, so this is the item they have just added. The form must hold at
    // least one item.
    const FormItem &lastItem() const
    {
        return m_form->designer().items().at(m_form->designer().itemCount() - 1);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private slots:
    void init()
    {
        m_form = std::make_unique<OpenFormWindow>();
        // The shared list is copied before the form and command lines are added, so the constant
        // stays as it is.
        m_form->load(QStringList(EveryItem) << FormLine << CommandLine);
        // A known text lets a test tell "nothing was copied" from "an empty text was copied".
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    }
    void cleanup() { m_form.reset(); }

    void pressWithAnItemToolAppends_data()
    {
        // The palette entry travels as an int and is cast back in the test. The names end in 2
        // because the loaded form already has number 1 of each type.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("Text") << int(ControlsPalette::Text) << QStringLiteral("StringItem2");
        QTest::newRow("Edit") << int(ControlsPalette::Edit) << QStringLiteral("TextField2");
        QTest::newRow("Date/Time") << int(ControlsPalette::DateTime) << QStringLiteral("DateField2");
        QTest::newRow("Listbox") << int(ControlsPalette::Listbox) << QStringLiteral("ChoiceGroup2");
        QTest::newRow("Gauge") << int(ControlsPalette::Gauge) << QStringLiteral("Gauge2");
        QTest::newRow("Image") << int(ControlsPalette::Image) << QStringLiteral("ImageItem2");
    }

    // Wherever the press is, even on the first item, the new item goes last.
    void pressWithAnItemToolAppends()
    {
        QFETCH(int, entry);
        QFETCH(QString, name);
        m_form->pick(ControlsPalette::Entry(entry));
        // Item 0 is selected by such a press when the pointer is picked; with an item tool it must
        // stay unselected, which is checked below.
        m_form->pressOnItem(0);
        QCOMPARE(itemNames().size(), EveryItem.size() + 1);
        QCOMPARE(itemNames().last(), name);
        QCOMPARE(m_form->designer().items().at(0).selected, false);
        QVERIFY(lastItem().selected);
        QVERIFY(!m_form->designer().isFormSelected());
        QCOMPARE(m_form->rows().at(0), QStringLiteral("Name=") + name);
        QCOMPARE(m_form->chooser().currentText(), name);
        QStringList entries = m_form->chooserEntries();
        // The chooser lists the form beside the items: six items, the new one and the form make
        // eight entries.
        QCOMPARE(entries.size(), EveryItem.size() + 2);
        // The new name must stand in sorted position, right after a smaller one: Gauge2 comes
        // after Gauge1. The index is tested first so that the entry before it exists.
        QVERIFY(entries.indexOf(name) > 0 && entries.at(entries.indexOf(name) - 1) < name);

        // The palette is back on the pointer: the next press selects.
        QCOMPARE(m_form->pickedEntry(), int(ControlsPalette::Pointer));
        m_form->pressOnItem(2);
        QCOMPARE(itemNames().size(), EveryItem.size() + 1);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("DateField1"));
    }

    void pressWithThePointerSelects()
    {
        m_form->pick(ControlsPalette::Pointer);
        m_form->pressOnItem(4);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Gauge1"));
        QCOMPARE(m_form->rows().at(0), QStringLiteral("Name=Gauge1"));

        // Exactly on an item's top: nothing is hit and the form is selected.
        m_form->pressAt(m_form->designer().items().at(4).top);
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->rows(), (QStringList{QStringLiteral("Name=Main"), QStringLiteral("Label=Main"),
                                              QStringLiteral("TickerText=")}));
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Main"));
        // The command list is filled for the form, which has the single command Exit.
        QCOMPARE(m_form->properties().commandsPage()->commandsList()->topLevelItemCount(), 1);

        // An item is selected again first, so that the form selection below is the result of the
        // second press.
        m_form->pressOnItem(4);
        m_form->pressBelowItems();
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Main"));
        QCOMPARE(itemNames().size(), EveryItem.size());
    }

    void pressOnTheScreenBesideTheDesigner_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the Phone caption") << QStringLiteral("left soft key");
        QTest::newRow("the Options caption") << QStringLiteral("right soft key");
        QTest::newRow("beside the items") << QStringLiteral("beside");
    }

    // The soft-key strip below the designer and the column beside it are the
    // screen beside every item: the pointer selects the form there, an item
    // tool inserts.
    void pressOnTheScreenBesideTheDesigner()
    {
        QFETCH(QString, where);
        auto *frame = m_form->window->findChild<PhoneFrame *>();
        const QRect strip = frame->softKeyStrip();
        QWidget *target = frame;
        // The point is relative to the target widget, here the frame; both soft-key cases stay ten
        // pixels inside the ends of the strip.
        QPoint at(strip.left() + 10, strip.center().y());
        if (where == QLatin1String("right soft key")) {
            at = QPoint(strip.right() - 10, strip.center().y());
        } else if (where == QLatin1String("beside")) {
            target = frame->findChild<QScrollArea *>(QStringLiteral("screenArea"))->viewport();
            // The point used next is the last pixel column of the viewport. It lies beside the
            // designer only while the viewport is the wider of the two.
            QVERIFY(target->width() > m_form->window->designer()->width());
            at = QPoint(target->width() - 1, m_form->middleOf(1).y());
        }
        // Selecting an item first makes the change to the form visible.
        m_form->pressOnItem(1);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("TextField1"));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Main"));
        QCOMPARE(m_form->rows().at(0), QStringLiteral("Name=Main"));

        m_form->pick(ControlsPalette::Gauge);
        // The same point now inserts, which shows that the press is treated as one on the designer
        // and not merely as a way to clear the selection.
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(itemNames().size(), EveryItem.size() + 1);
        QCOMPARE(itemNames().last(), QStringLiteral("Gauge2"));
        QVERIFY(lastItem().selected);
    }

    // The press of the opening sequence: unpainted items cannot be hit.
    void pressAtTheTopAfterOpening()
    {
        // The lines go straight into the document and the press follows at once, with no repaint
        // between them. This form has no command line, so the command list must end up empty.
        m_form->document().loadLines(EveryItem + QStringList{FormLine});
        m_form->window->pressOnPreview(m_form->window->designer(), Qt::LeftButton, Qt::NoModifier, 0, 0);
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Main"));
        QCOMPARE(m_form->properties().commandsPage()->commandsList()->topLevelItemCount(), 0);
    }

    void pressWithoutProjectIsRefused()
    {
        m_form->pressOnItem(1);
        const QStringList rows = m_form->rows();
        // The status is changed after an item was selected, so the test can check that the refused
        // presses leave that selection and its rows alone.
        m_form->window->setStatus(MainWindow::NoProject);
        m_form->pick(ControlsPalette::Gauge);
        m_form->pressOnItem(0);
        m_form->pressAt(3);
        // A recorded dialog is its kind, title and text joined by bars. Picking the tool shows
        // none; the two presses show one each.
        const QString refused = QStringLiteral("information|Information|No active project.");
        QCOMPARE(m_form->dialogs.shown, (QStringList{refused, refused}));
        QCOMPARE(itemNames().size(), EveryItem.size());
        // A refused press does not use up the tool, unlike a successful insert, which puts the
        // palette back on the pointer.
        QCOMPARE(m_form->pickedEntry(), int(ControlsPalette::Gauge));
        QCOMPARE(m_form->rows(), rows);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("TextField1"));
    }

    // A value typed into the grid and not yet committed (the editor still has
    // the focus) is stored before anything saves the form or changes its selection.
    void aValueStillBeingTypedIsKept_data()
    {
        // Each row holds a way to leave the editor and whether that way also writes the form to
        // its file.
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save") << Leave([](OpenFormWindow &form) {
            form.window->findChild<QAction *>(QStringLiteral("actSave"))->trigger();
        }) << true;
        QTest::newRow("quit") << Leave([](OpenFormWindow &form) {
            // The answer is queued before the window closes, because the question is asked while
            // close is running.
            form.dialogs.questionAnswers.enqueue(true);
            form.window->close();
        }) << true;
        QTest::newRow("press on another item")
            << Leave([](OpenFormWindow &form) { form.pressOnItem(0); }) << false;
        QTest::newRow("another item chosen")
            << Leave([](OpenFormWindow &form) { form.choose(QStringLiteral("Gauge1")); }) << false;
        QTest::newRow("insert") << Leave([](OpenFormWindow &form) {
            form.pick(ControlsPalette::Gauge);
            form.pressAt(1);
        }) << false;
    }

    void aValueStillBeingTypedIsKept()
    {
        QFETCH(Leave, leave);
        QFETCH(bool, written);
        m_form->pressOnItem(1);
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("Label"));
        QVERIFY(editor);
        // The text is typed without Enter and the focus stays in the editor, so the model still
        // holds the old label when the leave step starts.
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Typed"));
        QCOMPARE(m_form->designer().items().at(1).label, QStringLiteral("Name")); // not yet committed

        leave(*m_form);
        // Index 1 still means the same item after every way of leaving, since an insert adds at
        // the end.
        QCOMPARE(m_form->designer().items().at(1).label, QStringLiteral("Typed"));
        if (written) {
            FormModel saved;
            QString error;
            // The file is read back into a separate model, so the check does not depend on what
            // the window holds in memory.
            QVERIFY2(FormFile::load(saved, m_form->document().filePath(), error), qPrintable(error));
            QCOMPARE(saved.items().at(1).label, QStringLiteral("Typed"));
        }
    }

    void copyPlacesTheItemLine_data()
    {
        QTest::addColumn<int>("item");
        // The second field of the line names the row, for example "Type:Gauge".
        for (int i = 0; i < EveryItem.size(); ++i)
            QTest::newRow(qPrintable(EveryItem.at(i).section(QLatin1Char('#'), 1, 1))) << i;
    }

    void copyPlacesTheItemLine()
    {
        QFETCH(int, item);
        m_form->pressOnItem(item);
        trigger("actCopy");
        // The copied line must equal the loaded one character for character, so loading and
        // writing an item may not change its fields or their order.
        QCOMPARE(clipboard(), EveryItem.at(item));
    }

    void copyOfTheFormPlacesNothing()
    {
        m_form->pressBelowItems();
        trigger("actCopy");
        // With the form selected, cut must neither fill the clipboard nor remove an item, so both
        // actions are tried before the checks.
        trigger("actCut");
        QCOMPARE(clipboard(), QStringLiteral("untouched"));
        QCOMPARE(itemNames().size(), EveryItem.size());
    }

    void pasteTwiceAndIntoAnotherForm()
    {
        m_form->pressOnItem(4);
        trigger("actCopy");
        trigger("actPaste");
        trigger("actPaste");
        // Gauge1 is taken, so the two pastes get the next numbers. The names after the first six
        // are the pasted ones.
        QCOMPARE(itemNames().mid(EveryItem.size()),
                 (QStringList{QStringLiteral("Gauge2"), QStringLiteral("Gauge3")}));
        QCOMPARE(lastItem().label, QStringLiteral("Level"));
        QVERIFY(lastItem().selected);
        QVERIFY(!m_form->designer().items().at(4).selected);
        // The views describe the pasted item, which the sheet's edits now change.
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Gauge3"));
        QCOMPARE(m_form->chooserEntries().size(), EveryItem.size() + 3);
        QVERIFY(m_form->rows().contains(QStringLiteral("Name=Gauge3")));

        // The clipboard outlives the change of form. The new form has no Gauge1, so the pasted
        // item keeps its own name.
        m_form->load({FormLine});
        trigger("actPaste");
        QCOMPARE(itemNames(), QStringList{QStringLiteral("Gauge1")});
        QVERIFY(!m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Gauge1"));
    }

    // Whatever was selected, the views show what a paste selects, and the
    // next edit goes there.
    void viewsFollowAPaste_data()
    {
        QTest::addColumn<int>("selectedItem"); // -1 for the form
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("firstRow");
        // The last column gives the expected first row of the sheet, from which the test also
        // derives the name the chooser must show.
        QTest::newRow("item, form selected") << -1 << EveryItem.at(4) << QStringLiteral("Name=Gauge2");
        QTest::newRow("item, item selected") << 1 << EveryItem.at(4) << QStringLiteral("Name=Gauge2");
        QTest::newRow("form line, item selected")
            << 4 << QStringLiteral("RIZEZirorezObject#Type:Form#Name:Pasted#Label:P#FormTickerText:#")
            << QStringLiteral("Name=Pasted");
    }

    void viewsFollowAPaste()
    {
        QFETCH(int, selectedItem);
        QFETCH(QString, line);
        QFETCH(QString, firstRow);
        if (selectedItem < 0)
            m_form->pressBelowItems();
        else
            m_form->pressOnItem(selectedItem);
        QGuiApplication::clipboard()->setText(line);
        trigger("actPaste");
        // value gives an empty string when there are no rows, so an empty sheet fails the
        // comparison instead of stopping the program.
        QCOMPARE(m_form->rows().value(0), firstRow);
        // The text after the equals sign is the name: "Name=Gauge2" gives Gauge2.
        const QString shown = firstRow.section(QLatin1Char('='), 1);
        QCOMPARE(m_form->chooser().currentText(), shown);

        // An edit on the sheet goes to what it shows; a command added next is kept.
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Label"), QString(),
                                                       QStringLiteral("Edited"));
        // The pasted form line ends here, the pasted items in the other branch. Checking the
        // edited label in the model shows that the sheet was bound to the pasted object and not to
        // the one selected before.
        if (m_form->designer().isFormSelected()) {
            QCOMPARE(m_form->designer().formLabel(), QStringLiteral("Edited"));
            m_form->document().addCommand(
                {QStringLiteral("Added"), QStringLiteral("1"), QStringLiteral("OK")});
            QVERIFY(m_form->properties()
                        .commandsPage()
                        ->commandsList()
                        ->findItems(QStringLiteral("Added"), Qt::MatchExactly, CommandsPage::CaptionColumn)
                        .size() == 1);
        } else {
            QCOMPARE(lastItem().label, QStringLiteral("Edited"));
            QCOMPARE(lastItem().name, shown);
        }
    }

    // A value longer than a value may be is not pasted: the form could be
    // saved but never opened again.
    void pasteOfAValueTooLongIsRefused()
    {
        // The label is one character longer than the limit, the smallest length that must be
        // refused.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:S#Label:%1#Text:x#")
                .arg(QString(FormFile::MaxValueLength + 1, QLatin1Char('L'))));
        trigger("actPaste");
        QCOMPARE(itemNames().size(), EveryItem.size());
        QCOMPARE(
            m_form->dialogs.shown,
            QStringList{QStringLiteral("information|Invalid value|Nothing was pasted: a value of the text is "
                                       "longer than 1,048,576 characters, the most a value may hold.")});
    }

    void pasteOfOtherTextsChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain text") << QStringLiteral("hello");
        // Just the first line of the text counts for a paste. Here that is the file header, so the
        // valid item line after it must not be pasted.
        QTest::newRow("a form file") << QStringLiteral("# Quorvex File - do not change.\r\n") +
                                            EveryItem.at(0);
    }

    void pasteOfOtherTextsChangesNothing()
    {
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(text);
        trigger("actPaste");
        QCOMPARE(itemNames().size(), EveryItem.size());
    }

    // Only the first line is read: a line break never reaches a value.
    void pasteReadsTheFirstLine()
    {
        QGuiApplication::clipboard()->setText(
            QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:S#Label:one#Text:x#\r\n") +
            EveryItem.at(1));
        trigger("actPaste");
        // One item more, not two: the TextField line after the line break is ignored.
        QCOMPARE(itemNames().size(), EveryItem.size() + 1);
        QCOMPARE(lastItem().type, QStringLiteral("StringItem"));
        QCOMPARE(lastItem().label, QStringLiteral("one"));

        // Here the break falls inside the label. An item is still added, which makes two pasted in
        // this test, but the part after the break must not get into its label.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:S#Label:one\ntwo#Text:x#"));
        trigger("actPaste");
        QCOMPARE(itemNames().size(), EveryItem.size() + 2);
        QVERIFY(!lastItem().label.contains(QLatin1Char('\n')));
    }

    void deleteSelectsTheForm()
    {
        m_form->pressBelowItems();
        // The form itself cannot be deleted, so this changes nothing.
        trigger("actDelete");
        QCOMPARE(itemNames().size(), EveryItem.size());

        m_form->pressOnItem(3);
        trigger("actDelete");
        QVERIFY(!itemNames().contains(QStringLiteral("ChoiceGroup1")));
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Main"));
        QVERIFY(!m_form->chooserEntries().contains(QStringLiteral("ChoiceGroup1")));
        QCOMPARE(m_form->rows().at(0), QStringLiteral("Name=Main"));
        QCOMPARE(m_form->properties().commandsPage()->commandsList()->topLevelItemCount(), 1);
        // Delete differs from cut in that it leaves the clipboard alone.
        QCOMPARE(clipboard(), QStringLiteral("untouched"));
    }

    void cutOfTheOnlyItem()
    {
        // A form with a single item shows what remains when the last one goes: no items, the form
        // selected and its name alone in the chooser.
        m_form->load({EveryItem.at(2), FormLine});
        m_form->pressOnItem(0);
        trigger("actCut");
        // The line is placed on the clipboard before the item is lost, so a cut can be undone by a
        // paste.
        QCOMPARE(clipboard(), EveryItem.at(2));
        QCOMPARE(m_form->designer().itemCount(), 0);
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->chooserEntries(), QStringList{QStringLiteral("Main")});
        QCOMPARE(m_form->rows(), (QStringList{QStringLiteral("Name=Main"), QStringLiteral("Label=Main"),
                                              QStringLiteral("TickerText=")}));
    }
};

// Windows, widgets and the clipboard need a full application object, so the variant without a GUI
// cannot be used here.
QTEST_MAIN(TestFormEditing)
#include "tst_formediting.moc"
