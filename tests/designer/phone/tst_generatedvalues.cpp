/*
 * Tests generatedItem, which turns the property strings of a FormItem into the values shown on the
 * phone. Three tables cover text fields, gauges and choice groups; each test fills the fields of
 * its item type and compares only the results that matter to it. The inputs are strings as typed,
 * so the rows cover letter case, stray blanks, unknown names and numbers that do not parse or lie
 * out of range.
 */
#include "designer/model/FormItem.h"
#include "designer/model/ItemTypes.h"
#include "designer/phone/GeneratedValues.h"

#include <QtTest>

// The values the phone gets for an item, as the generated code sets them.
class TestGeneratedValues : public QObject {
    Q_OBJECT

private slots:
    void textFieldContent_data()
    {
        QTest::addColumn<QString>("constraints");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("password");
        QTest::newRow("any text") << QStringLiteral("ANY") << QStringLiteral("Zoë") << QStringLiteral("Zoë")
                                  << false;
        QTest::newRow("no constraints") << QString() << QStringLiteral("x") << QStringLiteral("x") << false;
        QTest::newRow("numeric") << QStringLiteral("NUMERIC") << QStringLiteral("-42")
                                 << QStringLiteral("-42") << false;
        // Text that breaks the constraint is dropped as a whole, leaving the field empty; it is
        // not repaired to 42.
        QTest::newRow("numeric refuses a plus")
            << QStringLiteral("NUMERIC") << QStringLiteral("+42") << QString() << false;
        // 2147483648 is one more than the largest 32-bit int. The lower-case name also shows that
        // constraint names match in either case.
        QTest::newRow("numeric refuses more than an int")
            << QStringLiteral("numeric") << QStringLiteral("2147483648") << QString() << false;
        QTest::newRow("decimal") << QStringLiteral("DECIMAL") << QStringLiteral("12.50")
                                 << QStringLiteral("12.50") << false;
        QTest::newRow("decimal refuses two points")
            << QStringLiteral("DECIMAL") << QStringLiteral("1.2.3") << QString() << false;
        QTest::newRow("phone number")
            << QStringLiteral("PHONENUMBER") << QStringLiteral("+4930") << QStringLiteral("+4930") << false;
        QTest::newRow("phone number refuses blanks")
            << QStringLiteral("PHONENUMBER") << QStringLiteral("+49 30") << QString() << false;
        // NUMERIC stands first and refuses the letters; had ANY taken effect, "abc" would have
        // been kept.
        QTest::newRow("the first input mode counts")
            << QStringLiteral("NUMERIC | ANY") << QStringLiteral("abc") << QString() << false;
        // PASSWORD is no input mode but a mark beside it. Alone it sets the flag and leaves any
        // text allowed, and the text is not masked at this stage.
        QTest::newRow("password alone")
            << QStringLiteral("PASSWORD") << QStringLiteral("abc") << QStringLiteral("abc") << true;
        // SECRET is skipped without spoiling its neighbours: 12 still passes as NUMERIC and the
        // lower-case password still sets the flag.
        QTest::newRow("unknown names are left out") << QStringLiteral("NUMERIC | SECRET | password")
                                                    << QStringLiteral("12") << QStringLiteral("12") << true;
    }

