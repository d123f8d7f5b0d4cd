/*
 * Checks how FormModel behaves in memory, without files. The tests drive a model the way a
 * designer would: setAction chooses a tool, applyAction inserts or selects with it, and property
 * calls then act on whatever is selected. The selection is the state that ties these calls
 * together, since item properties need a selected item while command edits are ignored as long as
 * one is selected. Results are read back through copies, name lists and slot numbers; item indexes
 * start at 0, command slots at 1.
 */
#include "designer/model/FormModel.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// The action that makes applyAction look for an item at the given position. An item type inserts
// instead, and an unknown name just clears the selection.
const QString Select = QStringLiteral("Select");

// Inserts an item of `type` the way a click with that palette tool does.
void insert(FormModel &model, const QString &type)
{
    // The item goes to the end of the list even though the position given is 0, 0. It stays
    // selected, and callers count on that to set its properties right away.
    model.setAction(type);
    model.applyAction(0, 0);
}

// Gives every item a band of 20 pixels with a gap of 10, as painting would.
void layOut(FormModel &model)
{
    // Item 0 gets 10 to 30 and item 1 gets 40 to 60. Call this after the last insert, since it
    // covers only the items present at the time.
    for (int i = 0; i < model.itemCount(); ++i)
        model.setItemExtent(i, 10 + 30 * i, 30 + 30 * i);
}

} // namespace

// Makes the function type known to Qt's meta-type system, which carries table values from a _data
// slot to QFETCH. The macro specialises a template, so it has to stand at global scope, outside
// the unnamed namespace and the class.
Q_DECLARE_METATYPE(std::function<void(FormModel &)>)

class TestFormModel : public QObject {
    Q_OBJECT

private slots:
    void newModelIsAnEmptySelectedForm1()
    {
        FormModel model;
        QCOMPARE(model.formName(), QStringLiteral("Form1"));
        QCOMPARE(model.formLabel(), QStringLiteral("Form1"));
        QVERIFY(model.tickerText().isEmpty());
        QVERIFY(model.isFormSelected());
        QCOMPARE(model.itemCount(), 0);
        QCOMPARE(model.designerHeight(), 273);
        // A free slot has an empty caption, so looking up an empty string finds the first free
        // slot.
        QCOMPARE(model.indexOfCommand(QString()), 1);
    }

