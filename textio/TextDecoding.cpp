#include "textio/TextDecoding.h"

namespace textio {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// codes map to the C1 controls of the same value, as Windows itself does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Appends `bytes` decoded as UTF-8; false, with `out` partly appended, when
// they are not valid UTF-8 (overlong forms, surrogates and code points beyond
// U+10FFFF are not).
bool appendUtf8(std::string_view bytes, std::u16string &out)
{
    size_t i = 0;
    const size_t size = bytes.size();
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += char16_t(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        unsigned char low = 0x80; // the second byte's range
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (size - i < size_t(length))
            return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high)
            return false;
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + size_t(k)]);
            if (!isContinuation(byte))
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        if (code < 0x10000) {
            out += char16_t(code);
        } else {
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        }
        i += size_t(length);
    }
    return true;
}

void appendWindows1252(std::string_view bytes, std::u16string &out)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte >= 0x80 && byte <= 0x9F) ? kCp1252High[byte - 0x80] : char16_t(byte);
    }
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// `bytes` without a byte-order mark at its start.
std::string_view withoutMark(std::string_view bytes)
{
    return bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark ? bytes.substr(kByteOrderMark.size()) : bytes;
}

} // namespace

std::u16string decodeText(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    if (appendUtf8(withoutMark(bytes), text))
        return text;

    // Files edited on Windows may mix encodings line by line. Line ends are
    // the same bytes in both, so they are kept as they are. A first line
    // that is not UTF-8 keeps the mark's bytes as Windows-1252 characters.
    text.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && !isLineEnd(bytes[end]))
            ++end;
        const std::string_view line = bytes.substr(start, end - start);
        const size_t lineStart = text.size();
        if (!appendUtf8(start == 0 ? withoutMark(line) : line, text)) {
            text.resize(lineStart);
            appendWindows1252(line, text);
        }
        while (end < bytes.size() && isLineEnd(bytes[end]))
            text += char16_t(bytes[end++]);
        start = end;
    }
    return text;
}

} // namespace textio
