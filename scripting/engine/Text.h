#pragma once

#include "scripting/engine/MemoryMeter.h"

#include <string>
#include <string_view>

namespace script {

// Script strings are UTF-16, as in Delphi: a Char is one code unit, so
// Length, Copy, indexing and Ord count code units and a character beyond
// U+FFFF takes two Chars, a surrogate pair. Their memory counts against the
// running script's budget.
using Text = std::basic_string<char16_t, std::char_traits<char16_t>, MeteredAllocator<char16_t>>;

// Invalid UTF-8 sequences become U+FFFD; decoding never fails.
Text fromUtf8(std::string_view utf8);
// The source as code points, for the lexer; counted like script strings, so
// compiling a huge source stays within the budget.
using CodePoints = std::basic_string<char32_t, std::char_traits<char32_t>, MeteredAllocator<char32_t>>;
CodePoints codePointsOf(std::string_view utf8);
// A surrogate without its partner becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::string toUtf8(char32_t c);

// One Char, or a surrogate pair above U+FFFF.
void appendCodePoint(Text &text, char32_t c);

// Identifiers are case-insensitive in ASCII only, as in the language.
std::string asciiUpper(std::string_view s);
Text asciiUpper(const Text &s);
Text asciiLower(const Text &s);
// Every letter with a Unicode simple case mapping, for AnsiUpperCase; a
// surrogate pair maps as the character it encodes. The result has the
// length of `s`: no simple mapping leaves its plane.
Text unicodeUpper(const Text &s);
Text unicodeLower(const Text &s);

Text asciiText(std::string_view s);

} // namespace script
