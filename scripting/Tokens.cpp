/*
 * Counts and cuts out tokens by searching for the separator from left to right, without copying.
 * Both functions split alike, so the numbers 1 to NumToken are those GetToken finds.
 */
#include "scripting/Tokens.h"

int NumToken(std::u16string_view aString, std::u16string_view SepChar)
{
    if (aString.empty())
        return 0;
    if (SepChar.empty()) // found everywhere, so nowhere a separator
        return 1;
    int count = 1;
    // Neighbouring separators enclose an empty token: "a,,b" counts 3 and "a," counts 2.
    for (size_t at = aString.find(SepChar); at != std::u16string_view::npos;
         at = aString.find(SepChar, at + SepChar.size()))
        ++count;
    return count;
}

std::u16string_view GetToken(std::u16string_view aString, std::u16string_view SepChar, int TokenNum)
{
    if (aString.empty() || TokenNum < 1)
        return {};
    if (SepChar.empty())
        return TokenNum == 1 ? aString : std::u16string_view();
    size_t start = 0;
    for (int token = 1; token < TokenNum; ++token) {
        const size_t separator = aString.find(SepChar, start);
        if (separator == std::u16string_view::npos)
            return {};
        start = separator + SepChar.size();
    }
    // Token 2 of "a,b,c" has start 2 and end 3. The last token runs to the end of the text.
    const size_t end = aString.find(SepChar, start);
    return aString.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
}
