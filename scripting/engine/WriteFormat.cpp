#include "scripting/engine/WriteFormat.h"

#include "scripting/engine/Format.h"
#include "scripting/engine/Value.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace script {

namespace {

// The first `count` of a value's 17 significant digits, rounded half away
// from zero; `digits` stands for d.ddd * 10^exponent. Free Pascal makes its
// 17 digits with Grisu1, which now and then ends them in "...99998" where
// the exact value has "...0000x", and rounds those: for about three random
// values in a thousand it shows one unit more in the last digit.
std::string roundedDigits(std::string digits, size_t count, int &exponent)
{
    if (digits.size() > count) {
        const bool up = digits[count] >= '5';
        digits.resize(count);
        size_t carry = count;
        while (up && carry > 0 && digits[carry - 1] == '9')
            digits[--carry] = '0';
        if (up && carry == 0) {
            digits.insert(0, 1, '1');
            digits.pop_back();
            ++exponent;
        } else if (up) {
            ++digits[carry - 1];
        }
    }
    digits.resize(count, '0');
    return digits;
}

std::string scientific(double value, std::optional<int64_t> width)
{
    const int decimals = width ? int(std::clamp<int64_t>(*width - 8, 1, 16)) : 16;
    int exponent = 0;
    const std::string all = runtimeDigits(std::fabs(value), 17, 17, exponent);
    const std::string digits = roundedDigits(all, size_t(decimals) + 1, exponent);
    std::string exponentDigits = std::to_string(std::abs(exponent));
    exponentDigits.insert(0, 3 - std::min<size_t>(exponentDigits.size(), 3), '0');
    return (std::signbit(value) ? "-" : " ") + digits.substr(0, 1) + "." + digits.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + exponentDigits;
}

std::string fixed(double value, int64_t decimals)
{
    std::string whole = "0";
    std::string fraction(size_t(decimals), '0');
    if (value != 0) {
        int exponent = 0;
        // A leading zero takes the carry of a value that rounds up to the
        // first shown digit or beyond, 0.6 to 1.
        const std::string all = "0" + runtimeDigits(std::fabs(value), 17, 17, exponent);
        ++exponent;
        const int64_t kept = exponent + 1 + decimals;
        if (kept > 0) {
            const std::string digits = roundedDigits(all, size_t(kept), exponent);
            const int64_t wholeCount = int64_t(exponent) + 1;
            if (wholeCount > 0) {
                whole = digits.substr(0, size_t(wholeCount));
                fraction = digits.substr(size_t(wholeCount));
            } else {
                fraction = std::string(size_t(-wholeCount), '0') + digits;
            }
            fraction.resize(size_t(decimals), '0');
            const size_t firstDigit = whole.find_first_not_of('0');
            whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);
        }
    }
    return (std::signbit(value) ? "-" : "") + whole + (decimals > 0 ? "." + fraction : std::string());
}

// Str builds its text in a short string: a fixed notation longer than that
// comes out in scientific notation instead.
constexpr size_t ShortStringLength = 255;

} // namespace

Text writtenFloat(double value, std::optional<int64_t> width, std::optional<int64_t> decimals)
{
    std::string text;
    if (decimals && *decimals >= 0 && *decimals < int64_t(ShortStringLength))
        text = fixed(value, *decimals);
    if (text.empty() || text.size() > ShortStringLength)
        text = scientific(value, width);
    return padded(asciiText(text), width.value_or(0));
}

Text padded(Text text, int64_t width)
{
    if (width <= int64_t(text.size()))
        return text;
    const size_t blanks = checkedLength(width) - text.size();
    text.insert(0, blanks, ' ');
    return text;
}

} // namespace script
