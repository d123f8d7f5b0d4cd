/*
 * Turns script text into integers and reals with scanners that can name the exact character at
 * fault. Both walk one index over the text, return through failureAt as soon as a character does
 * not fit, and write `out` only on success. Integers are accumulated during the scan, while reals
 * are only checked for form there and then converted by std::from_chars.
 */
#include "scripting/engine/Conversions.h"

#include <charconv>
#include <cmath>
#include <string>

namespace script {

namespace {

// Val lets spaces lead an integer or a real, tabs only an integer.
size_t skipBlanks(const Text &text, bool tabs)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (tabs && text[i] == '\t')))
        ++i;
    return i;
}

// The cap keeps the step to a 1-based position within int: index 4 gives 5, a huge index gives
// INT32_MAX.
int failureAt(size_t index)
{
    return int(std::min<size_t>(index, INT32_MAX - 1)) + 1;
}

// Letters past f get values from 16 up and other characters 99, so the caller's test against the
// base rejects them.
int digitValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    const char32_t lower = c | 0x20;
    if (lower >= 'a' && lower <= 'z')
        return int(lower - 'a') + 10;
    return 99;
}

} // namespace

int scanInteger(const Text &text, int64_t low, int64_t high, int64_t &out)
{
    size_t i = skipBlanks(text, true);
    const size_t end = text.size();
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // A type without negative values refuses the sign itself, even in "-0", and reports the
    // position after it: 2 for "-5".
    if (negative && low == 0)
        return failureAt(i);
    int base = 10;
    if (i < end && (text[i] == '$' || (text[i] | 0x20) == 'x')) {
        base = 16;
        ++i;
    } else if (i + 1 < end && text[i] == '0' && (text[i + 1] | 0x20) == 'x') {
        base = 16;
        i += 2;
    } else if (i < end && text[i] == '%') {
        base = 2;
        ++i;
    } else if (i < end && text[i] == '&') {
        base = 8;
        ++i;
    }
    if (i >= end)
        return failureAt(i);
    // Other bases than ten give a bit pattern: all of the type's width.
    const uint64_t limit = negative                ? 0 - uint64_t(low)
                           : base != 10 && low < 0 ? uint64_t(high) - uint64_t(low)
                                                   : uint64_t(high);
    uint64_t value = 0;
    for (; i < end; ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base)
            return failureAt(i);
        // Tested before multiplying, so that value cannot overflow: with a limit of 2147483647 and
        // value at 214748364, a next digit 7 passes and 8 fails.
        if (value > (limit - uint64_t(digit)) / uint64_t(base))
            return failureAt(i);
        value = value * uint64_t(base) + uint64_t(digit);
    }
    // In a 32-bit signed range $FFFFFFFF is 4294967295 less 2^32, so -1. For the full 64-bit range
    // the subtrahend wraps to 0 and the cast below reinterprets the bits.
    if (value > uint64_t(high) && !negative)
        value -= uint64_t(high) - uint64_t(low) + 1; // a pattern with the sign bit set
    out = negative ? int64_t(0 - value) : int64_t(value);
    return 0;
}

int scanFloat(const Text &text, double &out)
{
    const size_t start = skipBlanks(text, false);
    size_t i = start;
    const size_t end = text.size();
    auto digitsFrom = [&](size_t from) {
        while (i < end && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < end && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t mantissaDigits = digitsFrom(i);
    if (i < end && text[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0)
        return failureAt(i);
    if (i < end && (text[i] | 0x20) == 'e') {
        ++i;
        if (i < end && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (digitsFrom(i) == 0)
            return failureAt(i);
    }
    if (i < end)
        return failureAt(i);
    // from_chars reads no leading "+" and ignores the locale.
    std::string number = toUtf8(text.substr(start));
    if (number[0] == '+')
        number.erase(0, 1);
    const char *first = number.data(), *last = first + number.size();
    double value = 0;
    // from_chars gives the same error in both directions; where long double is wider than double,
    // the second reading tells 1e-400 (zero) from 1e400 (failure).
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is an error.
        long double wide = 0;
        if (std::from_chars(first, last, wide).ec != std::errc() || std::fabs(wide) >= 1)
            return failureAt(end);
        value = 0;
    }
    out = value;
    return 0;
}

} // namespace script
