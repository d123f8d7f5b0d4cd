#pragma once

#include <cstddef>

namespace script {

// Code points first, first + step, ... last map to themselves plus delta.
// Sorted by first; generated into CaseTable.cpp.
struct CaseRun {
    char32_t first;
    char32_t last;
    int delta;
    int step;
};

extern const CaseRun UpperCaseRuns[];
extern const size_t UpperCaseRunCount;
extern const CaseRun LowerCaseRuns[];
extern const size_t LowerCaseRunCount;

} // namespace script
