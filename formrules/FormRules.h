#pragma once

#include "formrules/Problem.h"
#include "formrules/RuleItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace formrules {

// What the project's res folder holds, as the picture checks ask it.
class PictureFolder {
public:
    virtual ~PictureFolder() = default;
    // The name of the file a form's `name` stands for: `name` itself when
    // res holds it, else that of a file whose name matches in another letter
    // case; empty when there is none.
    virtual std::u16string fileFor(std::u16string_view name) const = 0;
};

// A whole form as the rules read it; the views point into the caller's strings.
struct RuleForm {
    std::u16string_view name;
    std::vector<RuleItem> items;
    std::vector<RuleCommand> commands; // the used slots, slot 1 first
};

// Every problem of the form, item by item in their order, then the commands,
// then the form's own: item names of the file that opening it replaced, the
// generator's warnings, DateField modes and time zones, Java names given
// twice, a missing EXIT command, and, with `pictures`, pictures res does not
// hold as named.
Problems formProblems(const RuleForm &form, const PictureFolder *pictures);

} // namespace formrules
