/*
 * Checks that the table of form item types agrees with itself and with the code that reads it.
 * Most tests walk ItemTypes::all(), so a type added to the table is covered without a new test.
 * They compare a type's fields with its sheet rows, new values and palette entry, then check the
 * lookups by name and the values read from an item. One test also passes items through formrules,
 * to hold the choices on offer against the rules.
 */
#include "designer/model/FormRulesView.h"
#include "designer/model/ItemTypes.h"
#include "formrules/ItemValues.h"

#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// Compares addresses, not contents: a field counts as present only if the list points to the same
// ItemField object.
bool has(const std::vector<const ItemField *> &fields, const ItemField *field)
{
    return std::find(fields.cbegin(), fields.cend(), field) != fields.cend();
}

} // namespace

// QtTest runs the private slots as tests and calls a slot ending in _data first to fill the rows
// of its partner. The helpers above the slots section are not run as tests.
class TestItemTypes : public QObject {
    Q_OBJECT

    static const ItemTypeDescriptor &typeNamed(const QString &name)
    {
        const ItemTypeDescriptor *type = ItemTypes::find(name);
        // The QtTest check macros leave by a plain return, which a function returning a reference
        // can't do, so an unknown name ends the whole run here.
        if (!type)
            qFatal("no item type %s", qPrintable(name));
        return *type;
    }

    static void addRowPerType()
    {
        QTest::addColumn<QString>("name");
        for (const ItemTypeDescriptor &type : ItemTypes::all())
            QTest::newRow(qPrintable(type.name)) << type.name;
    }

private slots:
    void fieldsOfEveryType_data() { addRowPerType(); }

    // Name and Label first; each key once, or a line would give two fields one value.
    void fieldsOfEveryType()
    {
        QFETCH(QString, name);
        const ItemTypeDescriptor &type = typeNamed(name);
        // Must come before the at() calls below, which need the first two entries to exist.
        QVERIFY(type.fields.size() > 2);
        QCOMPARE(type.fields.at(0)->property, QStringLiteral("Name"));
        QCOMPARE(type.fields.at(1)->property, QStringLiteral("Label"));
        QSet<QString> keys;
        for (const ItemField *field : type.fields) {
            QVERIFY2(!keys.contains(field->key), qPrintable(field->key));
            keys.insert(field->key);
            QVERIFY(field->key.endsWith(QLatin1Char(':')));
            // Exactly one of the two is set: with both null or both set, the two sides are equal
            // and the check fails.
            QVERIFY((field->text == nullptr) != (field->flag == nullptr));
        }
        for (const NewValue &value : type.newValues)
            QVERIFY2(has(type.fields, value.field), qPrintable(value.field->property));
        // Compared in both directions: a type with a flag field must have a listener, and a type
        // without one must not.
        const bool flagged =
            std::any_of(type.fields.cbegin(), type.fields.cend(), [](const ItemField *f) { return f->flag; });
        QCOMPARE(type.hasListener, flagged);
    }

