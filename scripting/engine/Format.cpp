/*
 * Turns numbers into script text and expands Format strings, with the decimal rounding done on
 * strings of digits. The float paths start in runtimeDigits, which prints the exact value of the
 * double and rounds it in up to two stages; generalNotation, runtimeFixed or the exponent case of
 * floatToTextF then places the point, exponent and sign. formatText parses each % specification,
 * passes float arguments to floatToTextF and pads the result to its width. Nothing here keeps
 * state between calls except the constant table of format names.
 */
#include "scripting/engine/Format.h"

#include "scripting/engine/Machine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace script {

namespace {

// Callers rely on this not returning: formatText indexes its arguments and the format right after
// a check that ends here.
[[noreturn]] void formatError()
{
    raiseError(ErrorKind::CustomError, "Invalid argument to format", ExceptionClass::EConvertError);
}

// Trailing zeros go only when there is a point, so "1200" stays whole while "1.200" becomes "1.2"
// and "3.000" becomes "3".
std::string trimmedMantissa(std::string digits)
{
    if (digits.find('.') != std::string::npos) {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (!digits.empty() && digits.back() == '.')
            digits.pop_back();
    }
    return digits;
}

std::string withThousands(const std::string &fixed)
{
    const size_t start = fixed[0] == '-' ? 1 : 0;
    size_t point = fixed.find('.');
    if (point == std::string::npos)
        point = fixed.size();
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < point; ++i) {
        // The distance to the point decides the comma, and the first digit never gets one: in
        // "-1234567.50" the point is at 8, so commas come before indexes 2 and 5, giving
        // "-1,234,567.50".
        if (i > start && (point - i) % 3 == 0)
            out.push_back(',');
        out.push_back(fixed[i]);
    }
    return out + fixed.substr(point);
}

// Adds one unit in the last digit of a string of decimal digits, which may
// hold a point; true when the carry runs past the first digit.
bool incrementDigits(std::string &digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        // A 9 becomes 0 and the carry moves left: "1.99" ends as "2.00", while "9.99" ends as
        // "0.00" with true returned, and the caller must put the leading 1 in.
        digits[i] = '0';
    }
    return true;
}

// How a dropped part of exactly one half rounds: 2.5 gives 3 away from zero and 2 to even.
enum class Ties { AwayFromZero, ToEven };

// Rounds a string of significant digits to its first `significant`; a carry
// past the first digit raises the exponent.
void roundToSignificant(std::string &digits, int significant, int &exponent, Ties ties)
{
    const size_t cut = size_t(significant);
    bool roundUp = digits[cut] >= '5';
    // A tie needs a 5 with only zeros after it; then the last kept digit decides. Cut to one
    // digit, "250" gives "2" and "350" gives "4", but "251" still gives "3".
    if (ties == Ties::ToEven && digits[cut] == '5' &&
        digits.find_first_not_of('0', cut + 1) == std::string::npos)
        roundUp = (digits[cut - 1] - '0') % 2 == 1;
    digits.resize(cut);
    if (roundUp && incrementDigits(digits)) {
        // All kept digits were 9 and are now 0. "999" cut to two becomes "00", then "100", then
        // "10" with the exponent one higher, so the length stays `significant`.
        digits.insert(0, 1, '1');
        digits.pop_back();
        ++exponent;
    }
}

// Significant digits with the decimal exponent of the first, trailing zeros
// dropped: fixed notation unless the exponent is below -5 or not below
// `precision`, then "1.5E-7", "1E20".
std::string generalNotation(const std::string &digits, int exponent, int precision)
{
    if (exponent < -5 || exponent >= precision)
        return trimmedMantissa(digits.substr(0, 1) + "." + digits.substr(1)) + "E" + std::to_string(exponent);
    // An exponent of -5 puts four zeros after the point: "1" becomes "0.00001".
    if (exponent < 0)
        return trimmedMantissa("0." + std::string(size_t(-exponent - 1), '0') + digits);
    // The exponent is below `precision`, the number of digits the caller asked for, so both substr
    // positions lie within the string. Digits "12345" with exponent 3 give "1234.5"; with exponent
    // 4 the point ends up last and is trimmed.
    return trimmedMantissa(digits.substr(0, size_t(exponent) + 1) + "." +
                           digits.substr(size_t(exponent) + 1));
}

