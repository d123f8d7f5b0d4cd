#pragma once

#include "scripting/engine/Text.h"

namespace script {

// Where `needle` first stands in `haystack` at or after `from`, or
// Text::npos; an empty needle is never found. Knuth-Morris-Pratt, so the
// time stays linear in both lengths whatever the text: Pos on a few MB of
// "aaaa...a" looking for "aa...ab" takes milliseconds, not hours.
size_t findText(const Text &haystack, const Text &needle, size_t from = 0);

// `s` with every `pattern` (found left to right, not overlapping) replaced,
// built in one pass. With `ignoreCase` letters match in either case, as
// AnsiUpperCase sees them. An empty pattern replaces nothing.
Text replaceAll(const Text &s, const Text &pattern, const Text &replacement, bool ignoreCase = false);

} // namespace script
