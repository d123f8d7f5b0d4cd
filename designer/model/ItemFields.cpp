/*
 * Holds one table of the item types with their fields, and answers lookups by type, by property
 * name and by set name from it. Each field carries a pointer to a FormItem member, through which
 * ItemField reads and writes any item. The table, the list of distinct fields and the two name
 * indexes are each built at first use, each from the one before, and never change afterwards. The
 * pointers handed out therefore stay valid until the program ends.
 */
#include "designer/model/ItemFields.h"

#include <QHash>

#include <algorithm>

namespace {

using C = FormItem;

// One word serves as the name for reading, the name for setting and, with a colon, the key:
// "MaxSize" gives the key "MaxSize:". The member name is passed apart because it can differ, as
// "LabelM" does for "Label".
ItemField text(const char *property, const char *member, QString C::*field, const char *newValue = "")
{
    const QString name = QString::fromLatin1(property);
    return ItemField{name,  name,    name + QLatin1Char(':'),       member,
                     field, nullptr, QString::fromLatin1(newValue), true};
}

// Names are given, never read: every item read gets a fresh one.
ItemField name()
{
    ItemField field = text("Name", "Name", &C::name);
    field.readBack = false;
    return field;
}

// Read as "Listener", set and written as "ItemStateListener".
ItemField listener()
{
    // With the text pointer null and the flag pointer set, value and setValue take their flag
    // branch; exactly one of the two must be set.
    return ItemField{QStringLiteral("Listener"),
                     QStringLiteral("ItemStateListener"),
                     QStringLiteral("ItemStateListener:"),
                     "ItemStateChangedListener",
                     nullptr,
                     &C::listener,
                     QString(),
                     true};
}

ItemTypeFields itemType(const QString &type, const char *newSample, const char *readSample,
                        std::vector<ItemField> own)
{
    // Name and Label come first for every type, so the type's own fields start at index 2.
    std::vector<ItemField> fields{name(), text("Label", "LabelM", &C::label)};
    fields.insert(fields.end(), own.begin(), own.end());
    return ItemTypeFields{type, QString::fromLatin1(newSample), QString::fromLatin1(readSample),
                          std::move(fields)};
}

const std::vector<ItemTypeFields> &table()
{
    static const std::vector<ItemTypeFields> types = {
        itemType(ItemType::StringItem, "", "", {text("Text", "Text", &C::text, "Text")}),
        itemType(ItemType::TextField, "Text", "123",
                 {text("Text", "Text", &C::text), text("Constraints", "Constraints", &C::constraints, "ANY"),
                  text("MaxSize", "MaxSize", &C::maxSize), listener()}),
        itemType(ItemType::DateField, "Date", "123",
                 {text("TimeZone", "TimeZone", &C::timeZone), text("Mode", "Mode", &C::mode, "DATE_TIME"),
                  listener()}),
        itemType(ItemType::ChoiceGroup, "", "123",
                 {text("ItemList", "ItemList", &C::choices, "Choice1,Choice2,Choice3"),
                  text("ImageList", "imageList", &C::imageList),
                  text("ChoiceType", "ChoiceType", &C::choiceType, "EXCLUSIVE"), listener()}),
        itemType(ItemType::Gauge, "", "",
                 {text("InitValue", "initValue", &C::initialValue, "25"),
                  text("MaxValue", "maxValue", &C::maxValue, "100"),
                  text("Interactive", "Interactive", &C::interactive, "True"), listener()}),
        itemType(ItemType::ImageItem, "c:\\stars.png", "",
                 {text("Image", "Image", &C::image), text("Layout", "Layout", &C::layout, "LAYOUT_DEFAULT"),
                  text("AlternText", "AlternText", &C::altText)}),
    };
    // valuesOf writes by index into an array of this fixed size. TextField, ChoiceGroup and Gauge
    // already fill it: two common fields and four of their own.
    Q_ASSERT(std::all_of(types.cbegin(), types.cend(), [](const ItemTypeFields &t) {
        return t.fields.size() <= ItemFields::MaxFieldsPerType;
    }));
    return types;
}

} // namespace

QString ItemField::value(const FormItem &item) const
{
    if (text)
        return item.*text;
    return item.*flag ? QStringLiteral("true") : QStringLiteral("false");
}

void ItemField::setValue(FormItem &item, const QString &value) const
{
    // For a flag, "True" or "1" clears it. Gauge's Interactive is a text field, so its "True" is
    // stored unchanged.
    if (text)
        item.*text = value;
    else
        item.*flag = value == QLatin1String("true");
}

namespace ItemFields {

const ItemTypeFields *ofType(const QString &type)
{
    const auto &types = table();
    const auto found =
        std::find_if(types.cbegin(), types.cend(), [&](const ItemTypeFields &t) { return t.type == type; });
    return found == types.cend() ? nullptr : &*found;
}

const std::vector<const ItemField *> &all()
{
    static const std::vector<const ItemField *> fields = [] {
        std::vector<const ItemField *> distinct;
        for (const ItemTypeFields &type : table()) {
            for (const ItemField &field : type.fields) {
                // Every type has its own copy of Name, Label and any shared field, so copies are
                // recognised by the FormItem member they point to, not by address. The first copy
                // stays: for Text that is StringItem's, whose newValue is "Text" while TextField's
                // is empty. Take newValue from ofType, not from here.
                const bool known = std::any_of(distinct.cbegin(), distinct.cend(), [&](const ItemField *f) {
                    return f->text == field.text && f->flag == field.flag;
                });
                if (!known)
                    distinct.push_back(&field);
            }
        }
        return distinct;
    }();
    return fields;
}

namespace {

using Index = QHash<QString, const ItemField *>;

// The argument chooses which of a field's names is the key, so one function builds both indexes.
Index indexBy(QString ItemField::*name)
{
    Index index;
    for (const ItemField *field : all())
        index.insert(field->*name, field);
    return index;
}

} // namespace

const ItemField *byProperty(const QString &property)
{
    static const Index index = indexBy(&ItemField::property);
    // An unknown name gives a null pointer, QHash's default value. "Listener" is found here and
    // "ItemStateListener" in the other index.
    return index.value(property);
}

const ItemField *bySetProperty(const QString &property)
{
    static const Index index = indexBy(&ItemField::setProperty);
    return index.value(property);
}

FieldValues valuesOf(const FormItem &item)
{
    FieldValues values;
    // An item of an unknown type gives an array of empty strings.
    if (const ItemTypeFields *type = ofType(item.type)) {
        for (size_t i = 0; i < type->fields.size(); ++i)
            values[i] = type->fields[i].value(item);
    }
    return values;
}

} // namespace ItemFields