// Fixed notation with `decimals` decimals; a result that rounds to zero has
// no sign.
std::string runtimeFixed(double value, int decimals)
{
    int exponent = 0;
    const std::string digits = runtimeDigits(std::fabs(value), 21, 21, exponent);
    std::string whole, fraction;
    if (exponent >= 0) {
        const size_t wholeLength = size_t(exponent) + 1;
        whole = digits.substr(0, std::min(wholeLength, digits.size()));
        // Values of 1E21 and more have more whole places than the 21 digits; zeros fill the rest.
        whole.resize(wholeLength, '0');
        fraction = wholeLength < digits.size() ? digits.substr(wholeLength) : std::string();
    } else {
        whole = "0";
        fraction = std::string(size_t(-exponent - 1), '0') + digits;
    }
    // One digit beyond the shown decimals must exist, because the next line reads it to decide the
    // rounding.
    fraction.resize(std::max(fraction.size(), size_t(decimals) + 1), '0');
    const bool roundUp = fraction[size_t(decimals)] >= '5';
    std::string out = decimals > 0 ? whole + "." + fraction.substr(0, size_t(decimals)) : whole;
    // The carry can run through the point into the whole part: 9.996 with two decimals is cut to
    // "9.99", becomes "0.00" and then "10.00".
    if (roundUp && incrementDigits(out))
        out.insert(0, 1, '1');
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + out : out;
}

} // namespace

// The run-time library first turns the value into `stage` significant
// digits, ties to even, then rounds those half away from zero to the
// `significant` it shows. Compared with Free Pascal on random values, 20
// digits for the general and exponent formats and 21 for the fixed ones
// agree on all but about one in a thousand, in the 17th digit. Gives the
// digits and the decimal exponent of the first one.
std::string runtimeDigits(double magnitude, int stage, int significant, int &exponent)
{
    if (magnitude == 0) {
        exponent = 0;
        return std::string(size_t(significant), '0');
    }
    // Every digit of the exact value, in any locale: a double's decimal
    // expansion ends within 767 significant digits.
    char buffer[800];
    // The longest output is 773 characters (767 digits, the point and an exponent such as
    // "e-308"), so the buffer suffices and the error code needs no check.
    const auto printedEnd =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 766);
    const std::string printed(buffer, size_t(printedEnd.ptr - buffer));
    const size_t e = printed.find('e');
    exponent = std::stoi(printed.substr(e + 1));
    // The digit before the point and those after it are joined, leaving out the point at index 1.
    std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
    // The two stages can differ from a single rounding. With stage 3 and significant 2, digits
    // 12496 become 125 and then 13, where rounding once would give 12.
    roundToSignificant(digits, stage, exponent, Ties::ToEven);
    if (significant < stage)
        roundToSignificant(digits, significant, exponent, Ties::AwayFromZero);
    return digits;
}

