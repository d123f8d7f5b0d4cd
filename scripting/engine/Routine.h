#pragma once

#include "scripting/engine/HostValue.h"
#include "scripting/engine/Nodes.h"

#include <functional>
#include <string>
#include <vector>

namespace script {

enum class ParamMode { Value, Const, Var, Out };

struct Param {
    std::string name;
    const Type *type;
    ParamMode mode;

    // Var and out parameters get the caller's cell.
    bool byReference() const { return mode == ParamMode::Var || mode == ParamMode::Out; }
};

using HostFunction = std::function<void(HostCall &)>;
// Built-in routines work on the cells directly: arguments, then the result.
using NativeFunction = void (*)(Machine &machine, Value *arguments, Value &result);
constexpr size_t MaxNativeArguments = 4;

// A procedure or function: one written in the script, one the host
// registered, or one of the built-in routines.
struct Routine {
    std::string name;
    std::vector<Param> params;
    const Type *result = nullptr; // null for procedures
    int row = 0;
    int col = 0;

    // Script routines. The frame holds the parameters, then Result, then the
    // locals; cells of records and static arrays are listed for zeroing.
    StmtPtr body;
    // Routines nested in another get a link to its frame in `linkSlot`.
    const Routine *parent = nullptr;
    int level = 1; // 1 for the program's own routines, 2 inside them, ...
    int linkSlot = -1;
    bool forwardPending = false;
    int frameSize = 0;
    int resultSlot = -1;
    std::vector<std::pair<int, const Type *>> initialisedSlots;

    HostFunction host;
    NativeFunction native = nullptr;
    // The built-in's variant for a UInt64 argument: IntToStr writes it unsigned.
    NativeFunction nativeForUInt64 = nullptr;
};

} // namespace script
