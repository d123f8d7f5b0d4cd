/*
 * Describes the six item types: their palette entries, fields, starting values, samples and
 * property sheet rows. Each field exists once, in the object known() returns, and the descriptors
 * and rows refer to it by address. all() builds the descriptors from it at first use, fields()
 * gathers the distinct fields from them, and the two name indexes are built from that list. Since
 * none of these change once built, the pointers they give stay valid until the program ends.
 * Through such a field, ItemField reads or writes the matching member of any item.
 */
#include "designer/model/ItemTypes.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

using C = FormItem;

// The property name also becomes the set name and, with a colon added, the key: "MaxSize" gives
// "MaxSize:". The member name is separate because it can differ, as "LabelM" does for "Label".
ItemField textual(const char *property, const char *member, QString C::*text)
{
    const QString name = QString::fromLatin1(property);
    return ItemField{name, name, name + QLatin1Char(':'), member, text, nullptr, true};
}

// Names are given, never read: every item read gets a fresh one.
ItemField unread(ItemField field)
{
    field.readBack = false;
    return field;
}

// Every field once; each type lists the ones it has, and its sheet rows point
// at them.
struct Fields {
    const ItemField name = unread(textual("Name", "Name", &C::name));
    const ItemField label = textual("Label", "LabelM", &C::label);
    const ItemField text = textual("Text", "Text", &C::text);
    const ItemField constraints = textual("Constraints", "Constraints", &C::constraints);
    const ItemField maxSize = textual("MaxSize", "MaxSize", &C::maxSize);
    const ItemField timeZone = textual("TimeZone", "TimeZone", &C::timeZone);
    const ItemField mode = textual("Mode", "Mode", &C::mode);
    const ItemField choices = textual("ItemList", "ItemList", &C::choices);
    const ItemField imageList = textual("ImageList", "imageList", &C::imageList);
    const ItemField choiceType = textual("ChoiceType", "ChoiceType", &C::choiceType);
    const ItemField initialValue = textual("InitValue", "initValue", &C::initialValue);
    const ItemField maxValue = textual("MaxValue", "maxValue", &C::maxValue);
    const ItemField interactive = textual("Interactive", "Interactive", &C::interactive);
    const ItemField image = textual("Image", "Image", &C::image);
    const ItemField layout = textual("Layout", "Layout", &C::layout);
    const ItemField altText = textual("AlternText", "AlternText", &C::altText);
    // Read as "Listener", set and written as "ItemStateListener".
    const ItemField listener{QStringLiteral("Listener"),
                             QStringLiteral("ItemStateListener"),
                             QStringLiteral("ItemStateListener:"),
                             "ItemStateChangedListener",
                             nullptr,
                             &C::listener,
                             true};
};

// All callers must share this one object. describe and fields compare fields by address, so a
// second Fields would make equal fields look different and leave descriptors pointing at another
// set.
const Fields &known()
{
    static const Fields fields;
    return fields;
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QString::fromLatin1(value);
    return list;
}

SheetRow row(const ItemField &field)
{
    // The values are, in order, the field, its choices, whether typing is closed, whether the
    // project's pictures are offered, and the flags. The helpers below differ only in which of
    // them they fill.
    return SheetRow{&field, {}, false, false, {}};
}

// Each choice is a complete value, stored as picked.
SheetRow choice(const ItemField &field, std::initializer_list<const char *> choices)
{
    return SheetRow{&field, texts(choices), false, false, {}};
}

// A fixed set of values, every one the generator and MIDP take: picking one
// replaces the value, and nothing else can be typed.
SheetRow listOnly(const ItemField &field, std::initializer_list<const char *> choices)
{
    return SheetRow{&field, texts(choices), true, false, {}};
}

// One of the choices and any of the flags, as "ANY | PASSWORD".
SheetRow withFlags(const ItemField &field, std::initializer_list<const char *> choices,
                   std::initializer_list<const char *> flags)
{
    // Typing is closed here as in listOnly. The flags stay apart from the choices because one
    // value takes a single choice but may take several flags.
    return SheetRow{&field, texts(choices), true, false, texts(flags)};
}

SheetRow pictureChoice(const ItemField &field)
{
    return SheetRow{&field, {}, false, true, {}};
}

// Name and Label lead the fields of every type; the count of the others is
// checked here, where it is known when compiling. The palette translates the
// caption (in the context "ItemTypes"); the type's name is the form files'.
template <std::size_t N>
ItemTypeDescriptor describe(ItemKind kind, const QString &name, const char *caption, const char *icon,
                            const ItemField *const (&own)[N])
{
    // valuesOf writes by index into an array of this size. N counts the type's own fields and 2
    // stands for Name and Label, so the four of TextField, ChoiceGroup or Gauge fill it exactly; a
    // fifth would not compile.
    static_assert(2 + N <= ItemTypes::MaxFieldsPerType, "the preview keeps at most MaxFieldsPerType values");
    const Fields &f = known();
    ItemTypeDescriptor type;
    type.kind = kind;
    type.name = name;
    type.palette = PaletteEntry{QString::fromLatin1(caption), QString::fromLatin1(icon)};
    // These addresses lead into the shared Fields object, not into the descriptor, so a descriptor
    // can be copied or moved without breaking them.
    type.fields = {&f.name, &f.label};
    type.fields.insert(type.fields.end(), std::begin(own), std::end(own));
    // Worked out from the list, so the two cannot disagree: listing the listener field is all a
    // type has to do. StringItem and ImageItem leave it out and get false.
    type.hasListener = std::find(type.fields.cbegin(), type.fields.cend(), &f.listener) != type.fields.cend();
    return type;
}