    void sheetRowsOfEveryType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("chooser");
        for (const ItemTypeDescriptor &type : ItemTypes::all()) {
            // Two rows per type, since a type has a separate row list for each fill.
            QTest::addRow("%s click", qPrintable(type.name)) << type.name << false;
            QTest::addRow("%s chooser", qPrintable(type.name)) << type.name << true;
        }
    }

    // Each field of its own type once, every one but the flag (the sheet's
    // check box shows that), Name and Label first.
    void sheetRowsOfEveryType()
    {
        QFETCH(QString, name);
        QFETCH(bool, chooser);
        const ItemTypeDescriptor &type = typeNamed(name);
        const std::vector<SheetRow> &rows = type.rows(chooser ? SheetFill::Chooser : SheetFill::Click);
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.at(0).field, type.fields.at(0));
        QCOMPARE(rows.at(1).field, type.fields.at(1));
        std::vector<const ItemField *> shown;
        // Checking shown before adding to it is what catches a field listed twice. With the loop
        // after this one, the rows must match the type's fields without flags exactly: six fields,
        // one of them a flag, need five rows.
        for (const SheetRow &row : rows) {
            QVERIFY2(has(type.fields, row.field), qPrintable(row.field->property));
            QVERIFY2(!has(shown, row.field), qPrintable(row.field->property));
            shown.push_back(row.field);
            QVERIFY(!row.field->flag);
            // A list-only row without choices would leave nothing to pick. Picture choices and a
            // fixed list exclude each other.
            if (row.listOnly)
                QVERIFY(!row.choices.isEmpty() && !row.pictureChoices);
            if (row.pictureChoices)
                QVERIFY(row.choices.isEmpty());
        }
        for (const ItemField *field : type.fields)
            QVERIFY2(field->flag || has(shown, field), qPrintable(field->property));
    }

    void fixedValuesAreTakenAsTheyAre_data() { addRowPerType(); }

    // Every value a list-only row offers, alone and with each of its flags
    // and all of them, is one the generator writes as it is: no warning, and
    // the phone view shows what was picked.
    void fixedValuesAreTakenAsTheyAre()
    {
        QFETCH(QString, name);
        const ItemTypeDescriptor &type = typeNamed(name);
        for (const SheetFill fill : {SheetFill::Click, SheetFill::Chooser}) {
            for (const SheetRow &row : type.rows(fill)) {
                // Flags on any other row would be passed over by the continue below and never
                // tested.
                QVERIFY2(row.flags.isEmpty() || row.listOnly, qPrintable(row.field->property));
                if (!row.listOnly)
                    continue;
                for (const QString &choice : row.choices) {
                    // For choice A with flags B and C this gives A and "A | B | C", and the loop
                    // below adds "A | B" and "A | C". Without flags both entries are A, which only
                    // repeats the check.
                    QStringList values{choice, (QStringList{choice} + row.flags).join(QStringLiteral(" | "))};
                    for (const QString &flag : row.flags)
                        values << choice + QStringLiteral(" | ") + flag;
                    for (const QString &value : values) {
                        // A fresh item for each value, so that a reported problem can't stem from
                        // the value tried before.
                        FormItem item;
                        item.type = type.name;
                        item.name = QStringLiteral("Item1");
                        row.field->setValue(item, value);
                        formrules::Problems problems;
                        formrules::addRefusedValues(ruleItemOf(item), 0, problems);
                        QVERIFY2(problems.empty(),
                                 qPrintable(row.field->property + QLatin1Char(' ') + value));
                    }
                }
            }
        }
    }

    void paletteEntriesAreDistinct()
    {
        // Sets drop duplicates, so two types sharing a caption leave the set one smaller than the
        // number of types.
        QSet<QString> captions;
        QSet<QString> icons;
        for (const ItemTypeDescriptor &type : ItemTypes::all()) {
            QVERIFY(!type.palette.caption.isEmpty() && !type.palette.icon.isEmpty());
            captions.insert(type.palette.caption);
            icons.insert(type.palette.icon);
        }
        QCOMPARE(captions.size(), int(ItemTypes::all().size()));
        QCOMPARE(icons.size(), int(ItemTypes::all().size()));
    }

    void findTakesOnlyExactNames_data()
    {
        QTest::addColumn<QString>("name");
        // Each row is a near miss: the lookup may not ignore case or accept a name that merely
        // starts with a type's name.
        QTest::newRow("empty") << QString();
        QTest::newRow("the form") << QStringLiteral("Form");
        QTest::newRow("a command") << QStringLiteral("Command");
        QTest::newRow("other case") << QStringLiteral("stringitem");
        QTest::newRow("a longer name") << QStringLiteral("GaugeX");
        QTest::newRow("the select action") << QStringLiteral("Select");
    }

    void findTakesOnlyExactNames()
    {
        QFETCH(QString, name);
        QVERIFY(!ItemTypes::find(name));
        // Compares pointers, so find() has to return the entry in all() itself, not a copy.
        for (const ItemTypeDescriptor &type : ItemTypes::all())
            QCOMPARE(ItemTypes::find(type.name), &type);
    }

    // The property access reaches every field of every type by both its names,
    // and no two fields share a name, a key or a script member.
    void everyFieldOnceByItsNames()
    {
        const std::vector<const ItemField *> &fields = ItemTypes::fields();
        QSet<QString> properties, setProperties, keys;
        QSet<QByteArray> members;
        for (const ItemField *field : fields) {
            QCOMPARE(ItemTypes::fieldByProperty(field->property), field);
            QCOMPARE(ItemTypes::fieldBySetProperty(field->setProperty), field);
            properties.insert(field->property);
            setProperties.insert(field->setProperty);
            keys.insert(field->key);
            // As a QByteArray the member is compared by its text.
            members.insert(QByteArray(field->member));
        }
        const int count = int(fields.size());
        QCOMPARE(properties.size(), count);
        QCOMPARE(setProperties.size(), count);
        QCOMPARE(keys.size(), count);
        QCOMPARE(members.size(), count);
        // The counts above cover only what fields() lists, so this makes sure that no type has a
        // field missing from it.
        for (const ItemTypeDescriptor &type : ItemTypes::all()) {
            for (const ItemField *field : type.fields)
                QVERIFY(has(fields, field));
        }
        QVERIFY(!ItemTypes::fieldByProperty(QStringLiteral("Type")));
        QVERIFY(!ItemTypes::fieldBySetProperty(QStringLiteral("Listener")));
    }

    // The preview compares these to see what changed: only the type's own fields count.
    void valuesFollowTheFieldsOfTheType()
    {
        FormItem item;
        item.name = QStringLiteral("s");
        item.label = QStringLiteral("Hello");
        item.text = QStringLiteral("World");
        // This value and the listener below are set on purpose although neither may appear in the
        // result.
        item.initialValue = QStringLiteral("a gauge's");
        item.listener = true;
        const ItemTypes::FieldValues values = ItemTypes::valuesOf(typeNamed(ItemType::StringItem), item);
        // The order and the length count too: three filled values, then three empty strings for
        // fields left unset.
        QCOMPARE(QStringList(values.cbegin(), values.cend()),
                 (QStringList{QStringLiteral("s"), QStringLiteral("Hello"), QStringLiteral("World"),
                              QString(), QString(), QString()}));
    }
};

// The class is declared in a source file, so its moc output is included after it.
QTEST_MAIN(TestItemTypes)
#include "tst_itemtypes.moc"
