#pragma once

#include "designer/model/FormItem.h"

#include <QString>

#include <array>
#include <vector>

// One property of an item: the name the property access knows it by, its key
// in a form line and the field of FormItem that holds it. Every value is
// text; the listener flag is the text "true" or "false".
struct ItemField {
    QString property;    // for GetSelectedProperty
    QString setProperty; // for setSelectedProperty: the same but for the listener flag
    QString key;         // in a form line, colon included
    const char *member;  // the field's name, in FormItem and in the script record
    QString FormItem::*text = nullptr;
    bool FormItem::*flag = nullptr; // instead of `text` for the listener flag
    QString newValue;               // what a newly inserted item holds
    bool readBack = true;           // whether reading a line takes the value back

    QString value(const FormItem &item) const;
    // A flag is set only by the exact text "true".
    void setValue(FormItem &item, const QString &value) const;
};

// The fields of one item type.
struct ItemTypeFields {
    QString type;
    QString newSample;  // `wert` of a newly inserted item
    QString readSample; // `wert` of an item read from a line
    // Name and Label, then the type's own fields, in the order of the form line.
    std::vector<ItemField> fields;
};

// Each item type's fields, listed once: the form lines, the property access,
// the script record and the preview all read them from here.
namespace ItemFields {

// Null for a name that is not one of the six item types.
const ItemTypeFields *ofType(const QString &type);
// Every field once, whichever types have it: no property name is checked
// against the item's type.
const std::vector<const ItemField *> &all();
const ItemField *byProperty(const QString &property);
const ItemField *bySetProperty(const QString &property);
constexpr size_t MaxFieldsPerType = 6;
using FieldValues = std::array<QString, MaxFieldsPerType>;
// The values of the fields of the item's type, in table order, the rest empty.
FieldValues valuesOf(const FormItem &item);

} // namespace ItemFields
