#include "scripting/engine/Format.h"

#include "scripting/engine/Machine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace script {

namespace {

[[noreturn]] void formatError()
{
    raiseError(ErrorKind::CustomError, "Invalid argument to format");
}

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
        if (i > start && (point - i) % 3 == 0)
            out.push_back(',');
        out.push_back(fixed[i]);
    }
    return out + fixed.substr(point);
}

// Fixed notation rounded half away from zero on the 15 significant digits
// the value has, as Delphi's Format does (printf would round 2.25 to 2.2).
std::string fixedForm(double value, int decimals)
{
    char buffer[512]; // room for the 309 digits of the largest double and 200 decimals
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string s(buffer);
    const bool negative = s[0] == '-';
    const size_t e = s.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i) {
        if (s[i] != '.')
            digits.push_back(s[i]);
    }
    int integerDigits = std::stoi(s.substr(e + 1)) + 1;
    const int keep = integerDigits + decimals;
    if (keep < 0) {
        digits = "0";
        integerDigits = 1;
    } else if (keep < int(digits.size())) {
        const bool roundUp = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0) {
                ++digits[size_t(i)];
            } else {
                digits.insert(0, 1, '1');
                ++integerDigits;
            }
        }
    }
    // Place the point: pad with zeros on either side as needed.
    if (integerDigits <= 0) {
        digits.insert(0, size_t(1 - integerDigits), '0');
        integerDigits = 1;
    }
    if (int(digits.size()) < integerDigits + decimals)
        digits.append(size_t(integerDigits + decimals) - digits.size(), '0');
    std::string out = digits.substr(0, size_t(integerDigits));
    if (decimals > 0)
        out += "." + digits.substr(size_t(integerDigits), size_t(decimals));
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

std::string exponentForm(double value, int precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", precision - 1, value);
    std::string s(buffer);
    const size_t e = s.find('E');
    const std::string mantissa = s.substr(0, e);
    int exponent = std::stoi(s.substr(e + 1));
    return std::string(mantissa) + "E" + (exponent < 0 ? "-" : "+") +
           (std::abs(exponent) < 100 ? (std::abs(exponent) < 10 ? "00" : "0") : "") +
           std::to_string(std::abs(exponent));
}

} // namespace

std::string hexDigits(uint64_t value, int64_t digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    std::string text(buffer);
    const size_t width = size_t(std::clamp<int64_t>(digits, 0, 64));
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

Text integerToText(int64_t value)
{
    return asciiText(std::to_string(value));
}

Text floatToText(double value)
{
    if (std::isnan(value))
        return asciiText("NAN");
    if (std::isinf(value))
        return asciiText(value > 0 ? "INF" : "-INF");
    if (value == 0)
        return asciiText("0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    const std::string s(buffer);
    const size_t e = s.find('E');
    const int exponent = std::stoi(s.substr(e + 1));
    if (exponent >= -5 && exponent < 15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 14 - exponent), value);
        return asciiText(trimmedMantissa(buffer));
    }
    return asciiText(trimmedMantissa(s.substr(0, e)) + "E" + std::to_string(exponent));
}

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
            number = int(std::max<int64_t>(arguments[next++].integer, -1));
        };
        const size_t specStart = i;
        int index;
        readDigits(index);
        if (index >= 0 && i < format.size() && format[i] == ':') {
            next = size_t(index);
            ++i;
        } else {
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
            precision = std::max(precision, 0);
        }
        if (i >= format.size() || next >= arguments.size())
            formatError();
        const FormatArgument &argument = arguments[next++];
        const char32_t conversion = format[i] | 0x20;
        std::string piece;
        Text textPiece;
        bool isText = false;
        switch (conversion) {
        case 'd':
        case 'u': {
            if (argument.kind != FormatArgument::Kind::Integer)
                formatError();
            const int64_t value = conversion == 'u' && argument.is32Bit ? int64_t(uint32_t(argument.integer))
                                                                        : argument.integer;
            piece = std::to_string(value < 0 ? 0 - uint64_t(value) : uint64_t(value));
            if (precision > int(piece.size()))
                piece.insert(0, size_t(precision) - piece.size(), '0');
            if (value < 0)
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
        case 'e':
        case 'g': {
            if (argument.kind != FormatArgument::Kind::Float)
                formatError();
            if (conversion == 'e') {
                piece = exponentForm(argument.real, precision < 0 ? 15 : std::max(precision, 1));
            } else if (conversion == 'g') {
                piece = toUtf8(floatToText(argument.real));
            } else {
                const std::string fixed = fixedForm(argument.real, precision < 0 ? 2 : precision);
                piece = conversion == 'n' ? withThousands(fixed) : fixed;
            }
            break;
        }
        case 's':
            if (argument.kind != FormatArgument::Kind::Text)
                formatError();
            textPiece = precision >= 0 ? argument.text.substr(0, size_t(precision)) : argument.text;
            isText = true;
            break;
        default:
            formatError();
        }
        if (!isText)
            textPiece = asciiText(piece);
        if (width > int(textPiece.size())) {
            const Text padding(size_t(width) - textPiece.size(), ' ');
            textPiece = leftAlign ? textPiece + padding : padding + textPiece;
        }
        out += textPiece;
    }
    return out;
}

} // namespace script
