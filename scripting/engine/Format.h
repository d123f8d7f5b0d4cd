#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script {

// One argument of Format, tagged with the static type it had in the script.
struct FormatArgument {
    enum class Kind { Integer, Float, Text } kind = Kind::Integer;
    int64_t integer = 0;
    // An integer of a 32-bit type: %x and %u show its 32-bit pattern.
    bool is32Bit = false;
    double real = 0;
    Text text;
};

// Delphi's Format for %d %u %s %f %e %g %n %x and %%, with an optional
// "index:", "-", width and ".precision" (width and precision may be "*").
// Throws ScriptError on a malformed format.
Text formatText(const Text &format, const std::vector<FormatArgument> &arguments);

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };
// The enumeration's names in the script, in order.
const std::vector<std::string> &floatFormatNames();

// FloatToStrF, as Free Pascal's run-time library gives it for an Extended
// holding the double: the exact value rounded, ties to even, to 20 (General,
// Exponent) or 21 (the others) significant digits, then half away from zero
// to what is shown. General and Exponent show `precision` significant digits
// (2 to 17), General in fixed
// notation where that fits, Exponent with at least `digits` exponent digits
// (at most 4, none at all for a zero exponent with `digits` 0); Fixed,
// Number (with thousands separators, at most 17 decimals) and Currency (with
// a "$" after it) show `digits` decimals (0 to 18, 2 when negative).
Text floatToTextF(double value, FloatFormat format, int64_t precision, int64_t digits);

// The significant digits of `magnitude` (not negative) as the run-time
// library makes them: the exact value rounded, ties to even, to `stage`
// digits, then half away from zero to `significant`. Gives the digits and
// sets the decimal exponent of the first one.
std::string runtimeDigits(double magnitude, int stage, int significant, int &exponent);

// FloatToStr: FloatToStrF's general format with 15 significant digits.
Text floatToText(double value);
Text integerToText(int64_t value);
// The 64 bits of a UInt64 as the unsigned number they are.
Text uint64ToText(int64_t bits);
// Upper-case hexadecimal digits of `value`, at least `digits` of them.
std::string hexDigits(uint64_t value, int64_t digits);

} // namespace script
