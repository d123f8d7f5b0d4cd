/*
 * Trims, compares, parses and counts in UTF-16 text one code unit at a time, independent of the
 * locale, and turns ASCII and numbers into such text.
 */
#include "formrules/ValueText.h"

#include <climits>

namespace formrules {

std::u16string_view trimmed(std::u16string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.substr(begin, end - begin);
}

bool isName(std::u16string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the text is folded, so the name must be given in capitals: "exit" matches "EXIT"
        // but not "Exit".
        const char16_t c = text[i] >= u'a' && text[i] <= u'z' ? char16_t(text[i] - 32) : text[i];
        if (c != char16_t(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

WholeNumber readWholeNumber(std::u16string_view text)
{
    if (text.empty())
        return {};
    std::u16string_view digits = text;
    const bool negative = digits.front() == u'-';
    if (negative || digits.front() == u'+')
        digits.remove_prefix(1);
    if (digits.empty())
        return {WholeNumber::Kind::NotANumber};
    long long value = 0;
    bool tooLarge = false;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return {WholeNumber::Kind::NotANumber};
        // Past the limit the value stops growing, so a long row of digits cannot overflow it. The
        // loop still runs on, because a later character that is no digit makes the text
        // NotANumber.
        if (!tooLarge)
            value = value * 10 + (c - u'0');
        tooLarge = tooLarge || value > -static_cast<long long>(INT_MIN);
    }
    if (negative)
        value = -value;
    // The loop lets 2147483648 through because its negative is INT_MIN: "-2147483648" is a
    // JavaInt, while "2147483648" becomes TooLarge here.
    if (tooLarge || value > INT_MAX || value < INT_MIN)
        return {WholeNumber::Kind::TooLarge};
    return {WholeNumber::Kind::JavaInt, static_cast<int>(value)};
}

int tokenCount(std::u16string_view text, char16_t separator)
{
    int count = 0;
    forEachToken(text, separator, [&count](std::u16string_view) { ++count; });
    return count;
}

std::u16string fromAscii(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string decimal(long long number)
{
    return fromAscii(std::to_string(number));
}

} // namespace formrules
