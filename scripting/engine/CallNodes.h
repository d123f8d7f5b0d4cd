#pragma once

#include "scripting/engine/Routine.h"

namespace script {

// Arguments are already converted to the parameter types; by-reference ones
// are variables that the call locates.
struct CallExpr : Expr {
    CallExpr(const Routine *r, std::vector<ExprPtr> a);
    const Routine *routine;
    std::vector<ExprPtr> arguments;

protected:
    // InlineCalls: script calls among the arguments run inline, in the
    // native frame of this call, instead of through their nodes.
    template <bool InlineCalls = false> void passArguments(Frame &frame, Value *cells);

private:
    // How each argument reaches its cell, fixed by the parameter's type.
    // EmptiedReference: an out string or dynamic array, whose value the call
    // drops first, as Delphi finalises managed types passed out.
    enum class Passing : unsigned char {
        Reference,
        EmptiedReference,
        Ordinal,
        OrdinalLocal,
        OrdinalCall,
        Float,
        Value
    };
    struct Argument {
        Expr *node;
        Passing passing;
        int localSlot; // OrdinalLocal: the caller's local, read without a call
    };
    template <bool InlineCalls> int64_t ordinalArgument(const Argument &argument, Frame &frame);
    std::vector<Argument> m_passing;
    // Every argument is Ordinal, OrdinalLocal or OrdinalCall, the usual case of recursive
    // integer functions: passed without the general switch.
    bool m_ordinalsOnly = true;
};

// A routine nested in another gets a static link: the frame of the routine
// it is nested in, reached from the caller's frame through the link slots in
// `links`.
struct ScriptCall : CallExpr {
    ScriptCall(const Routine *r, std::vector<ExprPtr> a, std::vector<int> links = {})
        : CallExpr(r, std::move(a)), m_nested(r->parent != nullptr), m_links(std::move(links))
    {
    }
    void eval(Frame &frame, Value &out) override;
    int64_t evalInt(Frame &frame) override;
    double evalFloat(Frame &frame) override;
    StmtPtr assignedTo(Scope scope, int slot, ExprPtr self) override;

private:
    friend struct AssignLocalCall;
    friend struct CallExpr;
    // Runs the routine and hands its result cell to `take`.
    template <bool InlineCalls, class Take> auto call(Frame &frame, Take take);
    template <bool InlineCalls> int64_t callForOrdinal(Frame &frame);

    bool m_nested;
    std::vector<int> m_links;
};

// x := F(...) for an ordinal local x, Result included: the call, and the
// script calls among its ordinal arguments, run inside the statement, so a
// recursion through it takes one native frame per level. Deep recursion is
// dear per native frame: stack, and returns the processor no longer predicts.
struct AssignLocalCall : Stmt {
    AssignLocalCall(int s, std::unique_ptr<ScriptCall> c) : slot(s), call(std::move(c)) {}
    Flow exec(Frame &frame) override;
    int slot;
    std::unique_ptr<ScriptCall> call;
};

struct HostRoutineCall : CallExpr {
    using CallExpr::CallExpr;
    void eval(Frame &frame, Value &out) override;
};

// Calls the routine's native function, or the variant `f` chosen for the
// arguments' types.
struct NativeCall : CallExpr {
    NativeCall(const Routine *r, std::vector<ExprPtr> a, NativeFunction f)
        : CallExpr(r, std::move(a)), function(f)
    {
    }
    NativeCall(const Routine *r, std::vector<ExprPtr> a) : NativeCall(r, std::move(a), r->native) {}
    void eval(Frame &frame, Value &out) override;
    NativeFunction function;
};

} // namespace script
