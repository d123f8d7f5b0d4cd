#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// The Java names the form generator gives a form's class, items and commands.
namespace formrules {

// Whether an item read from a form file may keep this name: an ASCII letter
// or "_" followed by ASCII letters, digits and "_", which generated code can
// use as it is. (It keeps it only when no earlier item has it too.)
bool isItemName(std::u16string_view name);

// The field of an item (`prefix` "item") or of a command ("cmd_" and its
// caption, `prefix` "cmd"): the name's letters and digits, accented Latin
// letters in ASCII (Zurueck for Zur\u00FCck), as words in lower camel case,
// `prefix` in front when it starts with a digit and alone when nothing is
// left, and "_" after a reserved word.
std::u16string fieldIdentifier(std::u16string_view name, std::u16string_view prefix);
// The class of a form: its name with accented Latin letters in ASCII and every
// other character but ASCII letters and digits turned into "_", "GeneratedForm" in front when nothing is left
// or it starts with a digit, and "_" after a reserved word.
std::u16string classIdentifier(std::u16string_view formName);
// The class of the MIDlet that shows a form of that class.
std::u16string midletClass(const std::u16string &formClass);

// The generator hands out each field's name once: a name already given gets
// "_2", "_3", ... The parameters of the generated methods count as given.
class JavaNamePool {
public:
    JavaNamePool();
    // `candidate`, or the first free numbered name after it, given to `owner`.
    std::u16string take(const std::u16string &candidate, std::u16string owner = {});
    // Who has the name: the owner given with it, "a parameter" for a
    // parameter's; null when it is free.
    const std::u16string *ownerOf(const std::u16string &name) const;

private:
    std::unordered_map<std::u16string, std::u16string> m_owners;
};

} // namespace formrules
