/*
 * Checks the form document's undo history, change signals, pasting and saved state, mostly by
 * comparing the text lines its model gives before and after an edit. Edits are held as functions
 * on a document, so one test body can apply many kinds of them. A typical test makes the document
 * editable, loads the same small form, selects something, edits, and then undoes or counts
 * signals. The order matters: property edits go to the current selection, and signal spies are
 * made after the set-up so that they count only what follows.
 */
#include "designer/document/FormDocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Edit = std::function<void(FormDocument &)>;

// The starting form of most tests: two items, a form line with an empty ticker, and one command,
// Back. The tests rely on the names, on the labels first, second and Survey, and on the order of
// the items.
const QStringList TwoStringItems = {
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:first#Text:one#"),
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem2#Label:second#Text:two#"),
    QStringLiteral("RIZEZirorezObject#Type:Form#Name:Survey#Label:Survey#FormTickerText:#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Back#Priority:1#CType:BACK#"),
};

// The selection comes first because setSelectedProperty acts on the selected item. The item stays
// selected under its new name, which the next edit in a sequence may use.
void rename(FormDocument &document, const QString &from, const QString &to)
{
    document.selectItem(from);
    document.setSelectedProperty(QStringLiteral("Name"), to);
}

} // namespace

// Lets an Edit travel through the test data columns, which store their values by metatype. It
// stands outside the unnamed namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(Edit)

