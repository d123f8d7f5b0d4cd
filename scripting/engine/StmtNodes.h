#pragma once

#include "scripting/engine/Nodes.h"

namespace script {

struct Block : Stmt {
    Flow exec(Frame &frame) override
    {
        for (auto &stmt : statements) {
            const Flow flow = execute(*stmt, frame);
            if (flow != Flow::Normal)
                return flow;
        }
        return Flow::Normal;
    }
    std::vector<StmtPtr> statements;
};

// A block of one statement is that statement, one node less to run.
StmtPtr unwrapped(std::unique_ptr<Block> block);

struct ExprStatement : Stmt {
    explicit ExprStatement(ExprPtr e) : expr(std::move(e)) {}
    Flow exec(Frame &frame) override;
    ExprPtr expr;
};

// Assignments evaluate the value before locating the target, so a call on the
// right that resizes an array cannot leave the target cell dangling.
struct AssignOrdinal : Stmt {
    AssignOrdinal(ExprPtr t, ExprPtr v) : target(std::move(t)), value(std::move(v)) {}
    Flow exec(Frame &frame) override;
    ExprPtr target, value;
};

// Which field of a plain variable's cell an inline assignment writes.
enum class CellField { Ordinal, Float };

// A plain variable's assignment. With `Node` a final node type, its value
// is computed inline (Expr::assignedTo, Expr::floatAssignedTo).
template <Scope Where, CellField Field, class Node = Expr> struct AssignVariable : Stmt {
    AssignVariable(int s, std::unique_ptr<Node> v) : slot(s), value(std::move(v)) {}
    Flow exec(Frame &frame) override
    {
        Value *cells = Where == Scope::Local ? frame.locals : frame.globals;
        if constexpr (Field == CellField::Float)
            cells[slot].f = value->evalFloat(frame);
        else
            cells[slot].i = value->evalInt(frame);
        return Flow::Normal;
    }
    int slot;
    std::unique_ptr<Node> value;
};

// The statement assigning `node` to a variable, with its value computed inline.
template <class Node, CellField Field = CellField::Ordinal>
StmtPtr assignInline(Scope scope, int slot, std::unique_ptr<Expr> node)
{
    std::unique_ptr<Node> value(static_cast<Node *>(node.release()));
    if (scope == Scope::Global)
        return std::make_unique<AssignVariable<Scope::Global, Field, Node>>(slot, std::move(value));
    return std::make_unique<AssignVariable<Scope::Local, Field, Node>>(slot, std::move(value));
}

struct AssignFloat : Stmt {
    AssignFloat(ExprPtr t, ExprPtr v) : target(std::move(t)), value(std::move(v)) {}
    Flow exec(Frame &frame) override;
    ExprPtr target, value;
};

// Strings, sets, arrays and records (the value is already a copy where the
// language copies).
struct AssignValue : Stmt {
    AssignValue(ExprPtr t, ExprPtr v) : target(std::move(t)), value(std::move(v)) {}
    Flow exec(Frame &frame) override;
    ExprPtr target, value;
};

// A record or static array copied from a variable into the target's own
// cells (copyValueInto).
struct AssignCopy : Stmt {
    AssignCopy(ExprPtr t, ExprPtr v) : target(std::move(t)), value(std::move(v)) {}
    Flow exec(Frame &frame) override;
    ExprPtr target, value;
};

// s := s + a + b ..., appended in place instead of copying s each time, so
// building a text piece by piece takes linear time.
struct AppendString : Stmt {
    static constexpr size_t MaxPieces = 8;
    Flow exec(Frame &frame) override;
    ExprPtr target; // a plain variable, so its cell stays put
    std::vector<ExprPtr> pieces;
};

// s := a + b + s, inserted in place: the text is not copied into a new
// string each time, so building a text from its end stays cheap.
struct PrependString : Stmt {
    Flow exec(Frame &frame) override;
    ExprPtr target; // a plain variable, so its cell stays put
    ExprPtr prefix;
};

struct StringCharAssign : Stmt {
    StringCharAssign(ExprPtr t, ExprPtr i, ExprPtr v)
        : target(std::move(t)), index(std::move(i)), value(std::move(v))
    {
    }
    Flow exec(Frame &frame) override;
    ExprPtr target, index, value;
};

// The test of an if, while or repeat: any Boolean node, or a comparison read
// in place (makeIf, makeWhile and makeRepeat choose).
struct NodeCondition {
    bool holds(Frame &frame) const { return node->evalInt(frame) != 0; }
    ExprPtr node;
};

// Runs a loop's body once. False when the loop ends there, on break (with
// `result` Normal) or exit (`result` Exit); else the loop is the current
// statement again, for its test, and the host has been polled.
inline bool loopPass(Stmt &loop, Stmt &body, Frame &frame, Flow &result)
{
    const Flow flow = execute(body, frame);
    if (flow == Flow::Break || flow == Flow::Exit) {
        result = flow == Flow::Exit ? Flow::Exit : Flow::Normal;
        return false;
    }
    frame.machine.currentStatement = &loop;
    frame.machine.poll();
    return true;
}

template <class Condition> struct IfStatement : Stmt {
    IfStatement(Condition c, StmtPtr t, StmtPtr e)
        : condition(std::move(c)), thenBranch(std::move(t)), elseBranch(std::move(e))
    {
    }
    Flow exec(Frame &frame) override
    {
        if (condition.holds(frame))
            return execute(*thenBranch, frame);
        return elseBranch ? execute(*elseBranch, frame) : Flow::Normal;
    }
    Condition condition;
    StmtPtr thenBranch, elseBranch;
};

template <class Condition> struct WhileStatement : Stmt {
    WhileStatement(Condition c, StmtPtr b) : condition(std::move(c)), body(std::move(b)) {}
    Flow exec(Frame &frame) override
    {
        Flow result = Flow::Normal;
        while (condition.holds(frame) && loopPass(*this, *body, frame, result)) {
        }
        return result;
    }
    Condition condition;
    StmtPtr body;
};

template <class Condition> struct RepeatStatement : Stmt {
    RepeatStatement(Condition c, StmtPtr b) : body(std::move(b)), condition(std::move(c)) {}
    Flow exec(Frame &frame) override
    {
        Flow result = Flow::Normal;
        while (loopPass(*this, *body, frame, result) && !condition.holds(frame)) {
        }
        return result;
    }
    StmtPtr body;
    Condition condition;
};

// The statements for a condition; an integer comparison becomes part of them.
StmtPtr makeIf(ExprPtr condition, StmtPtr thenBranch, StmtPtr elseBranch);
StmtPtr makeWhile(ExprPtr condition, StmtPtr body);
StmtPtr makeRepeat(StmtPtr body, ExprPtr condition);

// Bounds are evaluated once, before the first iteration.
struct ForStatement : Stmt {
    Flow exec(Frame &frame) override;
    ExprPtr variable, first, last;
    bool downto = false;
    // A plain variable's cell is found once, not at every iteration.
    bool plainVariable = false;
    StmtPtr body;
};

struct OrdinalCase : Stmt {
    struct Label {
        int64_t low, high;
        size_t branch;
    };
    Flow exec(Frame &frame) override;
    ExprPtr selector;
    std::vector<Label> labels;
    std::vector<StmtPtr> branches;
    StmtPtr elseBranch;
};

struct StringCase : Stmt {
    struct Label {
        Text low, high;
        size_t branch;
    };
    Flow exec(Frame &frame) override;
    ExprPtr selector;
    std::vector<Label> labels;
    std::vector<StmtPtr> branches;
    StmtPtr elseBranch;
};

struct FlowStatement : Stmt {
    explicit FlowStatement(Flow f) : flow(f) {}
    Flow exec(Frame &) override { return flow; }
    Flow flow;
};

// Exit(value) in a function: sets Result, then leaves.
struct ExitWithResult : Stmt {
    ExitWithResult(StmtPtr s) : setResult(std::move(s)) {}
    Flow exec(Frame &frame) override
    {
        execute(*setResult, frame);
        return Flow::Exit;
    }
    StmtPtr setResult;
};

// with R do ...: the record's cell is bound once to a hidden local.
struct WithStatement : Stmt {
    Flow exec(Frame &frame) override;
    ExprPtr record;
    int slot = 0;
    bool byReference = true;
    StmtPtr body;
};

// `on [E:] Class do statement` in an except block. Its body starts by
// giving E the exception, where the handler names one.
struct ExceptionHandler {
    ExceptionClass handles;
    StmtPtr body;
};

// Without `on` handlers, `otherwise` is the whole except part; with them it
// is their else part, null when there is none: an exception no handler
// matches then goes on.
struct TryExcept : Stmt {
    Flow exec(Frame &frame) override;
    StmtPtr body;
    std::vector<ExceptionHandler> handlers;
    StmtPtr otherwise;
};

// raise Exception.Create(text): the same as RaiseException(erCustomError, text).
struct RaiseStatement : Stmt {
    explicit RaiseStatement(ExprPtr t) : text(std::move(t)) {}
    Flow exec(Frame &frame) override;
    ExprPtr text;
};

// A bare raise in an except block: the exception being handled goes on.
struct Reraise : Stmt {
    Flow exec(Frame &frame) override;
};

struct TryFinally : Stmt {
    Flow exec(Frame &frame) override;
    StmtPtr body, finally;
};

} // namespace script
