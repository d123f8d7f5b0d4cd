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
    void eval(Frame &frame, Value &out) override { invoke(frame, out, nullptr); }

protected:
    // Runs the routine; a nested one gets `staticLink`, the frame of the
    // routine it is nested in.
    void invoke(Frame &frame, Value &out, Value *staticLink);
};

// A call of a routine nested in another: the links in `links` lead from the
// caller's frame to the frame the callee is nested in.
struct NestedCall : ScriptCall {
    NestedCall(const Routine *r, std::vector<ExprPtr> a, std::vector<int> l)
        : ScriptCall(r, std::move(a)), links(std::move(l))
    {
    }
    void eval(Frame &frame, Value &out) override
    {
        Value *outer = frame.locals;
        for (const int link : links)
            outer = outer[link].ref;
        invoke(frame, out, outer);
    }
    std::vector<int> links;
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
