#pragma once

#include "scripting/engine/Routine.h"

#include <vector>

namespace script {

// A built-in routine with an ordinary signature, declared in the language
// itself and compiled like a host routine.
struct BuiltinDeclaration {
    const char *declaration;
    NativeFunction function;
    NativeFunction functionForUInt64 = nullptr; // called when the argument is a UInt64
};

const std::vector<BuiltinDeclaration> &builtinDeclarations();

} // namespace script