class TestFormDocument : public QObject {
    Q_OBJECT

private slots:
    // Undoing gives back the form as it stood, names included: forms are not
    // read again, which would name every item afresh.
    void undoKeepsTheNamesItRecorded_data()
    {
        QTest::addColumn<Edit>("before");
        QTest::addColumn<Edit>("undone");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("rename, then an insertion undone") << Edit([](FormDocument &d) {
            rename(d, QStringLiteral("StringItem1"), QStringLiteral("Title"));
        }) << Edit([](FormDocument &d) {
            d.insertItem(QStringLiteral("Gauge"));
        }) << QStringList{QStringLiteral("Title"), QStringLiteral("StringItem2")};
        // The move puts StringItem2 first. Naming the items afresh in their order would give
        // StringItem1 and StringItem2 again, so the reversed names show that undo kept them.
        QTest::newRow("drag of one type, then a label undone")
            << Edit([](FormDocument &d) { d.moveItem(1, 0); }) << Edit([](FormDocument &d) {
                   d.selectItem(QStringLiteral("StringItem1"));
                   d.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("changed"));
               })
            << QStringList{QStringLiteral("StringItem2"), QStringLiteral("StringItem1")};
        QTest::newRow("rename, then a command undone") << Edit([](FormDocument &d) {
            rename(d, QStringLiteral("StringItem2"), QStringLiteral("Footer"));
        }) << Edit([](FormDocument &d) {
            // An empty name selects the form, to which the commands belong.
            d.selectItem(QString());
            d.removeCommand(1); // Back
        }) << QStringList{QStringLiteral("StringItem1"), QStringLiteral("Footer")};
    }

    void undoKeepsTheNamesItRecorded()
    {
        QFETCH(Edit, before);
        QFETCH(Edit, undone);
        QFETCH(QStringList, names);
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        before(document);
        // Taken after the first edit, so undo has to return to this state and not to the form as
        // loaded.
        const QStringList recorded = document.model().lines();
        undone(document);
        // If the second edit changed nothing, undo would take back the first one and the
        // comparison below would mean little.
        QVERIFY(document.model().lines() != recorded);
        document.undo();
        QCOMPARE(document.model().itemNames(), names);
        QCOMPARE(document.model().lines(), recorded);
    }

    // Every kind of edit in turn, undone back to the start and redone to the
    // end: each step gives back exactly the lines it recorded.
    void everyEditUndoesAndRedoesExactly()
    {
        // The order is part of the test, since later edits build on earlier ones: TextField1
        // exists only after the insertion, and the listener property goes to the item just
        // renamed.
        const std::vector<Edit> edits = {
            [](FormDocument &d) { d.insertItem(QStringLiteral("TextField")); },
            [](FormDocument &d) { rename(d, QStringLiteral("TextField1"), QStringLiteral("Email")); },
            [](FormDocument &d) {
                d.setSelectedProperty(QStringLiteral("ItemStateListener"), QStringLiteral("true"));
            },
            [](FormDocument &d) { d.moveItem(2, 0); },
            [](FormDocument &d) {
                d.paste(QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:g#Label:Level#InitValue:5#"));
            },
            [](FormDocument &d) {
                d.selectItem(QStringLiteral("StringItem1"));
                d.deleteSelected();
            },
            [](FormDocument &d) { d.setFormName(QStringLiteral("Main")); },
            [](FormDocument &d) { d.setTickerText(QStringLiteral("News")); },
            [](FormDocument &d) {
                d.addCommand({QStringLiteral("OK"), QStringLiteral("2"), QStringLiteral("OK")});
            },
            [](FormDocument &d) {
                d.replaceCommand(1, {QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("EXIT")});
            },
            [](FormDocument &d) {
                d.paste(QStringLiteral("RIZEZirorezObject#Type:Form#Name:Pasted#Label:P#FormTickerText:t#"));
            },
        };
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        // states.at(i) holds the lines after i edits, with the loaded form at index 0.
        QList<QStringList> states{document.model().lines()};
        for (const Edit &edit : edits) {
            edit(document);
            // An edit without effect would add no step and put the states out of line with the
            // history.
            QVERIFY(document.model().lines() != states.last());
            states.append(document.model().lines());
        }
        // The 11 edits must make 11 steps: selecting an item, as the rename and the deletion do
        // first, does not count as one.
        QCOMPARE(document.undoCount(), int(edits.size()));
        // Begins one before the last state, which is the current one. The index is signed, so it
        // can pass below 0 and end the loop.
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            document.undo();
            QCOMPARE(document.model().lines(), states.at(i));
        }
        // Nothing is left once the loaded form is back, so loading is not itself a step that can
        // be undone.
        QVERIFY(!document.canUndo());
        for (qsizetype i = 1; i < states.size(); ++i) {
            document.redo();
            QCOMPARE(document.model().lines(), states.at(i));
        }
        QVERIFY(!document.canRedo());
    }

    // Each step holds what it changed, and the history as a whole stays
    // within its memory budget: the oldest steps go, the newest always stays.
    void historyIsBoundedByMemory()
    {
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        document.selectItem(QStringLiteral("StringItem1"));
        // The length in characters of a text that fills an eighth of the budget in bytes, since
        // the limit is divided by 8 and then by the size of a QChar.
        const qsizetype bigLabel = FormDocument::UndoByteLimit / 8 / qsizetype(sizeof(QChar));
        const int edits = 12;
        // Labels of a, b, c and so on up to l, each different from the last so that each is a real
        // change. Twelve eighths are one and a half budgets, so some steps have to go.
        for (int i = 0; i < edits; ++i)
            document.setSelectedProperty(QStringLiteral("Label"), QString(bigLabel, QChar(u'a' + i)));
        QVERIFY(document.undoCount() < edits);
        QVERIFY(document.undoCount() >= 2);
        QVERIFY(document.undoBytes() <= FormDocument::UndoByteLimit);
        while (document.canUndo())
            document.undo();
        // The step that replaced the label first was among those dropped, so undoing as far as
        // possible cannot bring it back.
        QVERIFY(document.model().items().at(0).label != QStringLiteral("first"));

        // A small edit costs little, however large the rest of the form.
        document.redo();
        // The form now carries a label an eighth of the budget long. The ticker step must not hold
        // a copy of it, so the history may grow by less than 4096 bytes.
        const qsizetype before = document.undoBytes();
        document.setTickerText(QStringLiteral("small"));
        QVERIFY(document.undoBytes() - before < 4096);

        // One edit over the budget is still kept.
        document.setFormLabel(QString(FormDocument::UndoByteLimit, QLatin1Char('x')));
        // The label has as many characters as the budget has bytes, so at two bytes each it takes
        // twice the budget. The older steps are dropped to make room, but this one stays and can
        // be undone.
        QCOMPARE(document.undoCount(), 1);
        document.undo();
        QCOMPARE(document.model().formLabel(), QStringLiteral("Survey"));
    }

    void onlyTheLatestStepsAreKept()
    {
        FormDocument document;
        document.setEditable(true);
        // Runs one time more than the limit, because it counts from 0 up to and including
        // UndoLimit. Each number differs from the one before, so each makes a step.
        for (int i = 0; i <= FormDocument::UndoLimit; ++i)
            document.setFormLabel(QString::number(i));
        QCOMPARE(document.undoCount(), FormDocument::UndoLimit);
        while (document.canUndo())
            document.undo();
        // The dropped step is the one that set the label to 0, so 0 is the earliest label that can
        // still be reached.
        QCOMPARE(document.model().formLabel(), QStringLiteral("0"));
    }

    // The views follow the document by its signals alone.
    void editsAnnounceWhatTheyChanged_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("items");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("selection");
        // The three flags stand for the items, form and selection signals. Inserting also moves
        // the selection, to the new item.
        QTest::newRow("insert") << Edit([](FormDocument &d) { d.insertItem(QStringLiteral("Gauge")); })
                                << true << false << true;
        QTest::newRow("property") << Edit([](FormDocument &d) {
            d.setSelectedProperty(QStringLiteral("Text"), QStringLiteral("new"));
        }) << true << false << false;
        // The selected item changes place but remains selected, so no selection signal is due.
        QTest::newRow("move") << Edit([](FormDocument &d) { d.moveItem(0, 1); }) << true << false << false;
        QTest::newRow("delete") << Edit([](FormDocument &d) { d.deleteSelected(); }) << true << false << true;
        QTest::newRow("ticker") << Edit([](FormDocument &d) { d.setTickerText(QStringLiteral("t")); })
                                << false << true << false;
        // Two signals are expected: selecting the form gives the selection one, adding the command
        // the form one.
        QTest::newRow("command") << Edit([](FormDocument &d) {
            d.selectItem(QString()); // commands belong to the form
            d.addCommand({QStringLiteral("OK"), QStringLiteral("1"), QStringLiteral("OK")});
        }) << false << true << true;
        QTest::newRow("select") << Edit([](FormDocument &d) { d.selectAt(0, -100); }) << false << false
                                << true;
        // StringItem2 is selected and its label is second already, so neither a signal nor an undo
        // step may result.
        QTest::newRow("unchanged value") << Edit([](FormDocument &d) {
            d.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("second"));
        }) << false << false << false;
    }

    void editsAnnounceWhatTheyChanged()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, items);
        QFETCH(bool, form);
        QFETCH(bool, selection);
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        document.selectItem(QStringLiteral("StringItem2"));
        // Made after loading and selecting, so that the counts cover the edit alone.
        QSignalSpy itemsChanged(&document, &FormDocument::itemsChanged);
        QSignalSpy formChanged(&document, &FormDocument::formPropertiesChanged);
        QSignalSpy selectionChanged(&document, &FormDocument::selectionChanged);
        const int steps = document.undoCount();
        edit(document);
        // The flag as a number is the exact count: one signal if true, none if false, so a
        // repeated signal fails too.
        QCOMPARE(itemsChanged.size(), int(items));
        QCOMPARE(formChanged.size(), int(form));
        QCOMPARE(selectionChanged.size(), int(selection));
        // A change to the items or the form adds one step; a change of selection alone adds none.
        QCOMPARE(document.undoCount() - steps, int(items || form));
    }

    // A paste selects what its line gives, the pasted item or else the form,
    // and says so: the views show that selection and the edits that follow
    // go to it.
    void pasteSelectsWhatItsLineGives_data()
    {
        QTest::addColumn<QString>("selectedBefore"); // empty for the form
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("selectedAfter");
        const QString gauge = QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:Level#Label:L#");
        const QString form =
            QStringLiteral("RIZEZirorezObject#Type:Form#Name:Pasted#Label:P#FormTickerText:#");
        const QString command =
            QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Go#Priority:1#CType:OK#");
        QTest::newRow("item, form selected") << QString() << gauge << QStringLiteral("Level");
        QTest::newRow("item, item selected")
            << QStringLiteral("StringItem1") << gauge << QStringLiteral("Level");
        QTest::newRow("form line, item selected") << QStringLiteral("StringItem1") << form << QString();
        QTest::newRow("command line, item selected") << QStringLiteral("StringItem1") << command << QString();
        // Text that is no form line leaves the selection where it was.
        QTest::newRow("plain text, item selected")
            << QStringLiteral("StringItem1") << QStringLiteral("hello") << QStringLiteral("StringItem1");
    }

    void pasteSelectsWhatItsLineGives()
    {
        QFETCH(QString, selectedBefore);
        QFETCH(QString, line);
        QFETCH(QString, selectedAfter);
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        document.selectItem(selectedBefore);
        QSignalSpy selectionChanged(&document, &FormDocument::selectionChanged);
        document.paste(line);
        // One signal is due even where the selection stays the same, as for plain text.
        QCOMPARE(selectionChanged.size(), 1);
        // An empty selectedAfter stands for the form, whose selection also shows as an empty
        // selected name.
        QCOMPARE(document.model().isFormSelected(), selectedAfter.isEmpty());
        QCOMPARE(document.model().selectedName(), selectedAfter);

        // An edit goes to the selection the views show.
        if (selectedAfter.isEmpty()) {
            document.addCommand({QStringLiteral("Added"), QStringLiteral("2"), QStringLiteral("OK")});
            QVERIFY(document.model().commandCaptions().contains(QStringLiteral("Added")));
        } else {
            document.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("edited"));
            QCOMPARE(document.model().selectedItem()->label, QStringLiteral("edited"));
        }
    }

    // Modified means: different from the file as last opened or saved.
    void modifiedFollowsTheSavedState()
    {
        QTemporaryDir dir;
        FormDocument document;
        document.setEditable(true);
        document.loadLines(TwoStringItems);
        document.setFilePath(dir.filePath(QStringLiteral("Survey.form")));
        // Made after the form is loaded and given its path, so those steps are not in the count
        // checked below.
        QSignalSpy modified(&document, &FormDocument::modifiedChanged);
        QVERIFY(!document.isModified());
        document.setTickerText(QStringLiteral("one"));
        QVERIFY(document.isModified());
        document.undo();
        QVERIFY(!document.isModified());
        document.redo();
        QString error;
        QVERIFY2(document.save(error), qPrintable(error));
        QVERIFY(!document.isModified());
        document.undo();
        QVERIFY(document.isModified());
        // The five changes are: edit to true, undo to false, redo to true, save to false, and undo
        // to true.
        QCOMPARE(modified.size(), 5);
        QCOMPARE(modified.last().at(0).toBool(), true);

        // A new edit after undoing puts the saved state out of reach.
        document.setTickerText(QStringLiteral("two"));
        document.undo();
        // The saved ticker was one. Setting two discarded the redo step that led back to it, so
        // this undo reaches the empty ticker, which still differs from the file.
        QVERIFY(document.isModified());

        FormDocument reread;
        QVERIFY(reread.load(document.filePath(), error));
        QCOMPARE(reread.model().tickerText(), QStringLiteral("one"));
        // A freshly read file counts as unmodified and starts with an empty history.
        QVERIFY(!reread.isModified() && !reread.canUndo());
    }

    void undoNeedsAnEditableForm()
    {
        FormDocument document;
        document.setEditable(true);
        document.setFormLabel(QStringLiteral("edited"));
        QSignalSpy undoState(&document, &FormDocument::undoStateChanged);
        document.setEditable(false);
        // Turning editing off takes undo away, and the views must hear of it once, although the
        // form itself has not changed.
        QCOMPARE(undoState.size(), 1);
        QVERIFY(!document.canUndo());
        // Called although canUndo is false: it must leave the label as it is.
        document.undo();
        QCOMPARE(document.model().formLabel(), QStringLiteral("edited"));
    }
};

QTEST_MAIN(TestFormDocument)
#include "tst_formdocument.moc"