// Name and Label lead the rows of every type too.
std::vector<SheetRow> sheet(std::initializer_list<SheetRow> own)
{
    // Rows are chosen apart from the fields. The listener, for one, is a field of four types but
    // has no row in any sheet.
    const Fields &f = known();
    std::vector<SheetRow> rows{row(f.name), row(f.label)};
    rows.insert(rows.end(), own);
    return rows;
}

ItemTypeDescriptor stringItem(const Fields &f)
{
    ItemTypeDescriptor type = describe(ItemKind::StringItem, ItemType::StringItem,
                                       QT_TRANSLATE_NOOP("ItemTypes", "Text"), "palette-text", {&f.text});
    // Starting values belong to the type, not to the field: TextField shares this Text field but
    // gives it no starting value.
    type.newValues = {{&f.text, QStringLiteral("Text")}};
    type.clickRows = sheet({row(f.text)});
    type.chooserRows = type.clickRows;
    return type;
}

ItemTypeDescriptor textField(const Fields &f)
{
    ItemTypeDescriptor type =
        describe(ItemKind::TextField, ItemType::TextField, QT_TRANSLATE_NOOP("ItemTypes", "Edit"),
                 "palette-edit", {&f.text, &f.constraints, &f.maxSize, &f.listener});
    type.newSample = QStringLiteral("Text");
    type.readSample = QStringLiteral("123");
    // Only the fields that start with something are listed. Text and MaxSize have no entry here.
    type.newValues = {{&f.constraints, QStringLiteral("ANY")}};
    // An input mode and its modifiers, as MIDP 2.0 names them.
    type.clickRows =
        sheet({row(f.text),
               withFlags(f.constraints, {"ANY", "EMAILADDR", "NUMERIC", "PHONENUMBER", "URL", "DECIMAL"},
                         {"PASSWORD", "UNEDITABLE", "SENSITIVE", "NON_PREDICTIVE", "INITIAL_CAPS_WORD",
                          "INITIAL_CAPS_SENTENCE"}),
               row(f.maxSize)});
    type.chooserRows = type.clickRows;
    return type;
}

ItemTypeDescriptor dateField(const Fields &f)
{
    ItemTypeDescriptor type =
        describe(ItemKind::DateField, ItemType::DateField, QT_TRANSLATE_NOOP("ItemTypes", "Date/Time"),
                 "palette-datetime", {&f.timeZone, &f.mode, &f.listener});
    type.newSample = QStringLiteral("Date");
    type.readSample = QStringLiteral("123");
    type.newValues = {{&f.mode, QStringLiteral("DATE_TIME")}};
    // The starting mode above has to be one of these three, because the row lets nothing else be
    // typed.
    type.clickRows = sheet({row(f.timeZone), listOnly(f.mode, {"DATE", "TIME", "DATE_TIME"})});
    type.chooserRows = type.clickRows;
    return type;
}

ItemTypeDescriptor choiceGroup(const Fields &f)
{
    ItemTypeDescriptor type =
        describe(ItemKind::ChoiceGroup, ItemType::ChoiceGroup, QT_TRANSLATE_NOOP("ItemTypes", "Listbox"),
                 "palette-listbox", {&f.choices, &f.imageList, &f.choiceType, &f.listener});
    type.readSample = QStringLiteral("123");
    // All the choices lie in one text, separated by commas. The starting type must be among the
    // closed choices of its row below.
    type.newValues = {{&f.choices, QStringLiteral("Choice1,Choice2,Choice3")},
                      {&f.choiceType, QStringLiteral("EXCLUSIVE")}};
    type.clickRows =
        sheet({row(f.choices), row(f.imageList), listOnly(f.choiceType, {"EXCLUSIVE", "MULTIPLE", "POPUP"})});
    type.chooserRows = type.clickRows;
    return type;
}

ItemTypeDescriptor gauge(const Fields &f)
{
    ItemTypeDescriptor type =
        describe(ItemKind::Gauge, ItemType::Gauge, QT_TRANSLATE_NOOP("ItemTypes", "Gauge"), "palette-gauge",
                 {&f.initialValue, &f.maxValue, &f.interactive, &f.listener});
    // Interactive is a text field, so "True" keeps its capital and must match the row's choice to
    // the letter. The rule that only "true" counts applies to the listener flag alone.
    type.newValues = {{&f.initialValue, QStringLiteral("25")},
                      {&f.maxValue, QStringLiteral("100")},
                      {&f.interactive, QStringLiteral("True")}};
    type.clickRows =
        sheet({row(f.initialValue), row(f.maxValue), listOnly(f.interactive, {"False", "True"})});
    type.chooserRows = type.clickRows;
    return type;
}

