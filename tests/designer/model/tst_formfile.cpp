/*
 * Checks the text format of form files against FormModel and FormFile. A form becomes a header
 * line, one line per item, a form line and 32 command lines; the tests take lines() from one model
 * and feed them to readLine() of another, or go through FormFile::save and load. Single lines are
 * read as well, to fix which of them count as objects, which fields a type accepts and how names
 * are kept or renumbered. The tests share no model, but many rely on what a call leaves behind: an
 * inserted item stays selected, so the next property lands on it.
 */
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"

#include <QtTest>

namespace {

// The line of a free command slot: the three keys are present with empty values. It serves both as
// expected output and as input to the reader.
const QString EmptyCommandLine = QStringLiteral("RIZEZirorezObject#Type:Command#Caption:#Priority:#CType:#");

} // namespace

// QtTest runs the private slots as tests. One whose name ends in _data instead fills a table, and
// the test of the same name without the suffix then runs once per row, fetching the columns by
// name with QFETCH. Column names and types must agree between the two.
class TestFormFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleForm()
    {
        FormModel model;
        model.setFormName(QStringLiteral("Main"));
        model.setFormLabel(QStringLiteral("Welcome"));
        // The command goes in before the item, because addCommand does nothing while an item is
        // selected and applyAction leaves the new one selected.
        model.addCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("Exit"));
        model.setAction(QStringLiteral("StringItem"));
        model.applyAction(0, 0);

        // 35 lines are the header, one item, the form line and 32 command slots. The item comes
        // ahead of the form line, and the one used slot at index 3 leaves 31 free ones at 4 to 34.
        const QStringList lines = model.lines();
        QCOMPARE(lines.size(), 35);
        QCOMPARE(lines.at(0), QStringLiteral("# Quorvex File - do not change."));
        QCOMPARE(lines.at(1),
                 QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:StringItem1#"
                                "Text:Text#"));
        QCOMPARE(lines.at(2),
                 QStringLiteral("RIZEZirorezObject#Type:Form#Name:Main#Label:Welcome#FormTickerText:#"));
        QCOMPARE(lines.at(3),
                 QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Exit#Priority:1#CType:Exit#"));
        for (int i = 4; i < 35; ++i)
            QCOMPARE(lines.at(i), EmptyCommandLine);
    }

    void emptyFormHas34Lines()
    {
        FormModel model;
        // Without items the form line moves up to index 1, and 1 + 1 + 32 gives 34.
        const QStringList lines = model.lines();
        QCOMPARE(lines.size(), 34);
        QCOMPARE(lines.at(1),
                 QStringLiteral("RIZEZirorezObject#Type:Form#Name:Form1#Label:Form1#FormTickerText:#"));
        QCOMPARE(lines.last(), EmptyCommandLine);
    }

    void itemLinesByType_data()
    {
        // Each row is a complete line as the writer must give it, with short values so that a
        // field in the wrong place shows. Where a type has a listener field it is true, since a
        // missing one reads as false and would prove nothing.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        const QString p = QStringLiteral("RIZEZirorezObject#Type:");
        QTest::newRow("StringItem") << QStringLiteral("StringItem")
                                    << p + QStringLiteral("StringItem#Name:StringItem1#Label:L#Text:T#");
        QTest::newRow("TextField") << QStringLiteral("TextField")
                                   << p + QStringLiteral(
                                              "TextField#Name:TextField1#Label:L#Text:T#Constraints:C#"
                                              "MaxSize:M#ItemStateListener:true#");
        QTest::newRow("DateField") << QStringLiteral("DateField")
                                   << p + QStringLiteral(
                                              "DateField#Name:DateField1#Label:L#TimeZone:Z#Mode:M#"
                                              "ItemStateListener:true#");
        QTest::newRow("ChoiceGroup") << QStringLiteral("ChoiceGroup")
                                     << p + QStringLiteral(
                                                "ChoiceGroup#Name:ChoiceGroup1#Label:L#ItemList:I#"
                                                "ImageList:J#ChoiceType:C#ItemStateListener:true#");
        QTest::newRow("Gauge") << QStringLiteral("Gauge")
                               << p + QStringLiteral("Gauge#Name:Gauge1#Label:L#InitValue:V#MaxValue:M#"
                                                     "Interactive:I#ItemStateListener:true#");
        QTest::newRow("ImageItem") << QStringLiteral("ImageItem")
                                   << p + QStringLiteral("ImageItem#Name:ImageItem1#Label:L#Image:I#Layout:Y#"
                                                         "AlternText:A#");
    }

    // Writing takes a type's own fields in their order; reading them back gives
    // the same line again, so nothing a user entered is lost.
    void itemLinesByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, line);
        FormModel model;
        model.clearForm();
        model.readLine(line);
        QCOMPARE(model.itemCount(), 1);
        QCOMPARE(model.lines().at(1), line);

        // The second pass reads a whole file's worth of lines: the header is skipped, the free
        // command lines leave the slots free, and the result must match line for line.
        FormModel copy;
        copy.clearForm();
        for (const QString &writtenLine : model.lines())
            copy.readLine(writtenLine);
        QCOMPARE(copy.lines(), model.lines());
        const FormItem item = copy.copyItem(0);
        QCOMPARE(item.type, type);
        // The sample is not part of the line. The reader gives "123" to the three types named here
        // and leaves it empty for the others.
        QCOMPARE(item.sample, (type == QLatin1String("TextField") || type == QLatin1String("DateField") ||
                               type == QLatin1String("ChoiceGroup"))
                                  ? QStringLiteral("123")
                                  : QString());
    }

    void readerSetsFieldsOfTheType()
    {
        FormModel model;
        // The line ends with a Text field, which belongs to other types. The reader picks fields
        // by type, so the stray value must be dropped and not land in the record.
        model.readLine(QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:X#Label:L#InitValue:5#MaxValue:9#"
                                      "Interactive:False#ItemStateListener:true#Text:stray#"));
        const FormItem gauge = model.copyItem(0);
        QCOMPARE(gauge.name, QStringLiteral("X"));
        QCOMPARE(gauge.initialValue, QStringLiteral("5"));
        QCOMPARE(gauge.maxValue, QStringLiteral("9"));
        QCOMPARE(gauge.interactive, QStringLiteral("False"));
        QVERIFY(gauge.listener);
        QVERIFY(gauge.text.isEmpty()); // not a Gauge field
    }

    void listenerIsReadOnlyFromExactTrue_data()
    {
        // The comparison with "true" is case-sensitive, and a missing field counts as false. Types
        // whose written line has no listener field keep false even if the text carries one.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("listener");
        QTest::newRow("true") << QStringLiteral("RIZEZirorezObject#Type:TextField#ItemStateListener:true#")
                              << true;
        QTest::newRow("True") << QStringLiteral("RIZEZirorezObject#Type:TextField#ItemStateListener:True#")
                              << false;
        QTest::newRow("missing") << QStringLiteral("RIZEZirorezObject#Type:TextField#Label:x#") << false;
        QTest::newRow("StringItem ignores it")
            << QStringLiteral("RIZEZirorezObject#Type:StringItem#ItemStateListener:true#") << false;
        QTest::newRow("ImageItem ignores it")
            << QStringLiteral("RIZEZirorezObject#Type:ImageItem#ItemStateListener:true#") << false;
    }

    void listenerIsReadOnlyFromExactTrue()
    {
        QFETCH(QString, line);
        QFETCH(bool, listener);
        FormModel model;
        model.readLine(line);
        QCOMPARE(model.copyItem(0).listener, listener);
    }

    void linesThatAreNotObjectsAreIgnored_data()
    {
        // A line counts only when the prefix stands at its very first character and the type
        // matches a known one exactly, case included.
        QTest::addColumn<QString>("line");
        QTest::newRow("header") << QStringLiteral("# Quorvex File - do not change.");
        QTest::newRow("empty") << QString();
        QTest::newRow("leading blank") << QStringLiteral(" RIZEZirorezObject#Type:StringItem#Label:x#");
        QTest::newRow("unknown type") << QStringLiteral("RIZEZirorezObject#Type:Button#Label:x#");
        QTest::newRow("type in other case") << QStringLiteral("RIZEZirorezObject#Type:stringitem#");
        QTest::newRow("no type") << QStringLiteral("RIZEZirorezObject#Label:x#");
        QTest::newRow("prefix only") << QStringLiteral("RIZEZirorezObject");
        // fromLatin1 turns the escapes into U+0001, U+00FF and U+00FE; the last one ends before R,
        // which is no hexadecimal digit. The prefix therefore starts at index 3, and the otherwise
        // valid Gauge line is skipped.
        QTest::newRow("binary") << QString::fromLatin1("\x01\xff\xfeRIZEZirorezObject#Type:Gauge#");
    }

    void linesThatAreNotObjectsAreIgnored()
    {
        QFETCH(QString, line);
        FormModel model;
        // Comparing lines() shows that no item, form property or command changed. The selection
        // does not appear there; the next test covers it.
        const QStringList before = model.lines();
        model.readLine(line);
        QCOMPARE(model.lines(), before);
    }

    void objectLineUnselectsEvenWhenItCreatesNothing()
    {
        FormModel model;
        model.setAction(QStringLiteral("Gauge"));
        model.applyAction(0, 0);
        // The insert left Gauge1 selected. The unknown type adds no item, yet the line carries the
        // object prefix, and that is enough to clear the selection.
        model.readLine(QStringLiteral("RIZEZirorezObject#Type:Unknown#"));
        QVERIFY(!model.selectedItem());
    }

    void keyValue_data()
    {
        // A key matches only right after a #, and its value runs up to the next #. In
        // "P#AlternText:a#Text:b#" the first Text: follows an n, so the search goes on to the real
        // field and gives b. A value with no closing # reads as empty, just like a missing key,
        // and of two equal keys the first wins.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("field") << QStringLiteral("P#Type:Gauge#Label:L#") << QStringLiteral("Label:")
                               << QStringLiteral("L");
        QTest::newRow("empty value") << QStringLiteral("P#Label:#") << QStringLiteral("Label:") << QString();
        QTest::newRow("no closing #")
            << QStringLiteral("P#Label:abc") << QStringLiteral("Label:") << QString();
        QTest::newRow("missing") << QStringLiteral("P#Type:Gauge#") << QStringLiteral("Label:") << QString();
        QTest::newRow("first of two")
            << QStringLiteral("P#Text:a#Text:b#") << QStringLiteral("Text:") << QStringLiteral("a");
        QTest::newRow("key inside a value") << QStringLiteral("P#Label:Text:Hi#Text:real#")
                                            << QStringLiteral("Text:") << QStringLiteral("real");
        QTest::newRow("key as a suffix of another")
            << QStringLiteral("P#AlternText:a#Text:b#") << QStringLiteral("Text:") << QStringLiteral("b");
        QTest::newRow("across line breaks") << QStringLiteral("P#Type:Gauge#\r\nP#Label:x#")
                                            << QStringLiteral("Label:") << QStringLiteral("x");
    }

    void keyValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it inside the class.
        QCOMPARE(::keyValue(line, key), value);
    }

    void labelThatLooksLikeAKeyReadsBack()
    {
        FormModel model;
        model.setAction(QStringLiteral("StringItem"));
        model.applyAction(0, 0);
        // The label is written as Label:Text:Hi, so the line holds the characters Text: twice. A
        // reader that took the first one would return Hi as the text.
        model.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("Text:Hi"));
        model.setSelectedProperty(QStringLiteral("Text"), QStringLiteral("Body"));
        FormModel copy;
        copy.readLine(model.lines().at(1));
        QCOMPARE(copy.copyItem(0).label, QStringLiteral("Text:Hi"));
        QCOMPARE(copy.copyItem(0).text, QStringLiteral("Body"));
    }

    void canHold_data()
    {
        // A # ends a value and a line break ends a line, so a value with either could not be read
        // back whole. Colons, commas and | do not end a field and are allowed.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("holds");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("text") << QStringLiteral("LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER: 5, ok") << true;
        QTest::newRow("hash") << QStringLiteral("a#b") << false;
        QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
        QTest::newRow("carriage return") << QStringLiteral("a\r") << false;
    }

    void canHold()
    {
        QFETCH(QString, value);
        QFETCH(bool, holds);
        QCOMPARE(FormFile::canHold(value), holds);
    }

    void valueLengthLimit_data()
    {
        // The limit is inclusive: MaxValueLength characters still fit, one more does not.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("at the limit") << QString(FormFile::MaxValueLength, QLatin1Char('x')) << true;
        QTest::newRow("beyond") << QString(FormFile::MaxValueLength + 1, QLatin1Char('x')) << false;
    }

    // A value fits alone and as any field of a pasted line, whatever its key.
    void valueLengthLimit()
    {
        QFETCH(QString, value);
        QFETCH(bool, fits);
        QCOMPARE(FormFile::fitsValueLength(value), fits);
        // The length is measured per value, so the at-the-limit row fits although the whole line
        // is longer than the limit. The last line has no closing #, and its value is measured all
        // the same, even though keyValue() reads such a field as empty.
        for (const QString &line :
             {QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:S#Label:%1#Text:t#"),
              QStringLiteral("RIZEZirorezObject#Type:Form#Name:F#Label:L#FormTickerText:%1#"),
              QStringLiteral("RIZEZirorezObject#Type:Command#Caption:%1#Priority:1#CType:OK#"),
              QStringLiteral("RIZEZirorezObject#Type:StringItem#Text:%1")})
            QCOMPARE(FormFile::lineFitsValueLength(line.arg(value)), fits);
    }

    // As many items as a form file holds, each with a value of the longest
    // length: the form saves and opens again. One item more would make a file
    // too large to open, so saving refuses it and the file stays as it was.
    void everySavedFormOpensAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Big.form"));
        // Three bytes in the file for each character.
        const QString longest(FormFile::MaxValueLength, QChar(0x20AC));
        // If q labels go into the limit, q - 1 items are inserted. The label left out frees 3 *
        // MaxValueLength bytes for the prefixes, keys and names, the form line and the command
        // lines.
        const int itemsThatFit = int(TextFile::MaxFileBytes / (3 * FormFile::MaxValueLength)) - 1;
        FormModel model;
        // The action stays in force, so one call serves all the inserts below.
        model.setAction(QStringLiteral("StringItem"));
        for (int i = 0; i < itemsThatFit; ++i) {
            model.applyAction(0, 0);
            model.setSelectedProperty(QStringLiteral("Label"), longest);
        }
        QString error;
        QVERIFY2(FormFile::save(model, path, error), qPrintable(error));
        FormModel opened;
        QVERIFY2(FormFile::load(opened, path, error), qPrintable(error));
        QCOMPARE(opened.itemCount(), itemsThatFit);
        QCOMPARE(opened.copyItem(itemsThatFit - 1).label, longest);
        const qint64 savedSize = QFileInfo(path).size();

        // Two more items make q + 1 labels. The quotient was rounded down, so q labels might still
        // fit by themselves, but q + 1 exceed the limit for certain, whatever the rest of the file
        // takes.
        model.applyAction(0, 0);
        model.setSelectedProperty(QStringLiteral("Label"), longest);
        model.applyAction(0, 0);
        model.setSelectedProperty(QStringLiteral("Label"), longest);
        QVERIFY(!FormFile::save(model, path, error));
        QVERIFY(error.contains(QStringLiteral("64 MiB")));
        QCOMPARE(QFileInfo(path).size(), savedSize);
        // Loading once more shows that the file is still whole, not merely as long as before.
        QVERIFY(FormFile::load(opened, path, error));
    }

    // The selected item's line is the one the writer gives it.
    void selectedItemLineIsTheWrittenLine()
    {
        FormModel model;
        // In a new model only the form is selected, so there is no item line to give. Reading a
        // single item line then selects the item it creates.
        QCOMPARE(model.selectedItemLine(), QString());
        model.readLine(QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:G#Label:L#InitValue:1#MaxValue:9#"
                                      "Interactive:True#ItemStateListener:true#"));
        QCOMPARE(model.selectedItemLine(), model.lines().at(1));
    }

    // A saved name comes back when it is an identifier no item read before
    // has; any other item is numbered by type as when it is inserted.
    void itemNamesReadBack_data()
    {
        QTest::addColumn<QStringList>("lines"); // each after "RIZEZirorezObject#Type:"
        QTest::addColumn<QStringList>("names");
        QTest::newRow("renamed") << QStringList{QStringLiteral("TextField#Name:email_2#"),
                                                QStringLiteral("StringItem#Name:_Intro#")}
                                 << QStringList{QStringLiteral("email_2"), QStringLiteral("_Intro")};
        QTest::newRow("numbered as written before")
            << QStringList{QStringLiteral("TextField#Name:TextField1#"),
                           QStringLiteral("TextField#Name:TextField2#"),
                           QStringLiteral("StringItem#Name:StringItem1#")}
            << QStringList{QStringLiteral("TextField1"), QStringLiteral("TextField2"),
                           QStringLiteral("StringItem1")};
        // The first item takes the name Saved, whatever the type of those after it, so both later
        // items fall back to the numbering of their own type.
        QTest::newRow("repeated") << QStringList{QStringLiteral("TextField#Name:Saved#"),
                                                 QStringLiteral("TextField#Name:Saved#"),
                                                 QStringLiteral("StringItem#Name:Saved#")}
                                  << QStringList{QStringLiteral("Saved"), QStringLiteral("TextField1"),
                                                 QStringLiteral("StringItem1")};
        // Each name fails for a different reason: a blank, a leading digit, an empty value, no
        // Name field, a letter outside ASCII, a hyphen. The items are then numbered in reading
        // order.
        QTest::newRow("no identifiers")
            << QStringList{QStringLiteral("Gauge#Name:my gauge#"),
                           QStringLiteral("Gauge#Name:1st#"),
                           QStringLiteral("Gauge#Name:#"),
                           QStringLiteral("Gauge#Label:x#"),
                           QStringLiteral("Gauge#Name:Stra\u00dfe#"),
                           QStringLiteral("Gauge#Name:a-b#")}
            << QStringList{QStringLiteral("Gauge1"), QStringLiteral("Gauge2"), QStringLiteral("Gauge3"),
                           QStringLiteral("Gauge4"), QStringLiteral("Gauge5"), QStringLiteral("Gauge6")};
        // Names are settled one line at a time. Gauge2 is kept, the first ? takes the lowest free
        // number, 1, and the second has to skip 2 and takes 3. When the last line asks for Gauge1
        // that name is gone, so its item becomes Gauge4.
        QTest::newRow("fresh names pass kept ones")
            << QStringList{QStringLiteral("Gauge#Name:Gauge2#"), QStringLiteral("Gauge#Name:?#"),
                           QStringLiteral("Gauge#Name:?#"), QStringLiteral("Gauge#Name:Gauge1#")}
            << QStringList{QStringLiteral("Gauge2"), QStringLiteral("Gauge1"), QStringLiteral("Gauge3"),
                           QStringLiteral("Gauge4")};
    }

    void itemNamesReadBack()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, names);
        FormModel model;
        model.clearForm();
        for (const QString &line : lines)
            model.readLine(QStringLiteral("RIZEZirorezObject#Type:") + line);
        QCOMPARE(model.itemNames(), names);
    }

    void renamedItemKeepsItsNameThroughSaveAndOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Main.form"));
        FormModel model;
        model.setAction(QStringLiteral("TextField"));
        model.applyAction(0, 0);
        model.applyAction(0, 0);
        // The second insert left TextField2 selected, so only that item is renamed.
        model.setSelectedProperty(QStringLiteral("Name"), QStringLiteral("phone"));
        QString error;
        QVERIFY(FormFile::save(model, path, error));
        FormModel opened;
        QVERIFY(FormFile::load(opened, path, error));
        QCOMPARE(opened.itemNames(), (QStringList{QStringLiteral("TextField1"), QStringLiteral("phone")}));
    }

    void pastingTheSameLineTwice()
    {
        FormModel model;
        const QString line =
            QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:a#Text:b#");
        // Both copies stay. The second cannot keep a name already in use and gets the next free
        // one, and the selection moves on to it.
        model.readLine(line);
        model.readLine(line);
        QCOMPARE(model.itemNames(),
                 (QStringList{QStringLiteral("StringItem1"), QStringLiteral("StringItem2")}));
        QVERIFY(!model.items().at(0).selected);
        QVERIFY(model.items().at(1).selected);
    }

    void multiLineTextIsOneLine()
    {
        FormModel model;
        // readLine does not split its text. Both objects are searched as one string, where the
        // first Type: and the first Label: win, so the result is a single Gauge.
        model.readLine(QStringLiteral("RIZEZirorezObject#Type:Gauge#Label:first#\r\n"
                                      "RIZEZirorezObject#Type:StringItem#Label:second#"));
        QCOMPARE(model.itemCount(), 1);
        QCOMPARE(model.copyItem(0).type, QStringLiteral("Gauge"));
        QCOMPARE(model.copyItem(0).label, QStringLiteral("first"));
    }

    void formLineChangesOnlyTheFormProperties()
    {
        FormModel model;
        model.setAction(QStringLiteral("Gauge"));
        model.applyAction(0, 0);
        // The flag is cleared beforehand so that a reader turning it on would show.
        model.setFormSelected(false);
        model.readLine(QStringLiteral("RIZEZirorezObject#Type:Form#Name:N#Label:L#FormTickerText:T#"));
        QCOMPARE(model.itemCount(), 1);
        QCOMPARE(model.formName(), QStringLiteral("N"));
        QCOMPARE(model.formLabel(), QStringLiteral("L"));
        QCOMPARE(model.tickerText(), QStringLiteral("T"));
        QVERIFY(!model.isFormSelected()); // the reader never changes it
    }

    void commandLinesPackToTheFront()
    {
        FormModel model;
        model.clearForm();
        // Reading a free slot's line uses up no slot: C1 still lands in slot 1.
        model.readLine(EmptyCommandLine);
        // arg fills both %1 places with the same number. The 33rd command finds no slot and is
        // dropped, and indexOfCommand answers 33, one past the last slot, for a caption it cannot
        // find.
        for (int i = 1; i <= 33; ++i)
            model.readLine(
                QStringLiteral("RIZEZirorezObject#Type:Command#Caption:C%1#Priority:%1#CType:OK#").arg(i));
        QCOMPARE(model.command(1).caption, QStringLiteral("C1"));
        QCOMPARE(model.command(32).caption, QStringLiteral("C32"));
        QCOMPARE(model.indexOfCommand(QStringLiteral("C33")), 33);
    }

    void wholeFileLeavesNothingSelected()
    {
        FormModel source;
        for (const char *type : {"Gauge", "ImageItem"}) {
            source.setAction(QString::fromLatin1(type));
            source.applyAction(0, 0);
        }
        FormModel model;
        model.clearForm();
        // An item line selects the item it creates, but in a written form the form and command
        // lines follow, and reading them clears the selection.
        for (const QString &line : source.lines())
            model.readLine(line);
        QCOMPARE(model.itemCount(), 2);
        QVERIFY(!model.selectedItem());
    }

    void loadAndSaveFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Main.form"));
        FormModel model;
        // Text outside ASCII goes through the file, so writer and reader must agree on the
        // encoding.
        model.setFormLabel(QStringLiteral("Grüße"));
        model.setAction(QStringLiteral("StringItem"));
        model.applyAction(0, 0);
        QString error;
        QVERIFY(FormFile::save(model, path, error));

        FormModel loaded;
        QVERIFY(FormFile::load(loaded, path, error));
        QCOMPARE(loaded.lines(), model.lines());

        // A file that cannot be read leaves the open form as it was.
        QVERIFY(!FormFile::load(loaded, dir.filePath(QStringLiteral("missing.form")), error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(loaded.lines(), model.lines());
        // Nor does a failed save touch the model.
        error.clear();
        // The failed load had filled error. Without the clear above, the check after this save
        // could pass on the old message.
        QVERIFY(!FormFile::save(loaded, dir.filePath(QStringLiteral("no/such/folder/x.form")), error));
        QVERIFY(!error.isEmpty());
    }
};

// This main sets up a QCoreApplication, so the test needs no display. Because the class is
// declared in a .cpp file, the moc output has to be included below it for the Q_OBJECT parts to be
// defined.
QTEST_GUILESS_MAIN(TestFormFile)
#include "tst_formfile.moc"
