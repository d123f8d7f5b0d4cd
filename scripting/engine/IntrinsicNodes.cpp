/*
 * Evaluates the built-in routines of the script language as expression nodes. A node evaluates its
 * operands into local Values, computes, and either returns a number through evalInt or evalFloat
 * or fills `out`. Nodes that change a variable ignore `out` and write to the cell that
 * target->locate returns. They evaluate the operands that supply the new value before locating the
 * cell, so no operand runs between getting the pointer and using it. Script positions in texts
 * count from 1, while the helpers here count from 0.
 */
#include "scripting/engine/IntrinsicNodes.h"

#include "scripting/engine/Conversions.h"
#include "scripting/engine/Format.h"
#include "scripting/engine/Random.h"
#include "scripting/engine/TextSearch.h"
#include "scripting/engine/Types.h"
#include "scripting/engine/WriteFormat.h"

#include <algorithm>
#include <cmath>

namespace script {

int64_t StringLength::evalInt(Frame &frame)
{
    Value v;
    operand->eval(frame, v);
    return int64_t(textOf(v).size());
}

int64_t ArrayLength::evalInt(Frame &frame)
{
    Value v;
    operand->eval(frame, v);
    const Aggregate *array = aggregateOf(v);
    // An array without an object has length 0, so with offset -1 its High is -1.
    return (array ? int64_t(array->items.size()) : 0) + offset;
}

void SetStringLength::eval(Frame &frame, Value &)
{
    size_t newLength = checkedLength(length->evalInt(frame));
    // A short string is cut to its declared maximum instead of failing: a length of 300 for a
    // maximum of 80 gives 80.
    if (target->type->isShortString())
        newLength = std::min(newLength, size_t(target->type->maxLength));
    Value *cell = target->locate(frame, nullptr);
    // Length 0 is stored as a cell without an object. Growing keeps the old characters and fills
    // the rest with blanks.
    if (newLength == 0)
        cell->object.reset();
    else
        mutableText(*cell).resize(newLength, ' ');
}

namespace {

// Resizes one level, then recurses into each element with the next length. Sizes {2, 3} make the
// outer array 2 long and both inner arrays 3 long.
void resizeLevels(Value &cell, const Type *arrayType, const std::vector<size_t> &sizes, size_t level)
{
    resizeArray(cell, sizes[level], arrayType->element);
    if (level + 1 == sizes.size())
        return;
    for (Value &inner : aggregateOf(cell)->items)
        resizeLevels(inner, arrayType->element, sizes, level + 1);
}

} // namespace

void SetArrayLength::eval(Frame &frame, Value &)
{
    // The lengths are all evaluated and checked before the first array is touched, so a length
    // that fails leaves the variable as it was.
    std::vector<size_t> sizes;
    int64_t total = 1;
    const Type *innermost = target->type;
    for (const auto &length : lengths) {
        const int64_t requested = length->evalInt(frame);
        // Goes down one array level per length. After the loop this is the type of the elements at
        // the deepest level, which the check of the total needs.
        innermost = innermost->element;
        // Elements that are records or static arrays take many cells each.
        sizes.push_back(checkedLength(requested, innermost->cellCount()));
        // Capping the product just above MaxLength keeps it from overflowing over many levels, yet
        // still shows that the limit is passed. Lengths 1000 and 2000 give a total of 2000000
        // elements.
        total = std::min(total * int64_t(sizes.back()), MaxLength + 1);
    }
    checkedLength(total, innermost->cellCount());
    resizeLevels(*target->locate(frame, nullptr), target->type, sizes, 0);
}

void IncDec::eval(Frame &frame, Value &)
{
    const int64_t d = delta->evalInt(frame);
    Value *cell = target->locate(frame, nullptr);
    // The sum is taken unsigned because signed overflow is undefined in C++. Integers then wrap to
    // their range, so 255 + 1 in an unsigned 8-bit variable becomes 0; other ordinals keep the
    // plain sum.
    const int64_t v = int64_t(uint64_t(cell->i) + uint64_t(d));
    cell->i = target->type->kind == TypeKind::Integer ? wrapInteger(v, target->type->range) : v;
}

int64_t IntAbs::evalInt(Frame &frame)
{
    const int64_t v = operand->evalInt(frame);
    // Negating as unsigned avoids signed overflow. The lowest Int64 has no positive counterpart
    // and comes back unchanged.
    return v < 0 ? int64_t(0 - uint64_t(v)) : v;
}

double FloatAbs::evalFloat(Frame &frame)
{
    return std::fabs(operand->evalFloat(frame));
}

int64_t IntMinMax::evalInt(Frame &frame)
{
    const int64_t a = left->evalInt(frame);
    const int64_t b = right->evalInt(frame);
    return max ? std::max(a, b) : std::min(a, b);
}

double FloatMinMax::evalFloat(Frame &frame)
{
    const double a = left->evalFloat(frame);
    const double b = right->evalFloat(frame);
    // Comparisons with a NaN are false, so if either side is one, both functions return the left
    // operand.
    return max ? std::max(a, b) : std::min(a, b);
}

void SetInclude::eval(Frame &frame, Value &)
{
    const int64_t e = element->evalInt(frame);
    Value *cell = target->locate(frame, nullptr);
    // A set holds the ordinals 0 to 255; including or excluding one outside them changes nothing.
    // The target has been located by then, so that step runs in either case.
    if (e < 0 || e > 255)
        return;
    auto bits = bitsOf(*cell);
    bits.set(size_t(e), include);
    setBits(*cell, bits);
}

int64_t IsAssigned::evalInt(Frame &frame)
{
    Value v;
    operand->eval(frame, v);
    return bool(v.object);
}

void IntToHexCall::eval(Frame &frame, Value &out)
{
    const int64_t v = value->evalInt(frame);
    // The 32-bit cast drops the upper half, and the widening to 64 bits that follows fills it with
    // zeros. So -1 is passed on as $FFFFFFFF, not as sixteen F digits.
    setText(out, asciiText(hexDigits(is32Bit ? uint32_t(v) : uint64_t(v), digits->evalInt(frame))));
}

int64_t PosCall::evalInt(Frame &frame)
{
    Value sub, s;
    needle->eval(frame, sub);
    haystack->eval(frame, s);
    const int64_t from = offset ? offset->evalInt(frame) : 1;
    if (from < 1)
        return 0;
    // Converts the offset from base 1 to base 0 and the hit back again: offset 3 searches from
    // index 2, and a hit at index 4 returns 5.
    const size_t at = findText(textOf(s), textOf(sub), size_t(from - 1));
    return at == Text::npos ? 0 : int64_t(at) + 1;
}

namespace {

// The part of a sequence of `length` items that Copy takes from `first` on:
// clamped to the sequence, empty for a count below 1.
std::pair<size_t, size_t> clampedSlice(int64_t length, int64_t first, int64_t count)
{
    first = std::max<int64_t>(first, 0);
    if (first >= length || count <= 0)
        return {0, 0};
    // Comparing the count with what is left avoids first + count, which could overflow for a huge
    // count. Length 5, first 3 and count 10 give {3, 2}.
    return {size_t(first), size_t(std::min(count, length - first))};
}

} // namespace

void CopyText::eval(Frame &frame, Value &out)
{
    Value s;
    text->eval(frame, s);
    // An index below 1 is moved to the start without shortening the count: index 0 and count 2 on
    // 'abcde' give 'ab'.
    const int64_t first = index->evalInt(frame) - 1, n = count->evalInt(frame);
    const Text &whole = textOf(s);
    const auto [begin, size] = clampedSlice(int64_t(whole.size()), first, n);
    out.clear();
    if (size > 0)
        setText(out, whole.substr(begin, size));
}

void CopyArray::eval(Frame &frame, Value &out)
{
    Value source;
    array->eval(frame, source);
    const Aggregate *items = aggregateOf(source);
    const int64_t length = items ? int64_t(items->items.size()) : 0;
    int64_t first = 0, n = length;
    if (index) {
        first = index->evalInt(frame);
        n = count->evalInt(frame);
    }
    // Unlike a text's, an array's slice that starts before the array loses
    // the items it would have had there, as in Free Pascal.
    if (first < 0) {
        // Index -2 with count 5 leaves a count of 3 from item 0. If the count drops to 0 or below,
        // clampedSlice returns an empty slice.
        n += first;
        first = 0;
    }
    const auto [begin, size] = clampedSlice(length, first, n);
    out.clear();
    if (size == 0)
        return;
    auto copy = makeRef<Aggregate>();
    copy->items.resize(size);
    // Elements go through copyValue with their element type, into a new aggregate, so the result
    // does not share the source's list of items.
    for (size_t i = 0; i < size; ++i)
        copyValue(copy->items[i], items->items[begin + i], type->element);
    out.object = copy;
}

double RandomFraction::evalFloat(Frame &frame)
{
    // Both random nodes use this one slot of the globals, so they share a single seed.
    return randomFraction(frame.globals[RandSeedSlot]);
}

int64_t RandomBelow::evalInt(Frame &frame)
{
    return randomBelow(frame.globals[RandSeedSlot], range->evalInt(frame));
}

void FormatCall::eval(Frame &frame, Value &out)
{
    Value f;
    format->eval(frame, f);
    std::vector<FormatArgument> values;
    for (const auto &argument : arguments) {
        Value v;
        argument->eval(frame, v);
        FormatArgument value;
        switch (argument->type->kind) {
        case TypeKind::Float:
            value.kind = FormatArgument::Kind::Float;
            value.real = v.f;
            break;
        case TypeKind::String:
            value.kind = FormatArgument::Kind::Text;
            value.text = textOf(v);
            break;
        case TypeKind::Char:
            value.kind = FormatArgument::Kind::Text;
            // A character is handed over as a text of length 1, so formatText sees no separate
            // kind for it.
            value.text = Text(1, char16_t(v.i));
            break;
        default:
            value.integer = v.i;
            // Only integers narrower than 64 bits are marked; Booleans, enumerations and both
            // 64-bit integer types are not.
            value.is32Bit = argument->type->kind == TypeKind::Integer &&
                            argument->type->range != IntegerRange::Int64 && !argument->type->isUInt64();
            break;
        }
        values.push_back(std::move(value));
    }
    setText(out, raisingAt(*this, [&] { return formatText(textOf(f), values); }));
}

void HandledException::eval(Frame &frame, Value &out)
{
    const Machine &machine = frame.machine;
    auto record = makeRef<Aggregate>();
    // The order of the two items must match the record type that scripts see: Message first,
    // ClassName second.
    record->items.resize(2);
    // Division by zero comes without a text of its own; these are Free
    // Pascal's.
    Text message = machine.exceptionParam;
    if (message.empty() && machine.exceptionClass == ExceptionClass::EDivByZero)
        message = asciiText("Division by zero");
    else if (message.empty() && machine.exceptionClass == ExceptionClass::EZeroDivide)
        message = asciiText("Floating point division by zero");
    setText(record->items[0], std::move(message));
    setText(record->items[1], asciiText(exceptionClassName(machine.exceptionClass)));
    out.clear();
    out.object = record;
}

void WriteArgument::eval(Frame &frame, Value &out)
{
    Value v;
    value->eval(frame, v);
    const std::optional<int64_t> shownWidth =
        width ? std::optional<int64_t>(width->evalInt(frame)) : std::nullopt;
    // The base type picks the output form. A float is finished here, with the decimals evaluated
    // only in this case; the other kinds build a text that is padded at the end.
    const Type *valueType = value->type->ordinalBase();
    if (valueType->kind == TypeKind::Float) {
        const std::optional<int64_t> shownDecimals =
            decimals ? std::optional<int64_t>(decimals->evalInt(frame)) : std::nullopt;
        setText(out, writtenFloat(v.f, shownWidth, shownDecimals));
        return;
    }
    Text text;
    switch (valueType->kind) {
    case TypeKind::String:
        text = textOf(v);
        break;
    case TypeKind::Char:
        text = Text(1, char32_t(v.i));
        break;
    case TypeKind::Boolean:
        text = asciiText(v.i ? "TRUE" : "FALSE");
        break;
    case TypeKind::Enumeration:
        // A cast may have made a value the enumeration does not name.
        if (v.i >= 0 && v.i < int64_t(valueType->enumNames.size())) {
            // Free Pascal pads a name on the right.
            text = asciiText(valueType->enumNames[size_t(v.i)]);
            // A width of 8 puts three blanks after a name of five characters. A width that is too
            // small leaves the name whole.
            const int64_t blanks = shownWidth.value_or(0) - int64_t(text.size());
            if (blanks > 0)
                text.append(checkedLength(blanks), ' ');
            setText(out, std::move(text));
            return;
        }
        // A value without a name is written as its number and padded on the left like other
        // numbers.
        [[fallthrough]];
    default:
        text = valueType->isUInt64() ? uint64ToText(v.i) : integerToText(v.i);
    }
    setText(out, padded(std::move(text), shownWidth.value_or(0)));
}

void ValCall::eval(Frame &frame, Value &)
{
    Value source;
    text->eval(frame, source);
    const Type *type = number->type;
    Value read;
    const int position = type->kind == TypeKind::Float
                             ? scanFloat(textOf(source), read.f)
                             : scanInteger(textOf(source), type->ordinalLow(), type->ordinalHigh(), read.i);
    // Position 0 means the whole text was read. Otherwise this discards whatever the scan left in
    // `read`, so the number becomes 0.
    if (position != 0)
        read = Value();
    *number->locate(frame, nullptr) = read;
    // The code is stored last, so if both arguments name the same variable, it ends up holding the
    // position.
    Value *codeCell = code->locate(frame, nullptr);
    codeCell->i = wrapInteger(position, code->type->range);
}

} // namespace script