    void uniqueName_data()
    {
        // The answer is the base with the lowest number, from 1 up, whose exact name no item has.
        // With StringItem1 and StringItem3 present it is StringItem2, while StringItem01 or
        // stringitem1 does not block StringItem1.
        QTest::addColumn<QStringList>("insertedTypes");
        QTest::addColumn<QStringList>("renameTo"); // applied to the items in order
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        const QString S = QStringLiteral("StringItem");
        QTest::newRow("empty form") << QStringList() << QStringList() << S << QStringLiteral("StringItem1");
        QTest::newRow("gap is filled")
            << QStringList{S, S} << QStringList{QStringLiteral("StringItem1"), QStringLiteral("StringItem3")}
            << S << QStringLiteral("StringItem2");
        QTest::newRow("names are case-sensitive")
            << QStringList{S} << QStringList{QStringLiteral("stringitem1")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("leading zero is another name")
            << QStringList{S} << QStringList{QStringLiteral("StringItem01")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("a later number does not count")
            << QStringList{S} << QStringList{QStringLiteral("StringItem2")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("a rename frees its old name")
            << QStringList{S, S, S}
            << QStringList{QStringLiteral("StringItem1"), QStringLiteral("X"), QStringLiteral("StringItem3")}
            << S << QStringLiteral("StringItem2");
        QTest::newRow("other bases do not count")
            << QStringList{QStringLiteral("Gauge")} << QStringList() << S << QStringLiteral("StringItem1");
    }

    void uniqueName()
    {
        QFETCH(QStringList, insertedTypes);
        QFETCH(QStringList, renameTo);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        FormModel model;
        for (const QString &type : insertedTypes)
            insert(model, type);
        // Ask once before renaming so a remembered answer would go stale.
        model.uniqueName(base);
        for (int i = 0; i < renameTo.size(); ++i) {
            // The current name picks out item i alone, because the names are still unique at this
            // point. Some rows rename an item to the name it already has, which just keeps it.
            model.selectByName(model.copyItem(i).name);
            model.setSelectedProperty(QStringLiteral("Name"), renameTo.at(i));
        }
        QCOMPARE(model.uniqueName(base), expected);
        QCOMPARE(model.uniqueName(QStringLiteral("Form")), QStringLiteral("Form1")); // FormName never counts
    }

    void uniqueNameAfterDeletingReusesTheNumber()
    {
        FormModel model;
        for (int i = 0; i < 3; ++i)
            insert(model, QStringLiteral("Gauge"));
        // Gauge1 becomes free with the delete, so the next insert takes it instead of Gauge4. The
        // number says nothing about the position: the new item still goes last.
        model.selectByName(QStringLiteral("Gauge1"));
        model.deleteSelected();
        insert(model, QStringLiteral("Gauge"));
        QCOMPARE(model.itemNames(),
                 (QStringList{QStringLiteral("Gauge2"), QStringLiteral("Gauge3"), QStringLiteral("Gauge1")}));
    }

    void newItemDefaults_data()
    {
        // A row lists only what its type fills in. The test expects the other properties to be
        // empty, so a default that turns up on the wrong type fails too.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("fields"); // "Property=value" for every non-empty text field
        QTest::addColumn<QString>("sample");
        QTest::newRow("StringItem") << QStringLiteral("StringItem")
                                    << QStringList{QStringLiteral("Text=Text")} << QString();
        QTest::newRow("TextField") << QStringLiteral("TextField")
                                   << QStringList{QStringLiteral("Constraints=ANY")}
                                   << QStringLiteral("Text");
        QTest::newRow("DateField") << QStringLiteral("DateField")
                                   << QStringList{QStringLiteral("Mode=DATE_TIME")} << QStringLiteral("Date");
        QTest::newRow("ImageItem") << QStringLiteral("ImageItem")
                                   << QStringList{QStringLiteral("Layout=LAYOUT_DEFAULT")}
                                   << QStringLiteral("c:\\stars.png");
        QTest::newRow("Gauge") << QStringLiteral("Gauge")
                               << QStringList{QStringLiteral("InitValue=25"),
                                              QStringLiteral("Interactive=True"),
                                              QStringLiteral("MaxValue=100")}
                               << QString();
        QTest::newRow("ChoiceGroup") << QStringLiteral("ChoiceGroup")
                                     << QStringList{QStringLiteral("ItemList=Choice1,Choice2,Choice3"),
                                                    QStringLiteral("ChoiceType=EXCLUSIVE")}
                                     << QString();
    }

    void newItemDefaults()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, fields);
        QFETCH(QString, sample);
        FormModel model;
        insert(model, type);
        const QString name = type + QLatin1Char('1');
        QCOMPARE(model.selectedProperty(QStringLiteral("Name")), name);
        QCOMPARE(model.selectedProperty(QStringLiteral("Label")), name);
        QCOMPARE(model.selectedProperty(QStringLiteral("Listener")), QStringLiteral("false"));
        const QStringList textProperties{
            QStringLiteral("Text"),       QStringLiteral("Constraints"), QStringLiteral("MaxSize"),
            QStringLiteral("Mode"),       QStringLiteral("TimeZone"),    QStringLiteral("Layout"),
            QStringLiteral("AlternText"), QStringLiteral("Image"),       QStringLiteral("InitValue"),
            QStringLiteral("MaxValue"),   QStringLiteral("Interactive"), QStringLiteral("ImageList"),
            QStringLiteral("ItemList"),   QStringLiteral("ChoiceType")};
        // For each property the row is searched for an entry of that name. section with 0, 0 gives
        // the part before the first =, and with just 1 everything after it, so InitValue=25 splits
        // into InitValue and 25. Without a match, expected stays empty.
        for (const QString &property : textProperties) {
            QString expected;
            for (const QString &field : fields) {
                if (field.section(QLatin1Char('='), 0, 0) == property)
                    expected = field.section(QLatin1Char('='), 1);
            }
            QCOMPARE(model.selectedProperty(property), expected);
        }
        const FormItem copy = model.copyItem(0);
        QCOMPARE(copy.type, type);
        // The sample is compared on the copied record, as it is not among the properties checked
        // above.
        QCOMPARE(copy.sample, sample);
    }

    void insertingUnselectsOthersAndAppends()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        // The selection goes back to the first item so that the insert has to take it away from
        // there. The form flag is cleared so that an insert turning it on would be noticed.
        model.selectByName(QStringLiteral("StringItem1"));
        model.setFormSelected(false);
        insert(model, QStringLiteral("Gauge"));
        QCOMPARE(model.itemNames(), (QStringList{QStringLiteral("StringItem1"), QStringLiteral("TextField1"),
                                                 QStringLiteral("Gauge1")}));
        QCOMPARE(model.selectedItem()->name, QStringLiteral("Gauge1"));
        QVERIFY(!model.items().at(0).selected);
        QVERIFY(!model.items().at(1).selected);
        QVERIFY(!model.isFormSelected()); // applyAction never sets it back
    }

