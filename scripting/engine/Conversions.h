#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>

namespace script {

// Reading numbers from text the way Val does. Each returns 0 when the whole
// text is a number, otherwise the 1-based position of the first character
// that does not fit (one past the end when the text stops too early).

// Blanks may lead, not trail; then a sign and decimal digits, or $, x or 0x
// with hexadecimal, % with binary or & with octal digits. Decimal values
// must lie in [low, high]; the other bases may fill the type's whole width,
// so $FFFFFFFF is -1 for an Integer. A digit that takes the value out of
// range is where the text fails.
int scanInteger(const Text &text, int64_t low, int64_t high, int64_t &out);

// Spaces may lead, not trail; then a sign, digits with an optional point
// (".5" and "5." too) and an optional exponent. A value beyond Double's
// range fails one past the end.
int scanFloat(const Text &text, double &out);

} // namespace script
