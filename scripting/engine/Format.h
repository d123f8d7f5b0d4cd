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

// FloatToStr: 15 significant digits, exponent form outside 1E-5 .. 1E15.
Text floatToText(double value);
Text integerToText(int64_t value);
// Upper-case hexadecimal digits of `value`, at least `digits` of them.
std::string hexDigits(uint64_t value, int64_t digits);

} // namespace script
