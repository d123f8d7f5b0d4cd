/*
 * Describes script types and applies them to values. TypeTable creates the types and owns them, so
 * the pointers between types hold as long as the table lives. The value functions walk a type and
 * a value side by side: initialiseValue builds nested cells, copyValue duplicates them,
 * copyValueInto reuses those already there, and resizeArray relies on the first two. Records and
 * static arrays sit in aggregates that must be copied cell by cell, while other kinds simply share
 * their object.
 */
#include "scripting/engine/Types.h"

#include "scripting/engine/Text.h"

#include <algorithm>
#include <limits>

namespace script {

int64_t Type::ordinalLow() const
{
    // Must come first: a subrange has the kind of its base, so the switch would give the bounds of
    // the stored range or the whole base type.
    if (isSubrange())
        return low;
    switch (kind) {
    case TypeKind::Integer:
        switch (range) {
        case IntegerRange::Byte:
        case IntegerRange::Word:
        case IntegerRange::Cardinal:
        case IntegerRange::UInt64:
            return 0;
        case IntegerRange::ShortInt:
            return -128;
        case IntegerRange::SmallInt:
            return -32768;
        case IntegerRange::Integer:
            return std::numeric_limits<int32_t>::min();
        case IntegerRange::Int64:
            return std::numeric_limits<int64_t>::min();
        }
        return 0;
    default:
        return 0;
    }
}

int64_t Type::ordinalHigh() const
{
    if (isSubrange())
        return high;
    switch (kind) {
    case TypeKind::Integer:
        switch (range) {
        case IntegerRange::Byte:
            return 255;
        case IntegerRange::ShortInt:
            return 127;
        case IntegerRange::Word:
            return 65535;
        case IntegerRange::SmallInt:
            return 32767;
        case IntegerRange::Integer:
            return std::numeric_limits<int32_t>::max();
        case IntegerRange::Cardinal:
            return std::numeric_limits<uint32_t>::max();
        case IntegerRange::Int64:
        // High(UInt64) does not fit the int64_t that bounds are kept in, so
        // checks that compare bounds see UInt64 as 0..High(Int64);
        // NodeBuilder::bounds gives the true High.
        case IntegerRange::UInt64:
            return std::numeric_limits<int64_t>::max();
        }
        return 0;
    case TypeKind::Boolean:
        return 1;
    case TypeKind::Char:
        return 0xFFFF;
    case TypeKind::Enumeration:
        // With no names this is -1, below ordinalLow, which makes the range empty.
        return int64_t(enumNames.size()) - 1;
    default:
        return 0;
    }
}

int64_t Type::cellCount() const
{
    if (kind == TypeKind::Record) {
        // The record itself takes one cell, and its fields add theirs. Capping at each step keeps
        // the sum from overflowing, and one above the limit is enough to show that the type is too
        // large.
        int64_t cells = 1;
        for (const auto &field : fields)
            cells = std::min(cells + field.type->cellCount(), MaxCellsPerValue + 1);
        return cells;
    }
    if (kind == TypeKind::StaticArray) {
        const int64_t each = element->cellCount();
        // Divides instead of multiplying, so huge bounds cannot overflow. An array of 1000
        // Integers takes 1001 cells, and 1000 of those arrays take 1 + 1000 * 1001 = 1001001.
        if (length() > (MaxCellsPerValue + 1) / each)
            return MaxCellsPerValue + 1;
        return 1 + length() * each;
    }
    return 1;
}

// Compares exactly with the upper-case key, so a caller must upper-case the name first.
int Type::fieldIndex(const std::string &upperName) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key == upperName)
            return int(i);
    }
    return -1;
}

std::string Type::displayName() const
{
    // Types built in place have no name and are spelled out, as in "array[1..3] of set of Byte".
    // Unnamed records and ordinal subranges end up as plain "type".
    if (!name.empty())
        return name;
    switch (kind) {
    case TypeKind::Set:
        return element ? "set of " + element->displayName() : "set";
    case TypeKind::DynamicArray:
    case TypeKind::OpenArray:
        return "array of " + element->displayName();
    case TypeKind::String:
        return "string[" + std::to_string(maxLength) + "]";
    case TypeKind::StaticArray:
        return "array[" + std::to_string(low) + ".." + std::to_string(high) + "] of " +
               element->displayName();
    default:
        return "type";
    }
}

