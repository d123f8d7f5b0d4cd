/*
 * Converts script text between UTF-8, UTF-16 and code points, and changes its case. Two templates
 * do the walking and hand one code point at a time to a callback: decodeUtf8 serves fromUtf8 and
 * codePointsOf, while forEachCodePoint serves the UTF-8 encoder and the Unicode case functions.
 * appendCodePoint leads back to UTF-16, so a Unicode case change goes from units to a code point,
 * through the mapping, and to units again. No state is kept between calls, and malformed input
 * gives U+FFFD or stays a lone surrogate instead of stopping the work.
 */
#include "scripting/engine/Text.h"

#include "scripting/engine/CaseTable.h"

#include <algorithm>
#include <cstdint>

namespace script {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The simple case mapping of `c` in the generated runs.
char32_t mapCase(char32_t c, const CaseRun *runs, size_t count)
{
    const CaseRun *end = runs + count;
    // Needs the runs sorted by `first` and not overlapping. The search finds the first run that
    // starts after `c`, so only the run before it can hold `c`; if there is none, `c` lies below
    // the whole table.
    const CaseRun *run =
        std::upper_bound(runs, end, c, [](char32_t code, const CaseRun &r) { return code < r.first; });
    if (run == runs)
        return c;
    --run;
    // A run may skip code points: with first 0x100 and step 2, 0x102 is mapped but 0x101 is
    // returned unchanged.
    if (c > run->last || (c - run->first) % char32_t(run->step) != 0)
        return c;
    // Signed arithmetic, so that a negative delta can lower the code point.
    return char32_t(int64_t(c) + run->delta);
}

char32_t upperOf(char32_t c)
{
    // ASCII is settled here without a search, so table entries below 0x80 would have no effect.
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    return mapCase(c, UpperCaseRuns, UpperCaseRunCount);
}

char32_t lowerOf(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return mapCase(c, LowerCaseRuns, LowerCaseRunCount);
}

bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Calls `emit` with each code point of `utf8`, U+FFFD for each invalid
// sequence.
template <typename Emit> void decodeUtf8(std::string_view utf8, Emit emit)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = p + utf8.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            emit(lead);
            ++p;
            continue;
        }
        int extra = 0;
        char32_t c = 0;
        // The smallest code point that needs this many bytes. It rejects overlong forms: C0 80
        // decodes to 0, which is below 0x80, and becomes U+FFFD.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte, or a lead of F8 and above, uses up one byte only, so
            // decoding picks up again at the very next one.
            emit(Replacement);
            ++p;
            continue;
        }
        int taken = 1;
        // Stops before a byte that does not continue the sequence, so that byte is decoded on its
        // own: E2 41 gives U+FFFD and then 'A'.
        while (taken <= extra && p + taken < end && (p[taken] & 0xC0) == 0x80) {
            c = (c << 6) | (p[taken] & 0x3F);
            ++taken;
        }
        const bool complete = taken == extra + 1;
        // A complete but forbidden sequence is replaced as a whole: ED A0 80 decodes to the
        // surrogate 0xD800 and gives one U+FFFD for its three bytes.
        const bool valid = complete && c >= minimum && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        emit(valid ? c : Replacement);
        p += taken;
    }
}

// Calls `visit` with each character of `text`: a surrogate pair as the code
// point it encodes, a lone surrogate as itself.
template <typename Visit> void forEachCodePoint(std::u16string_view text, Visit visit)
{
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        const char32_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < size && isLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra increment below skips
            // the low half, which is already used.
            visit(0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            visit(c);
        }
    }
}

template <typename Map> Text mapped(const Text &s, Map map)
{
    Text out;
    out.reserve(s.size());
    forEachCodePoint(s, [&](char32_t c) { appendCodePoint(out, map(c)); });
    return out;
}

} // namespace

Text fromUtf8(std::string_view utf8)
{
    Text out;
    // Enough for any input, since no byte yields more than one unit: four bytes make at most a
    // pair.
    out.reserve(utf8.size());
    decodeUtf8(utf8, [&](char32_t c) { appendCodePoint(out, c); });
    return out;
}

CodePoints codePointsOf(std::string_view utf8)
{
    CodePoints out;
    out.reserve(utf8.size());
    decodeUtf8(utf8, [&](char32_t c) { out.push_back(c); });
    return out;
}

void appendCodePoint(Text &text, char32_t c)
{
    if (c < 0x10000) {
        text.push_back(char16_t(c));
    } else {
        // Leaves 20 bits, ten for each half: 0x1F600 becomes 0xF600, which splits into D83D and
        // DE00. This holds up to 0x10FFFF, the highest value decodeUtf8 emits.
        c -= 0x10000;
        text.push_back(char16_t(0xD800 + (c >> 10)));
        text.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    }
}

std::string toUtf8(char32_t c)
{
    std::string out;
    // Surrogates have no UTF-8 form of their own; pairs must be joined before they get here, as
    // forEachCodePoint does.
    if (c >= 0xD800 && c <= 0xDFFF)
        c = Replacement;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c <= 0x10FFFF) {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        // Recurses just once, because U+FFFD takes the three-byte branch.
        return toUtf8(Replacement);
    }
    return out;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    // ASCII skips the temporary string that toUtf8 builds for each character.
    forEachCodePoint(text, [&](char32_t c) {
        if (c < 0x80)
            out.push_back(char(c));
        else
            out += toUtf8(c);
    });
    return out;
}

std::string asciiUpper(std::string_view s)
{
    std::string out(s);
    for (char &c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    }
    return out;
}

Text asciiUpper(const Text &s)
{
    Text out(s);
    for (char16_t &c : out) {
        if (c >= 'a' && c <= 'z')
            c -= 32;
    }
    return out;
}

Text asciiLower(const Text &s)
{
    Text out(s);
    for (char16_t &c : out) {
        if (c >= 'A' && c <= 'Z')
            c += 32;
    }
    return out;
}

Text unicodeUpper(const Text &s)
{
    return mapped(s, upperOf);
}

Text unicodeLower(const Text &s)
{
    return mapped(s, lowerOf);
}

Text asciiText(std::string_view s)
{
    // Widens byte by byte without decoding, so the input must be ASCII; other UTF-8 needs
    // fromUtf8.
    return Text(s.begin(), s.end());
}

} // namespace script