    void selectByPosition_data()
    {
        // Both edges lie outside: an item is hit only when top < y < bottom. So 41 and 59 select
        // TextField1 while 40 and 60 select nothing, and neither does 35, which falls between the
        // first band, 10 to 30, and the second.
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("selected"); // empty: nothing
        // The second item's band is 40..60 (see layOut).
        QTest::newRow("on the top edge") << 40 << QString();
        QTest::newRow("just inside the top") << 41 << QStringLiteral("TextField1");
        QTest::newRow("just inside the bottom") << 59 << QStringLiteral("TextField1");
        QTest::newRow("on the bottom edge") << 60 << QString();
        QTest::newRow("in the gap") << 35 << QString();
        QTest::newRow("first item") << 20 << QStringLiteral("StringItem1");
    }

    void selectByPosition()
    {
        QFETCH(int, y);
        QFETCH(QString, selected);
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        layOut(model);
        // The second insert left TextField1 selected, and here the form flag is set as well. A
        // miss must therefore clear the item and leave the flag on, while a hit must turn the flag
        // off.
        model.setFormSelected(true);
        model.setAction(Select);
        model.applyAction(123, y);
        const QString name = model.selectedName();
        QCOMPARE(name, selected);
        QCOMPARE(model.isFormSelected(), selected.isEmpty());
    }

