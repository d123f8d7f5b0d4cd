/*
 * Makes Java identifiers out of free text. A name first has its accented letters spelled in ASCII
 * and its other characters turned into "_"; from that, fields get camel case while classes keep
 * the underscores, and a reserved word is changed last. These functions keep no state, so two
 * names can give one identifier. JavaNamePool holds the names already given and numbers the
 * repeats.
 */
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
    // A word with a blank inside could match two neighbours in the list, such as "byte case". The
    // blanks added around the word keep "int" from matching inside "interface", so the list needs
    // a blank at both ends. Letter case counts.
    return !word.empty() && word.find(u' ') == std::u16string_view::npos &&
           list.find(u' ' + std::u16string(word) + u' ') != std::u16string_view::npos;
}

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The generators' LatinLetters: the ASCII letter of each character from
// U+00C0 to U+017F, "_" where AsciiLetters writes two letters or none.
constexpr std::u16string_view LatinLetters =
    u"AAAA_A_CEEEEIIIIDNOOOO__OUUU_Y__aaaa_a_ceeeeiiiidnoooo__ouuu_y_y"
    u"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi__JjKkqLlLlLlLlLlNnNnNnnNnOoOoOo__"
    u"RrRrRrSsSsSsSsTtTtTt"
    u"UuUuUuUuUuUuWwYyYZzZzZzs";
// Guards the index in asciiLetters: a table shorter than 192 letters would be read past its end.
// 0xC9, for example, takes the letter at index 9, an E.
static_assert(LatinLetters.size() == 0x180 - 0xC0, "one letter for each accented Latin letter");

// The generators' AsciiLetters: the accented Latin letters in ASCII, the
// German umlauts and the letters that stand for two as two.
std::u16string asciiLetters(std::u16string_view name)
{
    std::u16string result;
    for (const char16_t c : name) {
        switch (c) {
        case 0xC4:
        case 0xC6:
            result += u"Ae";
            break;
        case 0xD6:
        case 0x152:
            result += u"Oe";
            break;
        case 0xDC:
            result += u"Ue";
            break;
        case 0xE4:
        case 0xE6:
            result += u"ae";
            break;
        case 0xF6:
        case 0x153:
            result += u"oe";
            break;
        case 0xFC:
            result += u"ue";
            break;
        case 0xDF:
            result += u"ss";
            break;
        case 0xDE:
            result += u"Th";
            break;
        case 0xFE:
            result += u"th";
            break;
        case 0x132:
            result += u"IJ";
            break;
        case 0x133:
            result += u"ij";
            break;
        default:
            // Characters outside the table's range pass through unchanged;
            // withoutIllegalCharacters deals with them.
            result += c >= 0xC0 && c < 0x180 ? LatinLetters[c - 0xC0] : c;
        }
    }
    return result;
}

// What removeIlligalChar gives scripts, after AsciiLetters: every other code
// unit turned into "_".
std::u16string withoutIllegalCharacters(std::u16string_view name)
{
    // The accented letters must be spelled out first, or the loop would turn them into "_" too.
    std::u16string result = asciiLetters(name);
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
    // Upper and lower case of an ASCII letter are 32 apart. Digits come back unchanged.
    if (upper && c >= u'a' && c <= u'z')
        return char16_t(c - 32);
    if (!upper && c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    return c;
}

} // namespace

bool isItemName(std::u16string_view name)
{
    const auto isLetter = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    };
    // The test for an empty name comes first because front() needs a character.
    if (name.empty() || !isLetter(name.front()))
        return false;
    for (const char16_t c : name) {
        if (!isLetter(c) && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// "2 players" with the prefix "item" becomes "2_players", then "item_2_players", and ends as
// "item2Players".
std::u16string fieldIdentifier(std::u16string_view name, std::u16string_view prefix)
{
    std::u16string words = withoutIllegalCharacters(name);
    if (words.empty() || startsWithDigit(words))
        words = std::u16string(prefix) + u'_' + words;
    std::u16string result;
    forEachToken(words, u'_', [&result](std::u16string_view word) {
        if (word.empty())
            return;
        // Only the first letter of a word changes, so capitals inside it stay: "OKButton" gives
        // "oKButton".
        result += asciiCase(word.front(), !result.empty());
        result += word.substr(1);
    });
    // Reached by a name such as "***", which is nothing but underscores by now.
    if (result.empty())
        result = prefix;
    // Checked after the change of case, since that can produce a reserved word: "New" becomes
    // "new" and then "new_".
    if (inList(result, ReservedWords))
        result += u'_';
    return result;
}

// "My form" gives "My_form", "3D" gives "GeneratedForm3D", and "Form" gives "Form_" because the
// library has that class.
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
    // Taken from the start, so a field that would be called "item" gets "item_2".
    for (const char16_t *parameter : {u"midlet", u"command", u"displayable", u"item"})
        m_owners.emplace(parameter, u"a parameter");
}

const std::u16string *JavaNamePool::ownerOf(const std::u16string &name) const
{
    // The pointer leads into the map and stays valid while the pool lives, as no name is ever
    // removed. An owner may be an empty text: test the pointer, not the text.
    const auto found = m_owners.find(name);
    return found == m_owners.end() ? nullptr : &found->second;
}

std::u16string JavaNamePool::take(const std::u16string &candidate, std::u16string owner)
{
    std::u16string name = candidate;
    // The number is put after the original candidate each time, so "ok" is followed by "ok_2" and
    // "ok_3", not "ok_2_3". An empty candidate ends the loop at once and is returned without being
    // recorded.
    for (int n = 2; !name.empty() && ownerOf(name); ++n)
        name = candidate + u'_' + decimal(n);
    if (!name.empty())
        m_owners.emplace(name, std::move(owner));
    return name;
}

} // namespace formrules
