#pragma once

#include "scripting/engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace script {

enum class TypeKind {
    Integer,
    Float,
    Boolean,
    Char,
    Enumeration,
    String,
    Set,
    Record,
    StaticArray,
    DynamicArray,
    OpenArray,
    Nil, // the type of nil, an empty dynamic array
};

// The integer types differ only in the range a stored value is wrapped to.
// UInt64 keeps its 64 bits in the int64_t cell; the operators that differ
// from Int64's (div, mod, comparisons, conversions to text and Double) read
// them as unsigned.
enum class IntegerRange { Byte, ShortInt, Word, SmallInt, Integer, Cardinal, Int64, UInt64 };

struct Type;

struct Field {
    std::string name;
    std::string key; // upper-case, for look-up
    const Type *type;
};

struct Type {
    Type(TypeKind k, std::string n) : kind(k), name(std::move(n)) {}

    TypeKind kind;
    std::string name;
    IntegerRange range = IntegerRange::Integer;
    std::vector<std::string> enumNames; // Enumeration
    const Type *element = nullptr;      // Set and arrays
    int64_t low = 0;                    // StaticArray index bounds, subrange bounds
    int64_t high = -1;
    const Type *base = nullptr; // a subrange's ordinal type: 'a'..'z' of Char
    int64_t maxLength = 0;      // String: the N of string[N]; 0 for no limit
    std::vector<Field> fields;  // Record

    bool isSubrange() const { return base != nullptr; }
    // The ordinal type a subrange is part of; the type itself otherwise.
    const Type *ordinalBase() const { return base ? base : this; }
    bool isOrdinal() const
    {
        return kind == TypeKind::Integer || kind == TypeKind::Boolean || kind == TypeKind::Char ||
               kind == TypeKind::Enumeration;
    }
    bool isShortString() const { return kind == TypeKind::String && maxLength > 0; }
    bool isNumeric() const { return kind == TypeKind::Integer || kind == TypeKind::Float; }
    bool isUInt64() const { return kind == TypeKind::Integer && range == IntegerRange::UInt64; }
    // Records and static arrays are copied on assignment.
    bool isCopiedByValue() const { return kind == TypeKind::Record || kind == TypeKind::StaticArray; }
    bool isArray() const
    {
        return kind == TypeKind::StaticArray || kind == TypeKind::DynamicArray || kind == TypeKind::OpenArray;
    }
    int64_t ordinalLow() const;
    int64_t ordinalHigh() const;
    int64_t length() const { return high - low + 1; }
    int fieldIndex(const std::string &upperName) const;
    // Cells one value occupies (capped just above MaxCellsPerValue).
    int64_t cellCount() const;
    std::string displayName() const;
};

// Owns every type of one compilation and knows the predefined ones.
class TypeTable {
public:
    TypeTable();
    Type *add(Type type);

    const Type *integer(IntegerRange range) const { return m_integers[int(range)]; }
    const Type *integerType() const { return integer(IntegerRange::Integer); }
    const Type *int64Type() const { return integer(IntegerRange::Int64); }
    const Type *uint64Type() const { return integer(IntegerRange::UInt64); }
    const Type *floatType() const { return m_float; }
    const Type *booleanType() const { return m_boolean; }
    const Type *charType() const { return m_char; }
    const Type *stringType() const { return m_string; }
    // string[maxLength]: a String that every store truncates.
    const Type *shortStringOf(int64_t maxLength);
    const Type *setOf(const Type *element);
    const Type *openArrayOf(const Type *element);
    const Type *dynamicArrayOf(const Type *element);
    const Type *nilType() const { return m_nil; }
    // low..high of the ordinal type `base`, stored in the smallest integer
    // range that holds it.
    const Type *subrangeOf(const Type *base, int64_t low, int64_t high);

private:
    std::vector<std::unique_ptr<Type>> m_types;
    const Type *m_integers[8] = {};
    const Type *m_float = nullptr;
    const Type *m_boolean = nullptr;
    const Type *m_char = nullptr;
    const Type *m_string = nullptr;
    const Type *m_nil = nullptr;
};

// The most cells one value of a declared type may take, so a declaration
// cannot demand more memory than a script could sensibly use.
constexpr int64_t MaxCellsPerValue = int64_t(1) << 22;

// Wraps an integer into the range of the type it is stored in.
int64_t wrapInteger(int64_t value, IntegerRange range);

// A fresh zero, empty or false value of `type`; records and static arrays get
// their own zeroed cells.
void initialiseValue(Value &value, const Type *type);
// The value as it is copied by an assignment: records and static arrays
// deeply, everything else shared.
void copyValue(Value &target, const Value &source, const Type *type);
// copyValue into the record or static array `target` already holds, when
// nothing shares it: an assignment between two records allocates nothing.
void copyValueInto(Value &target, const Value &source, const Type *type);

// A fresh array holding copies of the elements of `source`.
void copyElements(Value &target, const Value &source, const Type *elementType);
// Gives the dynamic array in `cell` `length` elements, new ones zero values.
// A shared array is copied first, as in Delphi, so other holders keep their
// elements.
void resizeArray(Value &cell, size_t length, const Type *elementType);

// Structural equality, so "array of Integer" declared twice is one type.
bool sameType(const Type *a, const Type *b);

} // namespace script
