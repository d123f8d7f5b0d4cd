#include "scripting/engine/CallNodes.h"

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

void CallExpr::passArguments(Frame &frame, Value *cells)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (routine->params[i].byReference())
            cells[i].ref = arguments[i]->locate(frame, &cells[i].object);
        else
            arguments[i]->eval(frame, cells[i]);
    }
}

void ScriptCall::invoke(Frame &frame, Value &out, Value *staticLink)
{
    Machine &machine = frame.machine;
    FrameGuard guard(machine, size_t(routine->frameSize));
    Value *cells = guard.cells();
    passArguments(frame, cells);
    if (staticLink)
        cells[routine->linkSlot].ref = staticLink;
    for (const auto &[slot, slotType] : routine->initialisedSlots)
        initialiseValue(cells[slot], slotType);
    Frame callee{machine, cells};
    execute(*routine->body, callee);
    if (routine->resultSlot >= 0)
        out = std::move(cells[routine->resultSlot]);
    machine.poll();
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
