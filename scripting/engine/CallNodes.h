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
    void passArguments(Frame &frame, Value *cells);

private:
    // How each argument reaches its cell, fixed by the parameter's type.
    enum class Passing : unsigned char { Reference, Ordinal, OrdinalLocal, Float, Value };
    struct Argument {
        Passing passing;
        int localSlot; // OrdinalLocal: the caller's local, read without a call
    };
    std::vector<Argument> m_passing;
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

private:
    // Runs the routine and hands its result cell to `take`.
    template <class Take> auto call(Frame &frame, Take take);

    bool m_nested;
    std::vector<int> m_links;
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