std::string hexDigits(uint64_t value, int64_t digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    std::string text(buffer);
    // Padding stops at 64 digits, and a negative count, such as formatText's -1 for no precision,
    // adds none. 255 with 4 digits gives "00FF".
    const size_t width = size_t(std::clamp<int64_t>(digits, 0, 64));
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The order must follow the enumerators of FloatFormat. The vector is built on the first call and
// lives until the program ends, so the reference stays valid.
const std::vector<std::string> &floatFormatNames()
{
    static const std::vector<std::string> names = {"ffGeneral", "ffExponent", "ffFixed", "ffNumber",
                                                   "ffCurrency"};
    return names;
}

Text floatToTextF(double value, FloatFormat format, int64_t precision, int64_t digits)
{
    // Infinities and NaN have no digits for runtimeDigits to parse, so they leave first. NaN is
    // the one value that differs from itself.
    if (!std::isfinite(value))
        return asciiText(value != value ? "Nan" : value > 0 ? "+Inf" : "-Inf");
    const int significant = precision < 0 ? 17 : int(std::clamp<int64_t>(precision, 2, 17));
    const int decimals = digits < 0 ? 2 : int(std::min<int64_t>(digits, 18));
    switch (format) {
    case FloatFormat::General: {
        if (value == 0)
            return asciiText("0");
        int exponent = 0;
        const std::string shown = runtimeDigits(std::fabs(value), 20, significant, exponent);
        return asciiText((value < 0 ? "-" : "") + generalNotation(shown, exponent, significant));
    }
    case FloatFormat::Exponent: {
        int exponent = 0;
        const std::string shown = runtimeDigits(std::fabs(value), 20, significant, exponent);
        std::string out = (value < 0 ? "-" : "") + shown.substr(0, 1) + "." + shown.substr(1);
        std::string exponentDigits = exponent == 0 ? std::string() : std::to_string(std::abs(exponent));
        // This reads `digits` itself, not `decimals`, so a negative count means no minimum here
        // rather than 2. For 1234.5 with precision 5 and digits 2 the result is "1.2345E+03".
        const size_t minimum = size_t(std::clamp<int64_t>(digits, 0, 4));
        if (exponentDigits.size() < minimum)
            exponentDigits.insert(0, minimum - exponentDigits.size(), '0');
        if (!exponentDigits.empty())
            out += (exponent < 0 ? "E-" : "E+") + exponentDigits;
        return asciiText(out);
    }
    case FloatFormat::Fixed:
        return asciiText(runtimeFixed(value, decimals));
    case FloatFormat::Number:
        return asciiText(withThousands(runtimeFixed(value, std::min(decimals, 17))));
    case FloatFormat::Currency:
        return asciiText(withThousands(runtimeFixed(value, decimals)) + "$");
    }
    return Text();
}

Text integerToText(int64_t value)
{
    return asciiText(std::to_string(value));
}

// The cast keeps the bits, so -1 prints as 18446744073709551615.
Text uint64ToText(int64_t bits)
{
    return asciiText(std::to_string(uint64_t(bits)));
}

Text floatToText(double value)
{
    // The last argument has no effect, since the general format does not read `digits`.
    return floatToTextF(value, FloatFormat::General, 15, 0);
}

// `next` is the argument the next specification takes. An explicit index moves it, and later
// specifications go on from there: "%1:d %d" shows arguments 1 and 2. Arguments left over are not
// an error.
Text formatText(const Text &format, const std::vector<FormatArgument> &arguments)
{
    Text out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out.push_back(format[i]);
            continue;
        }
        if (++i >= format.size())
            formatError();
        if (format[i] == '%') {
            out.push_back('%');
            continue;
        }
        // "%" [index ":"] ["-"] [width] ["." precision] type, where width
        // and precision may be "*": the next argument gives them.
        auto readDigits = [&](int &number) {
            number = -1;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                number = std::max(number, 0) * 10 + int(format[i] - '0');
                // Checking after each digit keeps the number from overflowing, however long the
                // run of digits. -1 stays as the sign that there were none.
                if (number > 200)
                    formatError();
                ++i;
            }
        };
        auto readNumber = [&](int &number) {
            if (i >= format.size() || format[i] != '*') {
                readDigits(number);
                return;
            }
            ++i;
            if (next >= arguments.size() || arguments[next].kind != FormatArgument::Kind::Integer ||
                arguments[next].integer > 200)
                formatError();
            // Negative values from "*" all become -1, which means no width was given.
            number = int(std::max<int64_t>(arguments[next++].integer, -1));
        };
        const size_t specStart = i;
        int index;
        readDigits(index);
        if (index >= 0 && i < format.size() && format[i] == ':') {
            next = size_t(index);
            ++i;
        } else {
            // Digits without a colon after them were the width, as in "%5d", so they are read
            // again from the start.
            i = specStart;
        }
        bool leftAlign = false;
        if (i < format.size() && format[i] == '-') {
            leftAlign = true;
            ++i;
        }
        int width, precision = -1;
        readNumber(width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            readNumber(precision);
            // A point with no digits, or with a negative "*", means precision 0; -1 remains only
            // where there was no point.
            precision = std::max(precision, 0);
        }
        // This also catches an explicit index beyond the last argument, which was stored
        // unchecked.
        if (i >= format.size() || next >= arguments.size())
            formatError();
        const FormatArgument &argument = arguments[next++];
        // Setting this bit turns an upper-case letter into lower case, so "%D" works as "%d".
        const char32_t conversion = format[i] | 0x20;
        std::string piece;
        Text textPiece;
        bool isText = false;
        switch (conversion) {
        case 'd':
        case 'u': {
            if (argument.kind != FormatArgument::Kind::Integer)
                formatError();
            // %u shows the bit pattern of the argument's width as a number.
            const int64_t value = argument.integer;
            const bool negative = conversion == 'd' && value < 0;
            // Negating as unsigned also gives the right magnitude for the lowest int64_t, whose
            // positive value does not fit the signed type.
            const uint64_t magnitude = negative           ? 0 - uint64_t(value)
                                       : argument.is32Bit ? uint64_t(uint32_t(value))
                                                          : uint64_t(value);
            piece = std::to_string(magnitude);
            if (precision > int(piece.size()))
                piece.insert(0, size_t(precision) - piece.size(), '0');
            // The sign goes on after the zeros, so -42 with "%.5d" gives "-00042".
            if (negative)
                piece.insert(0, 1, '-');
            break;
        }
        case 'x':
            if (argument.kind != FormatArgument::Kind::Integer)
                formatError();
            piece = hexDigits(argument.is32Bit ? uint32_t(argument.integer) : uint64_t(argument.integer),
                              precision);
            break;
        case 'f':
        case 'n':
        case 'm':
        case 'e':
        case 'g': {
            // Format's float conversions are FloatToStrF's formats, with
            // two decimals or every significant digit by default.
            if (argument.kind != FormatArgument::Kind::Float)
                formatError();
            const int decimals = precision < 0 ? 2 : precision;
            switch (conversion) {
            case 'e':
                // The raw precision is passed, so -1 selects 17 significant digits. The 3 is the
                // minimum of exponent digits.
                piece = toUtf8(floatToTextF(argument.real, FloatFormat::Exponent, precision, 3));
                break;
            case 'g':
                piece = toUtf8(floatToTextF(argument.real, FloatFormat::General, precision, 3));
                break;
            case 'n':
                piece = toUtf8(floatToTextF(argument.real, FloatFormat::Number, -1, decimals));
                break;
            case 'm':
                piece = toUtf8(floatToTextF(argument.real, FloatFormat::Currency, -1, decimals));
                break;
            default:
                piece = toUtf8(floatToTextF(argument.real, FloatFormat::Fixed, -1, decimals));
            }
            break;
        }
        case 's':
            if (argument.kind != FormatArgument::Kind::Text)
                formatError();
            // Precision cuts the text to that many elements, and a shorter text stays whole.
            textPiece = precision >= 0 ? argument.text.substr(0, size_t(precision)) : argument.text;
            isText = true;
            break;
        default:
            formatError();
        }
        if (!isText)
            textPiece = asciiText(piece);
        // Without the cast to int, a width of -1 would be compared as a huge unsigned number and
        // ask for enormous padding. A text longer than the width is kept in full.
        if (width > int(textPiece.size())) {
            const Text padding(size_t(width) - textPiece.size(), ' ');
            textPiece = leftAlign ? textPiece + padding : padding + textPiece;
        }
        out += textPiece;
    }
    return out;
}

} // namespace script