// A click offers the project's pictures and the layouts combined with line
// breaks; the chooser a placeholder picture and the single layouts.
ItemTypeDescriptor imageItem(const Fields &f)
{
    ItemTypeDescriptor type =
        describe(ItemKind::ImageItem, ItemType::ImageItem, QT_TRANSLATE_NOOP("ItemTypes", "Image"),
                 "palette-image", {&f.image, &f.layout, &f.altText});
    type.newSample = QStringLiteral("c:\\stars.png");
    // Image has no starting value; the path above is only the sample.
    type.newValues = {{&f.layout, QStringLiteral("LAYOUT_DEFAULT")}};
    // LAYOUT_DEFAULT comes first, then the three alignments alone, then each alignment with a
    // break before, after or on both sides: 1 + 3 + 9 = 13 values. Each is stored whole, so a
    // combination that is not listed cannot be put together from two picks.
    const std::initializer_list<const char *> combinedLayouts = {
        "LAYOUT_DEFAULT",
        "LAYOUT_LEFT",
        "LAYOUT_CENTER",
        "LAYOUT_RIGHT",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
    };
    // The two line breaks stand here as values of their own, without an alignment.
    const std::initializer_list<const char *> singleLayouts = {
        "LAYOUT_DEFAULT",       "LAYOUT_CENTER",         "LAYOUT_LEFT",
        "LAYOUT_NEWLINE_AFTER", "LAYOUT_NEWLINE_BEFORE", "LAYOUT_RIGHT"};
    // The text row comes before the layout here and after it in the chooser. Row order is free;
    // only the order in type.fields decides where valuesOf puts a value.
    type.clickRows = sheet({pictureChoice(f.image), row(f.altText), choice(f.layout, combinedLayouts)});
    type.chooserRows =
        sheet({choice(f.image, {"Image.png"}), choice(f.layout, singleLayouts), row(f.altText)});
    return type;
}

using Index = QHash<QString, const ItemField *>;

// The argument chooses which of a field's names is the key. No two fields share a property name or
// a set name, so no insert replaces an earlier entry.
Index indexBy(QString ItemField::*name)
{
    Index index;
    for (const ItemField *field : ItemTypes::fields())
        index.insert(field->*name, field);
    return index;
}

} // namespace

QString ItemField::value(const FormItem &item) const
{
    // Exactly one of the two pointers is set, so a null text pointer means the flag pointer can be
    // followed.
    if (text)
        return item.*text;
    return item.*flag ? QStringLiteral("true") : QStringLiteral("false");
}

void ItemField::setValue(FormItem &item, const QString &value) const
{
    // Text is stored as given, without a check. A flag is cleared by everything but the exact
    // "true", so "True" or "1" turns it off.
    if (text)
        item.*text = value;
    else
        item.*flag = value == QLatin1String("true");
}

namespace ItemTypes {

const std::vector<ItemTypeDescriptor> &all()
{
    static const std::vector<ItemTypeDescriptor> types = [] {
        const Fields &f = known();
        // fields() walks the types in this order, so it also fixes the order of the distinct
        // fields.
        return std::vector<ItemTypeDescriptor>{stringItem(f),  textField(f), dateField(f),
                                               choiceGroup(f), gauge(f),     imageItem(f)};
    }();
    return types;
}

const ItemTypeDescriptor *find(const QString &name)
{
    // The name must match exactly, capitals included. The result points into the static list and
    // must not be deleted.
    for (const ItemTypeDescriptor &type : all()) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

const std::vector<const ItemField *> &fields()
{
    static const std::vector<const ItemField *> distinct = [] {
        std::vector<const ItemField *> list;
        for (const ItemTypeDescriptor &type : all()) {
            for (const ItemField *field : type.fields) {
                // Types that share a field hold the same address, so comparing pointers is enough.
                // StringItem brings in Name, Label and Text; TextField then adds only Constraints,
                // MaxSize and the listener. The six types together give 17 fields.
                if (std::find(list.cbegin(), list.cend(), field) == list.cend())
                    list.push_back(field);
            }
        }
        return list;
    }();
    return distinct;
}

const ItemField *fieldByProperty(const QString &property)
{
    static const Index index = indexBy(&ItemField::property);
    // An unknown name gives a null pointer, QHash's default value, so check the result before use.
    // The listener is found here as "Listener" only.
    return index.value(property);
}

const ItemField *fieldBySetProperty(const QString &property)
{
    static const Index index = indexBy(&ItemField::setProperty);
    // Differs from the index above for one field: the listener is found here as
    // "ItemStateListener" only.
    return index.value(property);
}

FieldValues valuesOf(const ItemTypeDescriptor &type, const FormItem &item)
{
    FieldValues values;
    // values[i] belongs to type.fields[i], so the caller must pass the item's own type for the
    // positions to mean anything; this is not checked. A StringItem fills the first three places
    // and leaves the other three empty.
    for (std::size_t i = 0; i < type.fields.size(); ++i)
        values[i] = type.fields[i]->value(item);
    return values;
}

} // namespace ItemTypes
