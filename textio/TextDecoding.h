#pragma once

#include <string>
#include <string_view>

namespace textio {

// Decodes the bytes of one of the program's text files (forms, projects,
// scripts): as UTF-8 when the whole is valid UTF-8, else line by line, each
// line as UTF-8 where it is valid UTF-8 and as Windows-1252 (the encoding of
// files made on Windows) where it is not. Line ends are kept; a byte-order
// mark is dropped at the file's start only.
std::u16string decodeText(std::string_view bytes);

} // namespace textio
