#pragma once

#include "formrules/Problem.h"

#include <string>
#include <vector>

// What `lumora-cli check` found, as it prints it.
struct FoundProblem {
    std::string path; // of the form file, as named or listed
    int line = 0;
    formrules::Problem problem;
};

// One line each, as compilers write them: "path:line: warning: message".
std::string compilerStyleReport(const std::vector<FoundProblem> &problems);
// {"problems": [{"file", "line", "kind", "owner", "property", "value",
// "reason", "written", "message"}, ...]} for tools.
std::string jsonReport(const std::vector<FoundProblem> &problems);
