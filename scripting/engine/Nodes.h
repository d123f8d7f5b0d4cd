#pragma once

#include "scripting/engine/Machine.h"
#include "scripting/engine/Types.h"

#include <memory>
#include <vector>

namespace script {

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;

// Where a plain variable's cell is: the running routine's frame or the globals.
enum class Scope { Local, Global };

// The compiled program is a tree of these resolved nodes: every name is
// already a slot, every operation already typed, so running it does no look-ups.
// They count against the memory budget of the compilation that makes them.
struct Expr : MeteredObject {
    const Type *type = nullptr;
    int row = 0;
    int col = 0;

    virtual ~Expr() = default;
    // The value into `out`; records and arrays come back shared, callers copy
    // them where the language copies.
    virtual void eval(Frame &frame, Value &out) = 0;
    virtual int64_t evalInt(Frame &frame);
    virtual double evalFloat(Frame &frame);
    // The cell of a variable, field or element. `keepAlive` receives the
    // object holding that cell, if any, so the cell outlives changes to it;
    // callers that write the cell at once, with nothing evaluated between,
    // pass null. Index expressions are evaluated before any cell is found.
    virtual Value *locate(Frame &frame, Ref<Object> *keepAlive);
    virtual bool isVariable() const { return false; }
    // Whether a script may assign to it: not to a const parameter or a
    // typed constant, which are variables all the same.
    virtual bool isWritable() const { return isVariable(); }
    virtual bool isConstant() const { return false; }
    // `variable := self` for an ordinal variable in `slot` of `scope`, where
    // `self` owns this node. Nodes that compute in place, and calls, give a
    // statement that runs them without a virtual call of their own.
    virtual StmtPtr assignedTo(Scope scope, int slot, std::unique_ptr<Expr> self);
    // The same for a Double variable.
    virtual StmtPtr floatAssignedTo(Scope scope, int slot, std::unique_ptr<Expr> self);
};
using ExprPtr = std::unique_ptr<Expr>;

// Ordinal-valued nodes compute into an int64 directly.
struct OrdinalExpr : Expr {
    void eval(Frame &frame, Value &out) override { out.i = evalInt(frame); }
    int64_t evalInt(Frame &frame) override = 0;
    double evalFloat(Frame &frame) override { return double(evalInt(frame)); }
};

struct FloatExpr : Expr {
    void eval(Frame &frame, Value &out) override { out.f = evalFloat(frame); }
    double evalFloat(Frame &frame) override = 0;
};

enum class Flow { Normal, Break, Continue, Exit };

struct Stmt : MeteredObject {
    int row = 0;
    int col = 0;
    virtual ~Stmt() = default;
    virtual Flow exec(Frame &frame) = 0;
};

// Runs a statement as the machine's current one. On an error the current
// statement is the innermost one running, and the handler that catches the
// error gives it that statement's position (locateError). Whatever evaluates
// after a statement it ran makes itself current again: loops before their
// condition, calls on returning to the caller's expression.
inline Flow execute(Stmt &stmt, Frame &frame)
{
    frame.machine.currentStatement = &stmt;
    return stmt.exec(frame);
}

// A run-time error at `at`'s position.
[[noreturn]] void raiseErrorAt(const Expr &at, ErrorKind kind, const std::string &param);
[[noreturn]] void raiseErrorAt(const Expr &at, ErrorKind kind, const std::string &param,
                               ExceptionClass exceptionClass);

// Runs `work`, the part of `node`'s evaluation that may fail, and gives an
// error raised there the node's position, so that a run-time error points at
// the failing call or operation rather than at its statement's start. With
// table-driven exceptions the handler costs nothing until an error passes.
template <class Work> inline auto raisingAt(const Expr &node, Work work) -> decltype(work())
{
    try {
        return work();
    } catch (ScriptError &error) {
        if (error.row == 0) {
            error.row = node.row;
            error.col = node.col;
        }
        throw;
    }
}

inline void locateError(ScriptError &error, const Machine &machine)
{
    if (error.row == 0 && machine.currentStatement) {
        error.row = machine.currentStatement->row;
        error.col = machine.currentStatement->col;
    }
}

} // namespace script
