/*
 * Gives access to the text or set bits behind a Value and checks array lengths. Reading a value
 * without an object gives a shared empty constant, while writing puts a new object in place unless
 * mutableText can reuse an unshared one. The casts are unchecked, so the caller must know the kind
 * of the value from its type.
 */
#include "scripting/engine/Value.h"

#include "scripting/engine/Machine.h"

namespace script {

const Text &textOf(const Value &value)
{
    static const Text empty;
    return value.object ? static_cast<StringObject *>(value.object.get())->text : empty;
}

Text &mutableText(Value &value)
{
    // Copies before the first write, so other holders of the same string keep their text.
    if (!value.object || value.object.shared())
        value.object = makeRef<StringObject>(textOf(value));
    return static_cast<StringObject *>(value.object.get())->text;
}

void setText(Value &value, Text text)
{
    // Empty text is stored as no object at all, which textOf reads back as empty.
    if (text.empty())
        value.object.reset();
    else
        value.object = makeRef<StringObject>(std::move(text));
}

const std::bitset<256> &bitsOf(const Value &value)
{
    static const std::bitset<256> empty;
    return value.object ? static_cast<SetObject *>(value.object.get())->bits : empty;
}

void setBits(Value &value, const std::bitset<256> &bits)
{
    auto set = makeRef<SetObject>();
    set->bits = bits;
    value.object = set;
}

size_t checkedLength(int64_t length, int64_t cellsEach)
{
    // Dividing the limit avoids an overflow in length * cellsEach; `cellsEach` must not be zero. A
    // negative length passes the test and becomes 0.
    const int64_t limit = MaxLength / cellsEach;
    if (length > limit)
        raiseError(ErrorKind::OutOfMemory, "Out of memory: more than " + std::to_string(limit) + " elements");
    return length > 0 ? size_t(length) : 0;
}

} // namespace script
