/*
 * Runs the three kinds of call: script routines, host routines and native functions. When a call
 * node is built, its constructor settles how each argument reaches its cell, so that passArguments
 * has no types to examine at run time. Script and host calls borrow their cells from the machine
 * and give them back through a guard, which means a result must be taken out before the guard
 * ends; native calls use an array on the native stack. Errors from host and native code are given
 * this node's position on their way out.
 */
#include "scripting/engine/CallNodes.h"

#include "scripting/engine/ExprNodes.h"

#include <exception>

namespace script {

namespace {

// Gives a call's cells back however the call ends.
class FrameGuard {
public:
    // The cell count is kept because popFrame needs the same number that pushFrame was given.
    FrameGuard(Machine &machine, size_t cells)
        : m_machine(machine), m_cells(cells), m_frame(machine.pushFrame(cells))
    {
    }
    ~FrameGuard() { m_machine.popFrame(m_frame, m_cells); }
    Value *cells() const { return m_frame; }

private:
    Machine &m_machine;
    size_t m_cells;
    Value *m_frame;
};

// Other out parameters are passed as plain references and keep their old value on entry.
bool emptiedOnEntry(const Param &param)
{
    return param.mode == ParamMode::Out &&
           (param.type->kind == TypeKind::String || param.type->kind == TypeKind::DynamicArray);
}

} // namespace

// Expects one parameter for each argument, in the same order. The entries built here point at
// nodes owned by `arguments`, so those nodes must not be replaced afterwards.
CallExpr::CallExpr(const Routine *r, std::vector<ExprPtr> a) : routine(r), arguments(std::move(a))
{
    type = r->result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Param &param = routine->params[i];
        Expr *node = arguments[i].get();
        const auto *local = dynamic_cast<const LocalVar *>(node);
        // References are sorted out before ordinals: a local Integer passed to a var parameter
        // must be located, not read as a value.
        if (emptiedOnEntry(param))
            m_passing.push_back({node, Passing::EmptiedReference, -1});
        else if (param.byReference())
            m_passing.push_back({node, Passing::Reference, -1});
        else if (param.type->isOrdinal() && local)
            m_passing.push_back({node, Passing::OrdinalLocal, local->slot});
        else if (param.type->isOrdinal())
            m_passing.push_back(
                {node, dynamic_cast<ScriptCall *>(node) ? Passing::OrdinalCall : Passing::Ordinal, -1});
        else if (param.type->kind == TypeKind::Float)
            m_passing.push_back({node, Passing::Float, -1});
        else
            m_passing.push_back({node, Passing::Value, -1});
        const Passing passing = m_passing.back().passing;
        // One argument of another sort turns the fast path off for the whole call. With no
        // arguments the flag stays true and the loop has nothing to do.
        m_ordinalsOnly = m_ordinalsOnly && (passing == Passing::Ordinal || passing == Passing::OrdinalLocal ||
                                            passing == Passing::OrdinalCall);
    }
}

// The cast to ScriptCall relies on the constructor having marked the argument OrdinalCall after a
// successful dynamic_cast. The inner call is made with false, which limits inlining to one level:
// in x := F(G(H(1))) G is inlined, while H is evaluated through its node. Without that limit the
// templates would expand into each other endlessly.
template <bool InlineCalls> inline int64_t CallExpr::ordinalArgument(const Argument &argument, Frame &frame)
{
    if (argument.passing == Passing::OrdinalLocal)
        return frame.locals[argument.localSlot].i;
    if constexpr (InlineCalls) {
        if (argument.passing == Passing::OrdinalCall)
            return static_cast<ScriptCall *>(argument.node)->callForOrdinal<false>(frame);
    }
    return argument.node->evalInt(frame);
}

template <bool InlineCalls> inline void CallExpr::passArguments(Frame &frame, Value *cells)
{
    Value *cell = cells;
    if (m_ordinalsOnly) {
        for (const Argument &argument : m_passing)
            (cell++)->i = ordinalArgument<InlineCalls>(argument, frame);
        return;
    }
    for (const Argument &argument : m_passing) {
        switch (argument.passing) {
        case Passing::Reference:
            cell->ref = argument.node->locate(frame, &cell->object);
            break;
        case Passing::EmptiedReference:
            cell->ref = argument.node->locate(frame, &cell->object);
            // This clears the caller's own variable through the reference, before the routine's
            // body runs.
            cell->ref->object.reset();
            break;
        case Passing::Ordinal:
        // With mixed arguments a script call is evaluated like other ordinals; inlining happens
        // only on the path above.
        case Passing::OrdinalCall:
            cell->i = argument.node->evalInt(frame);
            break;
        case Passing::OrdinalLocal:
            cell->i = frame.locals[argument.localSlot].i;
            break;
        case Passing::Float:
            cell->f = argument.node->evalFloat(frame);
            break;
        case Passing::Value:
            argument.node->eval(frame, *cell);
            break;
        }
        ++cell;
    }
}