    void textFieldContent()
    {
        QFETCH(QString, constraints);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, password);
        FormItem item;
        item.type = ItemType::TextField;
        item.constraints = constraints;
        item.text = text;
        const GeneratedItem values = generatedItem(item);
        QCOMPARE(values.text, shown);
        QCOMPARE(values.password, password);
    }

    void gaugeValues_data()
    {
        QTest::addColumn<QString>("interactive");
        QTest::addColumn<QString>("maxValue");
        QTest::addColumn<QString>("initValue");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("indefinite");
        QTest::newRow("as typed") << QStringLiteral("True") << QStringLiteral("10") << QStringLiteral("7")
                                  << 10 << 7 << false;
        // The value is held within 0 and the maximum, so 12 becomes 10 here and -3 becomes 0 in
        // the next row.
        QTest::newRow("above the maximum")
            << QStringLiteral("True") << QStringLiteral("10") << QStringLiteral("12") << 10 << 10 << false;
        QTest::newRow("negative") << QStringLiteral("False") << QStringLiteral("10") << QStringLiteral("-3")
                                  << 10 << 0 << false;
        // A maximum that is no number falls back to 100, and such a value to 0.
        QTest::newRow("no numbers") << QStringLiteral("True") << QStringLiteral("lots")
                                    << QStringLiteral("some") << 100 << 0 << false;
        // A maximum of 0 is not usable and is replaced by 100. The value is fitted to the replaced
        // maximum, so 5 stays 5.
        QTest::newRow("a maximum of 0")
            << QStringLiteral("True") << QStringLiteral("0") << QStringLiteral("5") << 100 << 5 << false;
        // A maximum of -1 makes a gauge indefinite if it is not interactive. The value is then a
        // state instead of an amount, and 3 is an accepted one.
        QTest::newRow("indefinite") << QStringLiteral("False") << QStringLiteral("-1") << QStringLiteral("3")
                                    << -1 << 3 << true;
        // "no" counts as not interactive, just as False does. 9 is not a state, so the value falls
        // back to 0.
        QTest::newRow("indefinite, not a state")
            << QStringLiteral("no") << QStringLiteral("-1") << QStringLiteral("9") << -1 << 0 << true;
        // Blanks and letter case around "true" do not matter. For an interactive gauge -1 is an
        // unusable maximum, so it becomes 100, and 9 fits below it.
        QTest::newRow("interactive is never indefinite")
            << QStringLiteral(" true ") << QStringLiteral("-1") << QStringLiteral("9") << 100 << 9 << false;
    }

    void gaugeValues()
    {
        QFETCH(QString, interactive);
        QFETCH(QString, maxValue);
        QFETCH(QString, initValue);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, indefinite);
        FormItem item;
        item.type = ItemType::Gauge;
        item.interactive = interactive;
        item.maxValue = maxValue;
        item.initialValue = initValue;
        const GeneratedItem values = generatedItem(item);
        QCOMPARE(values.indefinite, indefinite);
        // An indefinite gauge is compared as -1 whatever its maximum field holds, so the test does
        // not depend on that field in this case.
        QCOMPARE(values.indefinite ? -1 : values.maximum, maximum);
        QCOMPARE(values.value, value);
    }

    void choiceGroupValues_data()
    {
        QTest::addColumn<QString>("choiceType");
        QTest::addColumn<QString>("itemList");
        QTest::addColumn<QString>("imageList");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("popup") << QStringLiteral("popup") << QStringLiteral("a,b") << QString()
                               << QStringLiteral("POPUP")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringList();
        // IMPLICIT falls back to EXCLUSIVE, the type that an empty choice type also gives in the
        // rows below.
        QTest::newRow("implicit is refused")
            << QStringLiteral("IMPLICIT") << QStringLiteral("a") << QString() << QStringLiteral("EXCLUSIVE")
            << QStringList{QStringLiteral("a")} << QStringList();
        // The list is split at each comma and nothing is trimmed: " a,,b" gives three choices, the
        // middle one empty.
        QTest::newRow("empty choices count, blanks stay")
            << QStringLiteral("MULTIPLE") << QStringLiteral(" a,,b") << QString()
            << QStringLiteral("MULTIPLE") << QStringList{QStringLiteral(" a"), QString(), QStringLiteral("b")}
            << QStringList();
        // Pictures are matched to choices by position and, unlike choices, trimmed. " x.png " goes
        // to a, the blank entry leaves b without a picture, and y.png has no choice to belong to.
        QTest::newRow("pictures by choice, extra ones dropped")
            << QString() << QStringLiteral("a,b") << QStringLiteral(" x.png ,, y.png")
            << QStringLiteral("EXCLUSIVE") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
            << QStringList{QStringLiteral("x.png"), QString()};
        // The picture list is filled up with empty names to the number of choices. With no
        // pictures at all it stays empty, as in the rows above.
        QTest::newRow("fewer pictures than choices")
            << QString() << QStringLiteral("a,b") << QStringLiteral("x.png") << QStringLiteral("EXCLUSIVE")
            << QStringList{QStringLiteral("a"), QStringLiteral("b")}
            << QStringList{QStringLiteral("x.png"), QString()};
    }

    void choiceGroupValues()
    {
        QFETCH(QString, choiceType);
        QFETCH(QString, itemList);
        QFETCH(QString, imageList);
        QFETCH(QString, type);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, pictures);
        FormItem item;
        item.type = ItemType::ChoiceGroup;
        item.choiceType = choiceType;
        item.choices = itemList;
        item.imageList = imageList;
        const GeneratedItem values = generatedItem(item);
        QCOMPARE(values.choiceType, type);
        QCOMPARE(values.choices, choices);
        QCOMPARE(values.choicePictures, pictures);
    }
};

QTEST_GUILESS_MAIN(TestGeneratedValues)
#include "tst_generatedvalues.moc"