TypeTable::TypeTable()
{
    // The order must match IntegerRange, since one index picks both the name and the range.
    static const char *const integerNames[] = {"Byte",    "ShortInt", "Word",  "SmallInt",
                                               "Integer", "Cardinal", "Int64", "UInt64"};
    for (int r = 0; r < 8; ++r) {
        Type t{TypeKind::Integer, integerNames[r]};
        t.range = IntegerRange(r);
        m_integers[r] = add(std::move(t));
    }
    m_float = add(Type{TypeKind::Float, "Double"});
    m_boolean = add(Type{TypeKind::Boolean, "Boolean"});
    m_char = add(Type{TypeKind::Char, "Char"});
    m_string = add(Type{TypeKind::String, "String"});
    m_nil = add(Type{TypeKind::Nil, "nil"});
}

const Type *TypeTable::shortStringOf(int64_t maxLength)
{
    Type t{TypeKind::String, ""};
    t.maxLength = maxLength;
    return add(std::move(t));
}

const Type *TypeTable::subrangeOf(const Type *base, int64_t low, int64_t high)
{
    // Starts from a copy of the full ordinal type, so a subrange of a subrange refers straight to
    // the root, and an enumeration keeps its names.
    Type t = *base->ordinalBase();
    t.name.clear();
    t.base = base->ordinalBase();
    t.low = low;
    t.high = high;
    if (t.kind == TypeKind::Integer) {
        // Stays in place when no smaller range fits. The loop takes the first fit in the order of
        // the enum: 0..200 becomes Byte, while -1..200 fails Byte, ShortInt and Word and becomes
        // SmallInt.
        t.range = IntegerRange::Int64;
        for (int r = 0; r < int(IntegerRange::Int64); ++r) {
            const Type *candidate = integer(IntegerRange(r));
            if (candidate->ordinalLow() <= low && candidate->ordinalHigh() >= high) {
                t.range = IntegerRange(r);
                break;
            }
        }
    }
    return add(std::move(t));
}

Type *TypeTable::add(Type type)
{
    // Each type is allocated by itself, so the returned pointer stays valid when the vector grows.
    m_types.push_back(std::make_unique<Type>(std::move(type)));
    return m_types.back().get();
}

// Adds a new type on each call, even for an element seen before, so types must be compared with
// sameType and not by pointer.
const Type *TypeTable::setOf(const Type *element)
{
    Type t{TypeKind::Set, ""};
    t.element = element;
    return add(std::move(t));
}

const Type *TypeTable::openArrayOf(const Type *element)
{
    Type t{TypeKind::OpenArray, ""};
    t.element = element;
    return add(std::move(t));
}

const Type *TypeTable::dynamicArrayOf(const Type *element)
{
    Type t{TypeKind::DynamicArray, ""};
    t.element = element;
    return add(std::move(t));
}

int64_t wrapInteger(int64_t value, IntegerRange range)
{
    // The casts keep the low bits and read them with the sign of the range: 300 as Byte is 44, and
    // 200 as ShortInt is -56.
    switch (range) {
    case IntegerRange::Byte:
        return uint8_t(value);
    case IntegerRange::ShortInt:
        return int8_t(value);
    case IntegerRange::Word:
        return uint16_t(value);
    case IntegerRange::SmallInt:
        return int16_t(value);
    case IntegerRange::Integer:
        return int32_t(value);
    case IntegerRange::Cardinal:
        return uint32_t(value);
    case IntegerRange::Int64:
    case IntegerRange::UInt64:
        return value;
    }
    return value;
}

void initialiseValue(Value &value, const Type *type)
{
    // For kinds without cells of their own this is the whole job; records and static arrays go on
    // to build an aggregate and recurse into it.
    value.clear();
    if (type->kind == TypeKind::Record) {
        auto record = makeRef<Aggregate>();
        record->items.resize(type->fields.size());
        for (size_t i = 0; i < type->fields.size(); ++i)
            initialiseValue(record->items[i], type->fields[i].type);
        value.object = record;
    } else if (type->kind == TypeKind::StaticArray) {
        auto array = makeRef<Aggregate>();
        array->items.resize(size_t(type->length()));
        for (auto &item : array->items)
            initialiseValue(item, type->element);
        value.object = array;
    }
}

