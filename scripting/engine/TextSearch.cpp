/*
 * Finds and replaces text without ever stepping back in the haystack. A Searcher builds the border
 * table of its needle once, and each find then scans forward and reports the amount read to
 * WorkMeter. findText makes a Searcher for one search, while replaceAll keeps one for all its
 * matches. Both turn away an empty needle first, because scan reads the needle's first unit
 * unchecked.
 */
#include "scripting/engine/TextSearch.h"

#include "scripting/engine/WorkMeter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace script {

namespace {

// border[i]: the length of the longest proper prefix of needle[0..i] that is
// also its suffix.
std::vector<uint32_t> borders(const Text &needle)
{
    std::vector<uint32_t> border(needle.size(), 0);
    uint32_t k = 0;
    // For "abab" the table is 0, 0, 1, 2. On a mismatch `k` falls back to the next shorter border
    // instead of restarting, which keeps the building linear.
    for (size_t i = 1; i < needle.size(); ++i) {
        while (k > 0 && needle[i] != needle[k])
            k = border[k - 1];
        if (needle[i] == needle[k])
            ++k;
        border[i] = k;
    }
    return border;
}

class Searcher {
public:
    explicit Searcher(const Text &needle) : m_needle(needle), m_border(borders(needle)) {}

    // Counts what it read as work, so a long search can be interrupted.
    size_t find(const Text &haystack, size_t from) const
    {
        const size_t found = scan(haystack, from);
        const size_t end = found == Text::npos ? haystack.size() : found + m_needle.size();
        // The min keeps the unsigned difference from wrapping if `from` lies past the end.
        WorkMeter::count((end - std::min(from, end)) * sizeof(char32_t));
        return found;
    }

private:
    size_t scan(const Text &haystack, size_t from) const
    {
        if (m_needle.size() == 1)
            return haystack.find(m_needle[0], from);
        uint32_t matched = 0;
        for (size_t i = from; i < haystack.size(); ++i) {
            // Keeps the part of the match that is still usable: after "aba" of "abab", a mismatch
            // leaves one unit matched and tests the same haystack unit again.
            while (matched > 0 && haystack[i] != m_needle[matched])
                matched = m_border[matched - 1];
            if (haystack[i] == m_needle[matched] && ++matched == m_needle.size())
                return i + 1 - matched;
        }
        return Text::npos;
    }

private:
    // Held by reference, so the needle must outlive the Searcher.
    const Text &m_needle;
    std::vector<uint32_t> m_border;
};

} // namespace

size_t findText(const Text &haystack, const Text &needle, size_t from)
{
    // The test of `from` must come before the subtraction, which would otherwise wrap.
    if (needle.empty() || from >= haystack.size() || needle.size() > haystack.size() - from)
        return Text::npos;
    return Searcher(needle).find(haystack, from);
}

Text replaceAll(const Text &s, const Text &pattern, const Text &replacement, bool ignoreCase)
{
    if (pattern.empty())
        return s;
    // Upper-casing keeps every character in its place, so positions found in
    // the upper-case copy are positions in s.
    const Text folded = ignoreCase ? unicodeUpper(s) : Text();
    const Text foldedPattern = ignoreCase ? unicodeUpper(pattern) : Text();
    const Text &haystack = ignoreCase ? folded : s;
    const Searcher searcher(ignoreCase ? foldedPattern : pattern);
    Text result;
    size_t from = 0;
    for (size_t found = searcher.find(haystack, 0); found != Text::npos;
         found = searcher.find(haystack, from)) {
        result.append(s, from, found - from);
        result += replacement;
        // Continues after the whole match, so "aa" is found only once in "aaa".
        from = found + pattern.size();
    }
    result.append(s, from, Text::npos);
    return result;
}

} // namespace script
