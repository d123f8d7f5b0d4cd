/*
 * Finds forms of one project whose generated classes would have the same name but for letter case.
 * Forms are taken in order, and a later form is reported against the first one that took the name.
 */
#include "formrules/ProjectRules.h"

#include "formrules/JavaNames.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace formrules {

namespace {

// Class names are ASCII: they are compared as a Windows file system would.
std::u16string folded(std::u16string name)
{
    for (char16_t &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
    }
    return name;
}

} // namespace

std::vector<ClassClash> classClashes(const std::vector<std::u16string_view> &formNames)
{
    struct Given {
        size_t form;
        std::u16string className;
    };
    std::unordered_map<std::u16string, Given> given; // by folded class name
    std::vector<ClassClash> clashes;
    for (size_t i = 0; i < formNames.size(); ++i) {
        const std::u16string formClass = classIdentifier(formNames[i]);
        // The MIDlet class counts too: a form "A" gives A and AMIDlet, so a form "AMIDlet" clashes
        // with it.
        for (const std::u16string &className : {formClass, midletClass(formClass)}) {
            // emplace leaves an existing entry as it is, so the first form keeps the name.
            const auto [earlier, isNew] = given.emplace(folded(className), Given{i, className});
            if (isNew || earlier->second.form == i)
                continue;
            ClassClash clash;
            clash.form = static_cast<int>(i);
            clash.problem.kind = Problem::Kind::ClassNameClash;
            clash.problem.owner = formNames[i];
            clash.problem.property = u"Name";
            clash.problem.value = formNames[i];
            clash.problem.reason = u"gives the class " + className + u", as form \"" +
                                   std::u16string(formNames[earlier->second.form]) + u"\" gives " +
                                   earlier->second.className;
            clashes.push_back(std::move(clash));
            // One clash is enough for a form, so its second class is not looked at.
            break;
        }
    }
    return clashes;
}

} // namespace formrules
