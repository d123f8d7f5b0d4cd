#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>
#include <optional>

namespace script {

// Write and Writeln's text of a float, as Free Pascal's Str gives it for a
// Double: without decimals in scientific notation, " 3.1400000000000001E+000",
// with as many digits as `width` leaves room for (all 17 when it is absent,
// at least two); with `decimals` not below 0 in fixed notation. Either is
// padded with blanks on the left to `width`.
Text writtenFloat(double value, std::optional<int64_t> width, std::optional<int64_t> decimals);

// `text` with blanks before it up to `width` characters.
Text padded(Text text, int64_t width);

} // namespace script
