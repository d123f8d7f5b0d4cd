#pragma once

#include "designer/model/FormItem.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

// The names of the item types, for code that has to name one.
namespace ItemType {
inline const QString StringItem = QStringLiteral("StringItem");
inline const QString TextField = QStringLiteral("TextField");
inline const QString DateField = QStringLiteral("DateField");
inline const QString ChoiceGroup = QStringLiteral("ChoiceGroup");
inline const QString Gauge = QStringLiteral("Gauge");
inline const QString ImageItem = QStringLiteral("ImageItem");
} // namespace ItemType

// One property of an item: the name the property access knows it by, its key
// in a form line, its member in the script record and the field of FormItem
// that holds it. Every value is text; the listener flag is the text "true" or
// "false".
struct ItemField {
    QString property;    // for selectedProperty, and the caption of its row on the sheet
    QString setProperty; // for setSelectedProperty: the same but for the listener flag
    QString key;         // in a form line, colon included
    const char *member;  // in the script record
    QString FormItem::*text = nullptr;
    bool FormItem::*flag = nullptr; // instead of `text` for the listener flag
    bool readBack = true;           // whether reading a line takes the value back

    QString value(const FormItem &item) const;
    // A flag is set only by the exact text "true".
    void setValue(FormItem &item, const QString &value) const;
};

// How the preview draws an item: it holds one painter per kind, and a kind
// added here without a painter there does not compile.
enum class ItemKind { StringItem, TextField, DateField, ChoiceGroup, Gauge, ImageItem, Count };

// The property sheet is filled after a click on the preview and after a choice
// in the item chooser; the rows of a type may differ between the two.
enum class SheetFill { Click, Chooser };

// A row of the property sheet showing one field of the selected item.
struct SheetRow {
    const ItemField *field;
    QStringList choices;         // offered in a drop-down; empty for a text row
    bool listOnly = false;       // the value can only be picked from the choices
    bool pictureChoices = false; // the choices are the project's picture names instead
    // Names that may follow the picked choice, each at most once, joined by
    // " | " as in "ANY | PASSWORD"; empty for most rows.
    QStringList flags;
};

struct PaletteEntry {
    QString caption;
    QString icon; // the name of its icon among the program's icons
};

// What a newly inserted item holds in one field; the others start empty.
struct NewValue {
    const ItemField *field;
    QString value;
};

// Everything the program knows of one item type.
struct ItemTypeDescriptor {
    ItemKind kind;
    QString name; // "Type:" of its form lines, "Typ" in scripts, the base of new items' names
    PaletteEntry palette;
    QString newSample;  // `sample` of a newly inserted item
    QString readSample; // `sample` of an item read from a line
    // Name and Label, then the type's own fields, in the order of the form line.
    std::vector<const ItemField *> fields;
    std::vector<NewValue> newValues;
    std::vector<SheetRow> clickRows;
    std::vector<SheetRow> chooserRows;
    // Whether the type has the listener flag among its fields: such items
    // report state changes and may take commands.
    bool hasListener = false;

    const std::vector<SheetRow> &rows(SheetFill fill) const
    {
        return fill == SheetFill::Click ? clickRows : chooserRows;
    }
};

// The registry of item types, one descriptor each: the form lines, the
// property access, the script record, the property sheet, the palette and the
// preview all read them from here.
namespace ItemTypes {

// The registry refuses a type with more fields: the preview keeps that many
// values of each item without allocating.
constexpr std::size_t MaxFieldsPerType = 6;
using FieldValues = std::array<QString, MaxFieldsPerType>;

// Every type, in the order of the palette.
const std::vector<ItemTypeDescriptor> &all();
// Null for a name that is not an item type.
const ItemTypeDescriptor *find(const QString &name);

// Every field once, whichever types have it: no property name is checked
// against the item's type.
const std::vector<const ItemField *> &fields();
const ItemField *fieldByProperty(const QString &property);
const ItemField *fieldBySetProperty(const QString &property);

// The values of the type's fields in the item, in field order, the rest empty.
FieldValues valuesOf(const ItemTypeDescriptor &type, const FormItem &item);

} // namespace ItemTypes
