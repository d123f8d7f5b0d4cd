#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text routines the form generator judges values with, letter for letter:
// Trim, UpperCase (ASCII letters only), whole numbers as Java reads them and
// the token routines' splitting.
namespace formrules {

// Without the code units up to the blank at both ends, as Trim.
std::u16string_view trimmed(std::u16string_view text);

// Whether `text` with a-z taken as A-Z is `name`, as UpperCase(text) = name.
bool isName(std::u16string_view text, std::string_view name);

// A property's text as a whole number: an optional sign and ASCII digits.
struct WholeNumber {
    enum class Kind { Empty, JavaInt, TooLarge, NotANumber };
    Kind kind = Kind::Empty;
    int value = 0; // for JavaInt
};
// Reads `text` as it is; callers trim where the generator does.
WholeNumber readWholeNumber(std::u16string_view text);

// Calls `token` with each part of `text` between the separators; an empty
// text has none, as NumToken and GetToken count them.
template <typename Function> void forEachToken(std::u16string_view text, char16_t separator, Function token)
{
    if (text.empty())
        return;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::u16string_view::npos) {
            token(text.substr(start));
            return;
        }
        token(text.substr(start, end - start));
        start = end + 1;
    }
}

// The number of tokens forEachToken gives.
int tokenCount(std::u16string_view text, char16_t separator);

std::u16string fromAscii(std::string_view ascii);
std::u16string decimal(long long number);

} // namespace formrules
