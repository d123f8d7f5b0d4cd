/*
 * Works out the size and alignment of a script type by its kind. Arrays and records call
 * sizeOfType again for their parts, and a part of unknown size makes the whole unknown. Callers
 * must therefore test `bytes` for a negative value before calculating with it.
 */
#include "scripting/engine/TypeSizes.h"

#include <algorithm>

namespace script {

namespace {

constexpr TypeSize Unknown{-1, 1};

TypeSize simple(int64_t bytes)
{
    return {bytes, bytes};
}

// A subrange carries the range that TypeTable::subrangeOf picked, so 0..100 counts as Byte and
// takes one byte.
TypeSize integerSize(IntegerRange range)
{
    switch (range) {
    case IntegerRange::Byte:
    case IntegerRange::ShortInt:
        return simple(1);
    case IntegerRange::Word:
    case IntegerRange::SmallInt:
        return simple(2);
    case IntegerRange::Integer:
    case IntegerRange::Cardinal:
        return simple(4);
    case IntegerRange::Int64:
    case IntegerRange::UInt64:
        return simple(8);
    }
    return Unknown;
}

// Free Pascal stores an enumeration in the fewest bytes that hold it.
TypeSize enumerationSize(const Type &type)
{
    // Counts the names of the full enumeration even for a subrange of it. 256 names fit one byte,
    // 257 need two.
    const int64_t count = type.ordinalBase()->ordinalHigh() + 1;
    return simple(count <= 0x100 ? 1 : count <= 0x10000 ? 2 : 4);
}

int64_t alignedUp(int64_t offset, int64_t alignment)
{
    // Rounds up to a multiple: offset 5 at alignment 4 becomes 8, and 8 stays 8.
    return (offset + alignment - 1) / alignment * alignment;
}

TypeSize recordSize(const Type &type)
{
    int64_t offset = 0, alignment = 1;
    for (const Field &field : type.fields) {
        const TypeSize size = sizeOfType(*field.type);
        if (size.bytes < 0)
            return Unknown;
        // Byte, Integer, Byte land at offsets 0, 4 and 8 and end at 9.
        offset = alignedUp(offset, size.alignment) + size.bytes;
        alignment = std::max(alignment, size.alignment);
    }
    // The padding at the end, here from 9 to 12, keeps every element aligned when records stand in
    // an array.
    return {alignedUp(offset, alignment), alignment};
}

} // namespace

TypeSize sizeOfType(const Type &type)
{
    switch (type.kind) {
    case TypeKind::Integer:
        return integerSize(type.range);
    case TypeKind::String:
        // string[N] is stored in place: a length byte and N characters.
        return type.maxLength > 0 ? TypeSize{type.maxLength + 1, 1} : simple(8);
    case TypeKind::Float:
    case TypeKind::DynamicArray:
    case TypeKind::Nil:
        return simple(8);
    case TypeKind::Boolean:
        return simple(1);
    case TypeKind::Char:
        return simple(2);
    case TypeKind::Enumeration:
        return enumerationSize(type);
    case TypeKind::Record:
        return recordSize(type);
    case TypeKind::StaticArray: {
        const TypeSize element = sizeOfType(*type.element);
        if (element.bytes < 0)
            return Unknown;
        // No gaps are needed between elements, as record sizes are already padded to their
        // alignment.
        return {element.bytes * type.length(), element.alignment};
    }
    case TypeKind::Set:
    case TypeKind::OpenArray:
        return Unknown;
    }
    return Unknown;
}

} // namespace script