void copyValue(Value &target, const Value &source, const Type *type)
{
    // A record or array without an object has no cells to duplicate, so it is assigned like a
    // simple value.
    if (!type->isCopiedByValue() || !source.object) {
        target = source;
        return;
    }
    if (type->kind == TypeKind::StaticArray) {
        copyElements(target, source, type->element);
        return;
    }
    // Each field is copied by its own type: nested records are duplicated, while strings and
    // dynamic arrays stay shared. The copy is finished before the target changes, so both may be
    // the same value.
    const auto &from = aggregateOf(source)->items;
    auto copy = makeRef<Aggregate>();
    copy->items.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        copyValue(copy->items[i], from[i], type->fields[i].type);
    target.i = 0;
    target.object = copy;
}

void copyValueInto(Value &target, const Value &source, const Type *type)
{
    if (!type->isCopiedByValue()) {
        target = source;
        return;
    }
    Aggregate *into = aggregateOf(target);
    const Aggregate *from = aggregateOf(source);
    // Writing in place is allowed only into cells that no one else holds, or the other holders
    // would see the change. If both sides have the same aggregate, copyValue gives the target its
    // own. The test is repeated at each nested level, so one shared field does not force a copy of
    // the whole record.
    if (!into || !from || into == from || target.object.shared() ||
        into->items.size() != from->items.size()) {
        copyValue(target, source, type);
        return;
    }
    for (size_t i = 0; i < from->items.size(); ++i)
        copyValueInto(into->items[i], from->items[i],
                      type->kind == TypeKind::StaticArray ? type->element : type->fields[i].type);
}

void copyElements(Value &target, const Value &source, const Type *elementType)
{
    target.i = 0;
    // No object means an array without elements, and the target ends up the same way.
    if (!source.object) {
        target.object.reset();
        return;
    }
    const auto &from = aggregateOf(source)->items;
    auto copy = makeRef<Aggregate>();
    copy->items.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        copyValue(copy->items[i], from[i], elementType);
    target.object = copy;
}

void resizeArray(Value &cell, size_t length, const Type *elementType)
{
    Aggregate *array = aggregateOf(cell);
    const size_t oldLength = array ? array->items.size() : 0;
    if (!array || cell.object.shared()) {
        // The copy's elements are values of their own: records and static
        // arrays in it must not stay shared with the old array.
        auto copy = makeRef<Aggregate>();
        // Elements that the new length drops are not worth copying.
        const size_t kept = std::min(oldLength, length);
        copy->items.resize(kept);
        for (size_t i = 0; i < kept; ++i)
            copyValue(copy->items[i], array->items[i], elementType);
        cell.object = copy;
        // Without this switch the resize below would change the old array, which other values may
        // still hold.
        array = copy.get();
    }
    array->items.resize(length);
    // Growing from 3 to 5 initialises elements 3 and 4; shrinking leaves nothing to do here.
    for (size_t i = oldLength; i < length; ++i)
        initialiseValue(array->items[i], elementType);
}

bool sameType(const Type *a, const Type *b)
{
    if (a == b)
        return true;
    if (a->kind != b->kind)
        return false;
    switch (a->kind) {
    case TypeKind::Integer:
        // Bounds play no part, only the stored range: 1..10 and Byte count as the same type.
        return a->range == b->range;
    case TypeKind::Float:
    case TypeKind::Boolean:
    case TypeKind::Char:
        return true;
    case TypeKind::String:
        return a->maxLength == b->maxLength;
    case TypeKind::Set:
        // A set type without an element type matches every set.
        return !a->element || !b->element || sameType(a->element, b->element);
    case TypeKind::DynamicArray:
    case TypeKind::OpenArray:
        return sameType(a->element, b->element);
    case TypeKind::StaticArray:
        return a->low == b->low && a->high == b->high && sameType(a->element, b->element);
    case TypeKind::Enumeration:
        // Subranges of one enumeration match each other and the enumeration itself, but two
        // separate declarations differ even with equal names.
        return a->ordinalBase() == b->ordinalBase();
    case TypeKind::Nil:
        return true;
    case TypeKind::Record:
        // Records match only by identity, which the pointer test at the top has already settled.
        return false;
    }
    return false;
}

} // namespace script
