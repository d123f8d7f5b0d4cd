#pragma once

#include "scripting/engine/Routine.h"
#include "scripting/engine/Types.h"

#include <memory>
#include <vector>

namespace script {

// The compact form a script compiles to: typed node trees with resolved
// slots, the routines they call and the layout of the global cells.
struct Program {
    TypeTable types;
    std::vector<std::unique_ptr<Routine>> routines;
    StmtPtr main;
    int globalCount = 0;
    int mainFrameSize = 0; // hidden cells of with-statements in the main block
    std::vector<std::pair<int, const Type *>> initialisedGlobals;
    // Typed constants and initialised variables: global cells that start
    // with a value.
    struct TypedConstant {
        int slot;
        const Type *type;
        Value value;
    };
    std::vector<TypedConstant> typedConstants;
};

} // namespace script
