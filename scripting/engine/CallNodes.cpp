#include "scripting/engine/CallNodes.h"

#include "scripting/engine/ExprNodes.h"

#include <exception>

namespace script {

namespace {

// Gives a call's cells back however the call ends.
class FrameGuard {
public:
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

} // namespace

CallExpr::CallExpr(const Routine *r, std::vector<ExprPtr> a) : routine(r), arguments(std::move(a))
{
    type = r->result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Param &param = routine->params[i];
        const auto *local = dynamic_cast<const LocalVar *>(arguments[i].get());
        if (param.byReference())
            m_passing.push_back({Passing::Reference, -1});
        else if (param.type->isOrdinal())
            m_passing.push_back({local ? Passing::OrdinalLocal : Passing::Ordinal, local ? local->slot : -1});
        else if (param.type->kind == TypeKind::Float)
            m_passing.push_back({Passing::Float, -1});
        else
            m_passing.push_back({Passing::Value, -1});
    }
}

inline void CallExpr::passArguments(Frame &frame, Value *cells)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        switch (m_passing[i].passing) {
        case Passing::Reference:
            cells[i].ref = arguments[i]->locate(frame, &cells[i].object);
            break;
        case Passing::Ordinal:
            cells[i].i = arguments[i]->evalInt(frame);
            break;
        case Passing::OrdinalLocal:
            cells[i].i = frame.locals[m_passing[i].localSlot].i;
            break;
        case Passing::Float:
            cells[i].f = arguments[i]->evalFloat(frame);
            break;
        case Passing::Value:
            arguments[i]->eval(frame, cells[i]);
            break;
        }
    }
}

template <class Take> auto ScriptCall::call(Frame &frame, Take take)
{
    Machine &machine = frame.machine;
    FrameGuard guard(machine, size_t(routine->frameSize));
    Value *cells = guard.cells();
    passArguments(frame, cells);
    if (m_nested) {
        Value *outer = frame.locals;
        for (const int link : m_links)
            outer = outer[link].ref;
        cells[routine->linkSlot].ref = outer;
    }
    for (const auto &[slot, slotType] : routine->initialisedSlots)
        initialiseValue(cells[slot], slotType);
    Frame callee{machine, cells, frame.globals};
    const Stmt *caller = machine.currentStatement;
    execute(*routine->body, callee);
    machine.currentStatement = caller;
    machine.poll();
    return take(cells);
}

void ScriptCall::eval(Frame &frame, Value &out)
{
    call(frame, [&](Value *cells) {
        if (routine->resultSlot >= 0)
            out = std::move(cells[routine->resultSlot]);
    });
}

int64_t ScriptCall::evalInt(Frame &frame)
{
    return call(frame, [this](Value *cells) { return cells[routine->resultSlot].i; });
}

double ScriptCall::evalFloat(Frame &frame)
{
    return call(frame, [this](Value *cells) { return cells[routine->resultSlot].f; });
}

void HostRoutineCall::eval(Frame &frame, Value &out)
{
    const size_t count = arguments.size();
    FrameGuard guard(frame.machine, count + 1);
    Value *cells = guard.cells();
    passArguments(frame, cells);
    std::vector<HostValue> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Param &param = routine->params[i];
        values.emplace_back(param.byReference() ? cells[i].ref : &cells[i], param.type);
    }
    Value &result = cells[count];
    if (routine->result)
        initialiseValue(result, routine->result);
    HostCall call(std::move(values), HostValue(&result, routine->result));
    try {
        routine->host(call);
    } catch (const ScriptError &) {
        throw;
    } catch (const std::exception &e) {
        raiseError(ErrorKind::Exception, e.what());
    } catch (...) {
        raiseError(ErrorKind::Exception, "unknown error in " + routine->name);
    }
    out = std::move(result);
}

void NativeCall::eval(Frame &frame, Value &out)
{
    Value cells[MaxNativeArguments];
    passArguments(frame, cells);
    routine->native(frame.machine, cells, out);
}

} // namespace script