// Inlined into each caller: a call statement must not add a native frame.
template <bool InlineCalls, class Take>
[[gnu::always_inline]] inline auto ScriptCall::call(Frame &frame, Take take)
{
    Machine &machine = frame.machine;
    FrameGuard guard(machine, size_t(routine->frameSize));
    Value *cells = guard.cells();
    // The arguments are evaluated in the caller's frame, while their values land in the new
    // frame's cells.
    passArguments<InlineCalls>(frame, cells);
    // The walk starts at the caller's locals and follows one link slot per level. With no links
    // the caller itself is the enclosing routine; with links 4, 2 it reads slot 4 of the caller,
    // then slot 2 of the frame found there.
    if (m_nested) {
        Value *outer = frame.locals;
        for (const int link : m_links)
            outer = outer[link].ref;
        cells[routine->linkSlot].ref = outer;
    }
    for (const auto &[slot, slotType] : routine->initialisedSlots)
        initialiseValue(cells[slot], slotType);
    Frame callee{machine, cells, frame.globals};
    // The body's statements move this marker, so it is put back before poll, which then sees the
    // calling statement as the current one. An error thrown in the body skips the restoring.
    const Stmt *caller = machine.currentStatement;
    execute(*routine->body, callee);
    machine.currentStatement = caller;
    machine.poll();
    // The result cell belongs to the frame, so it must be read before the guard gives the cells
    // back.
    return take(cells);
}

void ScriptCall::eval(Frame &frame, Value &out)
{
    call<false>(frame, [&](Value *cells) {
        // A procedure has no result slot, and `out` is then left alone.
        if (routine->resultSlot >= 0)
            out = std::move(cells[routine->resultSlot]);
    });
}

template <bool InlineCalls> inline int64_t ScriptCall::callForOrdinal(Frame &frame)
{
    return call<InlineCalls>(frame, [this](Value *cells) { return cells[routine->resultSlot].i; });
}

int64_t ScriptCall::evalInt(Frame &frame)
{
    return callForOrdinal<false>(frame);
}

double ScriptCall::evalFloat(Frame &frame)
{
    return call<false>(frame, [this](Value *cells) { return cells[routine->resultSlot].f; });
}

StmtPtr ScriptCall::assignedTo(Scope scope, int slot, ExprPtr self)
{
    if (scope == Scope::Global)
        return Expr::assignedTo(scope, slot, std::move(self));
    // `self` owns this very node. It has to let go before the new pointer takes over, or the node
    // would be deleted twice. Globals keep the default statement, since AssignLocalCall writes to
    // a local slot.
    self.release();
    return std::make_unique<AssignLocalCall>(slot, std::unique_ptr<ScriptCall>(this));
}

Flow AssignLocalCall::exec(Frame &frame)
{
    // The local is written after the call has finished, so x := F(x) passes the old value.
    frame.locals[slot].i = call->callForOrdinal<true>(frame);
    return Flow::Normal;
}

void HostRoutineCall::eval(Frame &frame, Value &out)
{
    const size_t count = arguments.size();
    // One cell more than there are arguments: the last one holds the result.
    FrameGuard guard(frame.machine, count + 1);
    Value *cells = guard.cells();
    passArguments(frame, cells);
    std::vector<HostValue> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Param &param = routine->params[i];
        // For a by-reference parameter the host gets the caller's variable itself, so what it
        // writes there is seen by the script; otherwise it gets the temporary cell.
        values.emplace_back(param.byReference() ? cells[i].ref : &cells[i], param.type);
    }
    Value &result = cells[count];
    if (routine->result)
        initialiseValue(result, routine->result);
    HostCall call(std::move(values), HostValue(&result, routine->result));
    try {
        // A ScriptError passes through unchanged and keeps its kind. Other exceptions from the
        // host become script errors at this call, so that no foreign exception runs on through the
        // interpreter.
        raisingAt(*this, [&] { routine->host(call); });
    } catch (const ScriptError &) {
        throw;
    } catch (const std::exception &e) {
        raiseErrorAt(*this, ErrorKind::Exception, e.what());
    } catch (...) {
        raiseErrorAt(*this, ErrorKind::Exception, "unknown error in " + routine->name);
    }
    out = std::move(result);
}

void NativeCall::eval(Frame &frame, Value &out)
{
    // The array has a fixed size, so a native routine may have at most MaxNativeArguments
    // parameters.
    Value cells[MaxNativeArguments];
    passArguments(frame, cells);
    // The function writes straight into the caller's `out`; there is no result cell in between.
    raisingAt(*this, [&] { function(frame.machine, cells, out); });
}

} // namespace script
