#pragma once

#include "scripting/engine/MemoryMeter.h"

#include <string>
#include <string_view>

namespace script {

// Script strings hold one code point per Char, so Length, Copy and indexing
// count characters however the text was encoded. Their memory counts against
// the running script's budget.
using Text = std::basic_string<char32_t, std::char_traits<char32_t>, MeteredAllocator<char32_t>>;

// Invalid UTF-8 sequences become U+FFFD; decoding never fails.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(const Text &text);
std::string toUtf8(char32_t c);

// Identifiers are case-insensitive in ASCII only, as in the language.
std::string asciiUpper(std::string_view s);
Text asciiUpper(const Text &s);
Text asciiLower(const Text &s);
// Every letter with a Unicode simple case mapping, for AnsiUpperCase.
Text unicodeUpper(const Text &s);
Text unicodeLower(const Text &s);

Text asciiText(std::string_view s);

} // namespace script
