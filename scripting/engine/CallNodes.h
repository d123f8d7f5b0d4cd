#pragma once

#include "scripting/engine/Routine.h"

namespace script {

// Arguments are already converted to the parameter types; by-reference ones
// are variables that the call locates.
struct CallExpr : Expr {
    CallExpr(const Routine *r, std::vector<ExprPtr> a) : routine(r), arguments(std::move(a))
    {
        type = r->result;
    }
    const Routine *routine;
    std::vector<ExprPtr> arguments;

protected:
    void passArguments(Frame &frame, Value *cells);
};

struct ScriptCall : CallExpr {
    using CallExpr::CallExpr;
    void eval(Frame &frame, Value &out) override;
};

struct HostRoutineCall : CallExpr {
    using CallExpr::CallExpr;
    void eval(Frame &frame, Value &out) override;
};

struct NativeCall : CallExpr {
    using CallExpr::CallExpr;
    void eval(Frame &frame, Value &out) override;
};

} // namespace script
