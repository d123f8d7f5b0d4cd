#pragma once

#include "formrules/Problem.h"

#include <string_view>
#include <vector>

namespace formrules {

// A form whose class, or whose MIDlet's class, an earlier form of the project
// gives too, in any letter case (Windows keeps one file of the two).
struct ClassClash {
    int form = 0; // the later form's index
    Problem problem;
};

// The clashes among the forms of a project, named in the project's order.
std::vector<ClassClash> classClashes(const std::vector<std::u16string_view> &formNames);

} // namespace formrules