    void unknownActionOnlyUnselects()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        // Edit is neither Select nor an item type. No item is added, but the selection left by the
        // insert is cleared all the same.
        model.setAction(QStringLiteral("Edit"));
        model.applyAction(0, 0);
        QCOMPARE(model.itemCount(), 1);
        QVERIFY(!model.selectedItem());
    }

    void selectByNameSelectsTheItemOrTheForm()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("Gauge"));
        model.setFormSelected(false);

        // A name that no item has selects the form instead, so callers get no failure for a
        // misspelt name.
        model.selectByName(QStringLiteral("nobody"));
        QVERIFY(model.isFormSelected());
        QVERIFY(!model.selectedItem());

        // Item and form exclude each other here: a match turns the form flag off again.
        model.selectByName(QStringLiteral("Gauge1"));
        QVERIFY(!model.isFormSelected());
        QCOMPARE(model.selectedItem()->name, QStringLiteral("Gauge1"));
    }

    void equalNamesAreSelectedTogether()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        for (int i = 0; i < 2; ++i) {
            // Each item is picked while its name is still its own: the second is called TextField1
            // when the first has already become A. The selection survives the rename, so the label
            // goes to the same item.
            model.selectByName(model.copyItem(i).name);
            model.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("A"));
            model.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("label %1").arg(i));
        }
        model.selectByName(QStringLiteral("A"));
        // With several items selected, a read gives the value of the last one, label 1 and not
        // label 0, while a write reaches them all.
        QCOMPARE(model.selectedProperty(QStringLiteral("Label")), QStringLiteral("label 1"));
        // Type is not a property that can be read this way, even with items selected.
        QCOMPARE(model.selectedProperty(QStringLiteral("Type")), QString());
        model.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("both"));
        QCOMPARE(model.copyItem(0).label, QStringLiteral("both"));
        QCOMPARE(model.copyItem(1).label, QStringLiteral("both"));
    }

    void propertiesReachTheirFields()
    {
        struct Case {
            const char *property;
            QString FormItem::*field;
        };
        // Ties each property name to its field through a member pointer, so one loop covers the
        // table. Some names differ from their fields: AlternText goes to altText, InitValue to
        // initialValue and ItemList to choices.
        const Case cases[] = {
            {"Label", &FormItem::label},
            {"Text", &FormItem::text},
            {"Constraints", &FormItem::constraints},
            {"MaxSize", &FormItem::maxSize},
            {"Mode", &FormItem::mode},
            {"TimeZone", &FormItem::timeZone},
            {"Layout", &FormItem::layout},
            {"AlternText", &FormItem::altText},
            {"Image", &FormItem::image},
            {"InitValue", &FormItem::initialValue},
            {"MaxValue", &FormItem::maxValue},
            {"Interactive", &FormItem::interactive},
            {"ImageList", &FormItem::imageList},
            {"ItemList", &FormItem::choices},
            {"ChoiceType", &FormItem::choiceType},
            {"Name", &FormItem::name},
        };
        for (const Case &c : cases) {
            // The rows all write the same text, so a fresh model is needed to keep an earlier
            // row's value from passing for this one. The text is checked in the record and through
            // selectedProperty, because setter and getter could each map a name wrongly.
            FormModel model;
            insert(model, QStringLiteral("StringItem")); // no type check: any name works on any item
            const QString property = QString::fromLatin1(c.property);
            model.setSelectedProperty(property, QStringLiteral("value"));
            QVERIFY2(model.copyItem(0).*c.field == QStringLiteral("value"), c.property);
            QVERIFY2(model.selectedProperty(property) == QStringLiteral("value"), c.property);
        }
    }

    void listenerFlagHasTwoNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("set");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("True") << QStringLiteral("True") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("1") << QStringLiteral("1") << false;
    }

    void listenerFlagHasTwoNames()
    {
        QFETCH(QString, value);
        QFETCH(bool, set);
        FormModel model;
        insert(model, QStringLiteral("TextField"));
        // The flag is turned on first, so the rows that expect false show that other text switches
        // it off and is not merely ignored.
        model.setSelectedProperty(QStringLiteral("ItemStateListener"), QStringLiteral("true"));
        model.setSelectedProperty(QStringLiteral("ItemStateListener"), value);
        QCOMPARE(model.copyItem(0).listener, set);
        QCOMPARE(model.selectedProperty(QStringLiteral("Listener")),
                 set ? QStringLiteral("true") : QStringLiteral("false"));
        // Writing goes by ItemStateListener and reading by Listener; neither name works in the
        // other direction. The rows where the flag is off show below that writing true under
        // Listener has no effect.
        QCOMPARE(model.selectedProperty(QStringLiteral("ItemStateListener")), QString());
        model.setSelectedProperty(QStringLiteral("Listener"), QStringLiteral("true")); // not a setter name
        QCOMPARE(model.copyItem(0).listener, set);
    }

    void queriesWithoutSelectionGiveNothing()
    {
        FormModel model;
        insert(model, QStringLiteral("Gauge"));
        model.unselectAll();
        QVERIFY(model.selectedName().isEmpty());
        QVERIFY(model.selectedType().isEmpty());
        QVERIFY(model.selectedProperty(QStringLiteral("Label")).isEmpty());
        // Without a selection the write is dropped, so the item keeps the label it was given on
        // insert.
        model.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("changed"));
        QCOMPARE(model.copyItem(0).label, QStringLiteral("Gauge1"));
    }

    void commandSlotsFillUpTo32()
    {
        FormModel model;
        // One command more than there are slots: the 33rd is not stored. The lookups then give 33,
        // one past the last slot, for C33 and also for an empty caption, because no free slot is
        // left to match it.
        for (int i = 1; i <= 33; ++i)
            model.addCommand(QStringLiteral("C%1").arg(i), QString::number(i), QStringLiteral("OK"));
        const QStringList captions = model.commandCaptions();
        QCOMPARE(captions.size(), 32);
        QCOMPARE(captions.last(), QStringLiteral("C32"));
        QCOMPARE(model.indexOfCommand(QStringLiteral("C33")), 33);
        QCOMPARE(model.indexOfCommand(QString()), 33);
        QCOMPARE(model.indexOfCommand(QStringLiteral("C7")), 7);
    }

    void deletingACommandMovesTheLaterOnesUp()
    {
        FormModel model;
        for (const char *caption : {"A", "B", "C"})
            model.addCommand(QString::fromLatin1(caption), QStringLiteral("1"), QStringLiteral("OK"));
        model.addCommand(QStringLiteral("B"), QStringLiteral("2"),
                         QStringLiteral("Back")); // duplicates allowed
        // Only the first match goes. A B C B becomes A C B, and priority 2 shows that the
        // surviving B is the one added last.
        model.deleteCommand(QStringLiteral("B"));
        const QStringList captions = model.commandCaptions();
        QCOMPARE(captions, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
        QCOMPARE(model.findCommand(QStringLiteral("B")).priority, QStringLiteral("2"));
        QVERIFY(model.command(4).isFree());
        QVERIFY(model.command(32).isFree());
        // An unknown caption deletes nothing, so the first free slot is still 4.
        model.deleteCommand(QStringLiteral("nobody"));
        QCOMPARE(model.indexOfCommand(QString()), 4);
    }

    void deletingTheLastSlotOfAFullTable()
    {
        FormModel model;
        for (int i = 1; i <= 32; ++i)
            model.addCommand(QStringLiteral("C%1").arg(i), QString(), QString());
        // The commands behind C1 move up by one, and a full table has no slot 33 to move into slot
        // 32. That slot must be cleared on its own, or C32 would stand in both 31 and 32.
        model.deleteCommand(QStringLiteral("C1"));
        QCOMPARE(model.command(1).caption, QStringLiteral("C2"));
        QCOMPARE(model.command(31).caption, QStringLiteral("C32"));
        QVERIFY(model.command(32).isFree());
    }

    // Moving keeps every command and shifts those between; only used slots
    // take part, and nothing moves while an item is selected.
    void moveCommandShiftsTheOnesBetween_data()
    {
        // Slots count from 1, and "to" is the slot the command ends up in. Moving 1 to 4 takes A
        // out and closes the gap before putting it back, so ABCD becomes BCDA. With four commands
        // slot 5 is free, and 0 and 33 lie outside the table.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("itemSelected");
        QTest::addColumn<QString>("order");
        QTest::newRow("down one") << 1 << 2 << false << QStringLiteral("BACD");
        QTest::newRow("up one") << 4 << 3 << false << QStringLiteral("ABDC");
        QTest::newRow("first to last") << 1 << 4 << false << QStringLiteral("BCDA");
        QTest::newRow("last to first") << 4 << 1 << false << QStringLiteral("DABC");
        QTest::newRow("to itself") << 2 << 2 << false << QStringLiteral("ABCD");
        QTest::newRow("to a free slot") << 4 << 5 << false << QStringLiteral("ABCD");
        QTest::newRow("from a free slot") << 5 << 1 << false << QStringLiteral("ABCD");
        QTest::newRow("out of range") << 0 << 33 << false << QStringLiteral("ABCD");
        QTest::newRow("item selected") << 1 << 2 << true << QStringLiteral("ABCD");
    }

    void moveCommandShiftsTheOnesBetween()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, itemSelected);
        QFETCH(QString, order);
        FormModel model;
        for (const char *caption : {"A", "B", "C", "D"})
            model.addCommand(QString::fromLatin1(caption), QStringLiteral("1"), QStringLiteral("OK"));
        if (itemSelected)
            insert(model, QStringLiteral("Gauge"));
        model.moveCommand(from, to);
        // No item has an empty name, so this selects the form. The last row needs it, because
        // commandCaptions gives an empty list while an item is selected.
        model.selectByName(QString());
        QCOMPARE(model.commandCaptions().join(QString()), order);
        QVERIFY(model.command(5).isFree());
    }

    void removeCommandTakesTheSlot()
    {
        FormModel model;
        for (const char *caption : {"A", "B", "A"})
            model.addCommand(QString::fromLatin1(caption), QStringLiteral("1"), QStringLiteral("OK"));
        // Removing goes by slot, so either of two commands with the same caption can be chosen,
        // whereas deleteCommand would take the first.
        model.removeCommand(3); // the second "A", not the first
        QCOMPARE(model.commandCaptions(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // Slots below 1 or above 32 are ignored and leave both commands in place.
        model.removeCommand(0);
        model.removeCommand(33);
        QCOMPARE(model.commandCaptions().size(), 2);
    }

    void replaceCommandTakesAUsedSlot()
    {
        FormModel model;
        model.addCommand(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("OK"));
        model.addCommand(QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Back"));
        // The new values go into the same slot, so the command in slot 2 neither moves nor
        // changes.
        model.replaceCommand(1, QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("Exit"));
        QCOMPARE(model.command(1).caption, QStringLiteral("C"));
        QCOMPARE(model.command(1).priority, QStringLiteral("3"));
        QCOMPARE(model.command(1).ctype, QStringLiteral("Exit"));
        QCOMPARE(model.command(2).caption, QStringLiteral("B"));
        // A free slot, a slot out of range and an item selected change nothing.
        model.replaceCommand(3, QStringLiteral("D"), QString(), QString());
        model.replaceCommand(0, QStringLiteral("D"), QString(), QString());
        model.replaceCommand(33, QStringLiteral("D"), QString(), QString());
        insert(model, QStringLiteral("Gauge"));
        model.replaceCommand(2, QStringLiteral("D"), QString(), QString());
        QVERIFY(model.command(3).isFree());
        // D was refused each time, so the lookup gives 33 for not found. It can be asked even
        // while the Gauge is selected.
        QCOMPARE(model.indexOfCommand(QStringLiteral("D")), 33);
    }

    // Listing and scripts stop at the first free slot: no path leaves a used
    // slot behind a free one, in a full table or not.
    void commandsStayContiguous_data()
    {
        using Change = std::function<void(FormModel &)>;
        // The edit travels in the table as a function, so each row brings its own while the test
        // body stays the same. usedAfter is the number of slots that must still be filled
        // afterwards.
        QTest::addColumn<int>("used");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("usedAfter");
        // An empty caption would turn slot 2 into a free slot among used ones, so the model
        // refuses the replacement and keeps the old command.
        const Change emptyReplacement = [](FormModel &model) {
            model.replaceCommand(2, QString(), QStringLiteral("1"), QStringLiteral("OK"));
        };
        const Change holes = [](FormModel &model) {
            // This is a copy, and the model changes only with setCommands. The container counts
            // from 0, so at(1) is slot 2 and at(5) is slot 6. The latter still has priority 7, but
            // without a caption it counts as free. Both holes are closed up, which leaves 32 - 2 =
            // 30 commands.
            FormModel::Commands commands = model.commands();
            commands.at(1) = FormCommand();
            commands.at(5) = FormCommand{QString(), QStringLiteral("7"), QString()};
            model.setCommands(commands);
        };
        QTest::newRow("empty replacement") << 3 << emptyReplacement << 3;
        QTest::newRow("empty replacement, every slot used") << 32 << emptyReplacement << 32;
        QTest::newRow("slots set with holes") << 32 << holes << 30;
    }

    void commandsStayContiguous()
    {
        using Change = std::function<void(FormModel &)>;
        QFETCH(int, used);
        QFETCH(Change, change);
        QFETCH(int, usedAfter);
        FormModel model;
        for (int i = 1; i <= used; ++i)
            model.addCommand(QStringLiteral("C%1").arg(i), QStringLiteral("0"), QStringLiteral("OK"));
        change(model);
        QCOMPARE(model.commandCaptions().size(), usedAfter);
        // The check works both ways: slots up to usedAfter must be in use and the later ones free,
        // which leaves no room for a hole.
        for (int slot = 1; slot <= FormModel::CommandSlotCount; ++slot)
            QCOMPARE(model.command(slot).isFree(), slot > usedAfter);
        // Where no command was lost, slot 2 must still hold C2, so a refused replacement has not
        // altered it. In the row with holes C2 is gone, and the check does not apply.
        if (usedAfter == used)
            QCOMPARE(model.command(2).caption, QStringLiteral("C2"));
    }

    void commandEditsNeedTheFormSelected()
    {
        FormModel model;
        model.addCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("Exit"));
        insert(model, QStringLiteral("StringItem")); // now an item is selected
        // Both edits are refused: Back does not reach the table and Exit is not deleted. The
        // caption list comes back empty although slot 1 is in use, so an empty list alone does not
        // mean that the form has no commands.
        model.addCommand(QStringLiteral("Back"), QStringLiteral("1"), QStringLiteral("Back"));
        model.deleteCommand(QStringLiteral("Exit"));
        QVERIFY(model.commandCaptions().isEmpty());
        // Looking commands up works either way.
        QCOMPARE(model.indexOfCommand(QStringLiteral("Exit")), 1);
        QCOMPARE(model.findCommand(QStringLiteral("Exit")).ctype, QStringLiteral("Exit"));
        QCOMPARE(model.indexOfCommand(QStringLiteral("Back")), 33);
    }

    void findingAMissingCommand()
    {
        FormModel model;
        // A lookup that fails returns a record with a fixed caption, which cannot be mistaken for
        // a free slot, whose caption is empty. Code that compares against it depends on this exact
        // text.
        const FormCommand missing = model.findCommand(QStringLiteral("Exit"));
        QCOMPARE(missing.caption, QStringLiteral("<NOnEMaGicNo142431423>"));
        QVERIFY(missing.priority.isEmpty());
        QVERIFY(missing.ctype.isEmpty());
    }

    void deleteSelectedRemovesEverySelectedItem()
    {
        FormModel model;
        for (const char *type : {"StringItem", "Gauge", "StringItem"})
            insert(model, QString::fromLatin1(type));
        // Deleting with nothing selected must leave the list alone.
        model.unselectAll();
        model.deleteSelected();
        QCOMPARE(model.itemCount(), 3);

        model.selectByName(QStringLiteral("Gauge1"));
        // The rename gives items 0 and 1 the same name, so selecting by that name marks both. They
        // are neighbours, the case in which a loop that steps on after each removal would skip the
        // second.
        model.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("StringItem1"));
        model.selectByName(QStringLiteral("StringItem1"));
        model.deleteSelected();
        QCOMPARE(model.itemNames(), QStringList{QStringLiteral("StringItem2")});
    }

    void clearFormKeepsTheDesignerSettings()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        model.addCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("Exit"));
        model.setTickerText(QStringLiteral("news"));
        model.setFormSelected(false);
        model.setAction(QStringLiteral("Gauge"));
        model.setProjectPath(QStringLiteral("/p/"));
        model.setDesignerHeight(900);
        // Clearing sets the height back from 900 to 273 and leaves the form's name empty, not
        // Form1 as in a new model. The form flag, the chosen tool and the project path stay as
        // they were.
        model.clearForm();
        QCOMPARE(model.itemCount(), 0);
        QVERIFY(model.formName().isEmpty() && model.formLabel().isEmpty() && model.tickerText().isEmpty());
        QCOMPARE(model.indexOfCommand(QString()), 1);
        QCOMPARE(model.designerHeight(), 273);
        QVERIFY(!model.isFormSelected());
        QCOMPARE(model.action(), QStringLiteral("Gauge"));
        QCOMPARE(model.projectPath(), QStringLiteral("/p/"));
    }

    void copyItemIsADetachedCopy()
    {
        FormModel model;
        insert(model, QStringLiteral("TextField"));
        layOut(model);
        // The copy carries the field values but not the state on screen. The band of 10 to 30 set
        // by layOut comes back as 0 and 0, and the copy is not selected although the item in the
        // model still is.
        FormItem copy = model.copyItem(0);
        QCOMPARE(copy.top, 0);
        QCOMPARE(copy.bottom, 0);
        QVERIFY(!copy.selected);
        QVERIFY(model.items().at(0).selected);
        copy.label = QStringLiteral("changed");
        QCOMPARE(model.copyItem(0).label, QStringLiteral("TextField1"));
        // With one item in the list, 1 is just past the end and -1 lies before the start. Both
        // throw, so callers must check the index or be ready for the exception.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.copyItem(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.copyItem(-1));
    }

    void moveItemKeepsTheRecord_data()
    {
        // Indexes start at 0, and "to" is the index after the move. For 1 to 2, B is taken out of
        // ABCD, leaving ACD, and goes back in at index 2, giving ACBD.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::newRow("down") << 1 << 2 << QStringLiteral("ACBD");
        QTest::newRow("up") << 3 << 1 << QStringLiteral("ADBC");
        QTest::newRow("to the front") << 2 << 0 << QStringLiteral("CABD");
        QTest::newRow("in place") << 2 << 2 << QStringLiteral("ABCD");
    }

    void moveItemKeepsTheRecord()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        FormModel model;
        for (int i = 0; i < 4; ++i) {
            insert(model, QStringLiteral("StringItem"));
            // Each new item is selected, so the rename touches that one alone. u'A' + i is a
            // number that QChar turns back into a letter, so 0 to 3 give A to D.
            model.setSelectedProperty(QStringLiteral("Name"), QString(QChar(u'A' + i)));
        }
        // The last insert left D selected, so the item to be moved is selected first. The
        // selection must then travel with the record and not stay behind at the old index.
        model.selectByName(QString(QChar(u'A' + from)));
        model.moveItem(from, to);
        QCOMPARE(model.itemNames().join(QString()), order);
        QCOMPARE(model.selectedItem()->name, QString(QChar(u'A' + from)));
        // An item called plain A does not count as a numbered name, so the first number is still
        // free.
        QCOMPARE(model.uniqueName(QStringLiteral("A")), QStringLiteral("A1"));
    }
};

// Provides a main with a QCoreApplication, which is enough for a model without widgets. The moc
// output follows the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestFormModel)
#include "tst_formmodel.moc"
