#include "formrules/JavaNames.h"

#include "formrules/ValueText.h"

#include <utility>

namespace formrules {

namespace {

// Java's keywords and literals, and the library classes the generated code
// names, between blanks: the same list as the shipped generators'.
const std::u16string_view ReservedWords =
    u" abstract assert boolean break byte case catch char class const continue default do double"
    u" else enum extends final finally float for goto if implements import instanceof int interface long "
    u"native"
    u" new package private protected public return short static strictfp super switch synchronized this throw"
    u" throws transient try void volatile while true false null _"
    u" Choice ChoiceGroup Command CommandListener DateField Display Displayable Form Gauge IOException Image"
    u" ImageItem Item ItemStateListener MIDlet String StringItem TextField Ticker TimeZone ";

// Whether `word` is one word of `list` (words between blanks).
bool inList(std::u16string_view word, std::u16string_view list)
{
    return !word.empty() && word.find(u' ') == std::u16string_view::npos &&
           list.find(u' ' + std::u16string(word) + u' ') != std::u16string_view::npos;
}

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// What removeIlligalChar gives scripts: every other code unit turned into "_".
std::u16string withoutIllegalCharacters(std::u16string_view name)
{
    std::u16string result(name);
    for (char16_t &c : result) {
        if (!isAsciiLetterOrDigit(c))
            c = u'_';
    }
    return result;
}

bool startsWithDigit(std::u16string_view text)
{
    return !text.empty() && text.front() >= u'0' && text.front() <= u'9';
}

char16_t asciiCase(char16_t c, bool upper)
{
    if (upper && c >= u'a' && c <= u'z')
        return char16_t(c - 32);
    if (!upper && c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    return c;
}

} // namespace

std::u16string fieldIdentifier(std::u16string_view name, std::u16string_view prefix)
{
    std::u16string words = withoutIllegalCharacters(name);
    if (words.empty() || startsWithDigit(words))
        words = std::u16string(prefix) + u'_' + words;
    std::u16string result;
    forEachToken(words, u'_', [&result](std::u16string_view word) {
        if (word.empty())
            return;
        result += asciiCase(word.front(), !result.empty());
        result += word.substr(1);
    });
    if (inList(result, ReservedWords))
        result += u'_';
    return result;
}

std::u16string classIdentifier(std::u16string_view formName)
{
    std::u16string result = withoutIllegalCharacters(formName);
    if (result.empty() || startsWithDigit(result))
        result = u"GeneratedForm" + result;
    if (inList(result, ReservedWords))
        result += u'_';
    return result;
}

std::u16string midletClass(const std::u16string &formClass)
{
    return formClass + u"MIDlet";
}

JavaNamePool::JavaNamePool()
{
    for (const char16_t *parameter : {u"midlet", u"command", u"displayable", u"item"})
        m_owners.emplace(parameter, u"a parameter");
}

const std::u16string *JavaNamePool::ownerOf(const std::u16string &name) const
{
    const auto found = m_owners.find(name);
    return found == m_owners.end() ? nullptr : &found->second;
}

std::u16string JavaNamePool::take(const std::u16string &candidate, std::u16string owner)
{
    std::u16string name = candidate;
    for (int n = 2; !name.empty() && ownerOf(name); ++n)
        name = candidate + u'_' + decimal(n);
    if (!name.empty())
        m_owners.emplace(name, std::move(owner));
    return name;
}

} // namespace formrules
