/*
 * Executes the statement nodes of a compiled script. Each exec evaluates its expressions in a
 * deliberate order, changes cells reached through the frame and returns a Flow, which enclosing
 * nodes pass up until a loop absorbs a Break or an Exit has left them all. Errors travel
 * separately, as ScriptError exceptions that the try nodes catch, with the machine holding the
 * exception currently being handled.
 */
#include "scripting/engine/StmtNodes.h"

#include "scripting/engine/ExprNodes.h"

namespace script {

StmtPtr unwrapped(std::unique_ptr<Block> block)
{
    // An empty block stays a block, whose exec does nothing and returns Normal.
    if (block->statements.size() == 1)
        return std::move(block->statements.front());
    return block;
}

Flow ExprStatement::exec(Frame &frame)
{
    Value discarded;
    expr->eval(frame, discarded);
    return Flow::Normal;
}

Flow AssignOrdinal::exec(Frame &frame)
{
    const int64_t v = value->evalInt(frame);
    target->locate(frame, nullptr)->i = v;
    return Flow::Normal;
}

Flow AssignFloat::exec(Frame &frame)
{
    const double v = value->evalFloat(frame);
    target->locate(frame, nullptr)->f = v;
    return Flow::Normal;
}

Flow AssignCopy::exec(Frame &frame)
{
    Value source; // shared with the variable, which keeps it alive
    value->eval(frame, source);
    copyValueInto(*target->locate(frame, nullptr), source, target->type);
    return Flow::Normal;
}

Flow AssignValue::exec(Frame &frame)
{
    Value v;
    value->eval(frame, v);
    // Moving the reference adds no second owner, so a fresh string can later be changed in place
    // without a copy.
    target->locate(frame, nullptr)->object = std::move(v.object);
    return Flow::Normal;
}

namespace {

// The variable's text to change in place, as it was before the pieces were
// evaluated: a piece may call a routine that changes the variable, and the
// text the expression read first must win then, as in the plain evaluation.
Text &textBeforePieces(Value &cell, Ref<Object> &before, size_t added)
{
    checkedLength(int64_t(textOf(cell).size() + added));
    // With s = 'a', take s := s + f where f sets s to 'x' and returns 'b'. The cell now holds
    // another object than `before`, so 'a' is put back and the result is 'ab'.
    if (cell.object.get() != before.get())
        cell.object = before;
    before.reset(); // so the text is unshared again and grows in place
    return mutableText(cell);
}

} // namespace

Flow AppendString::exec(Frame &frame)
{
    Value *cell = target->locate(frame, nullptr);
    // While this second reference exists, an in-place change by a piece has to unshare the text
    // first, so the cell ends up with a different object.
    Ref<Object> before = cell->object;
    // Relies on `pieces` having at most MaxPieces entries. All are evaluated before the text
    // changes, so s := s + '-' + s turns 'ab' into 'ab-ab'.
    Value values[MaxPieces];
    size_t added = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->eval(frame, values[i]);
        added += textOf(values[i]).size();
    }
    Text &text = textBeforePieces(*cell, before, added);
    text.reserve(text.size() + added);
    for (size_t i = 0; i < pieces.size(); ++i)
        text += textOf(values[i]);
    return Flow::Normal;
}

// The prefix is evaluated first, then the variable read, as in a + s.
Flow PrependString::exec(Frame &frame)
{
    Value value;
    prefix->eval(frame, value);
    const Text &added = textOf(value);
    Value *cell = target->locate(frame, nullptr);
    checkedLength(int64_t(textOf(*cell).size() + added.size()));
    // An empty prefix skips mutableText, which would copy a shared text for nothing.
    if (!added.empty())
        mutableText(*cell).insert(0, added);
    return Flow::Normal;
}

Flow StringCharAssign::exec(Frame &frame)
{
    const int64_t c = value->evalInt(frame);
    const int64_t position = index->evalInt(frame);
    Value *cell = target->locate(frame, nullptr);
    // Checked against the length after value and index have run, since either may call a routine
    // that changes the string.
    const size_t offset = stringOffset(position, textOf(*cell).size());
    // Keeps the low 16 bits: 65601 is stored as 65, 'A'.
    mutableText(*cell)[offset] = char16_t(c);
    return Flow::Normal;
}

Flow ForStatement::exec(Frame &frame)
{
    const int64_t from = first->evalInt(frame);
    const int64_t to = last->evalInt(frame);
    // An empty range leaves the variable untouched.
    if (downto ? from < to : from > to)
        return Flow::Normal;
    Value *cell = plainVariable ? variable->locate(frame, nullptr) : nullptr;
    // The counter is separate from the variable, so assignments in the body do not change the
    // number of passes. The end test follows the body: stepping past `to` first would overflow
    // when it is the largest int64_t.
    for (int64_t i = from;; downto ? --i : ++i) {
        (cell ? cell : variable->locate(frame, nullptr))->i = i;
        const Flow flow = execute(*body, frame);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
        if (i == to)
            break;
        // The body has made its own statements current; an interrupt raised by poll() should be
        // located at the loop.
        frame.machine.currentStatement = this;
        frame.machine.poll();
    }
    return Flow::Normal;
}

Flow OrdinalCase::exec(Frame &frame)
{
    const int64_t v = selector->evalInt(frame);
    // The first matching label wins, with both ends included: 3..5 takes 3, 4 and 5. Several
    // labels can share a branch through its index.
    for (const auto &label : labels) {
        if (v >= label.low && v <= label.high)
            return execute(*branches[label.branch], frame);
    }
    return elseBranch ? execute(*elseBranch, frame) : Flow::Normal;
}

Flow StringCase::exec(Frame &frame)
{
    Value v;
    selector->eval(frame, v);
    const Text &s = textOf(v);
    // Ranges compare whole texts: 'b'..'d' takes 'cat' but not 'dog', which sorts after 'd'.
    for (const auto &label : labels) {
        if (s >= label.low && s <= label.high)
            return execute(*branches[label.branch], frame);
    }
    return elseBranch ? execute(*elseBranch, frame) : Flow::Normal;
}

Flow WithStatement::exec(Frame &frame)
{
    Value &cell = frame.locals[slot];
    // The pointer must last for the whole body rather than one store, so locate also receives the
    // hidden cell's object, where other statements pass nullptr.
    if (byReference)
        cell.ref = record->locate(frame, &cell.object);
    else
        record->eval(frame, cell);
    return execute(*body, frame);
}

Flow TryExcept::exec(Frame &frame)
{
    try {
        return execute(*body, frame);
    } catch (ScriptError &error) {
        // Done before a handler runs and makes its own statements current.
        locateError(error, frame.machine);
        if (!error.catchable)
            throw;
        // ExceptionType and ExceptionParam describe this error inside the
        // handler, and the outer one again after it, however it ends.
        struct HandledError {
            Machine &machine;
            ErrorKind outerKind;
            Text outerParam;
            ExceptionClass outerClass;
            ~HandledError()
            {
                machine.exceptionKind = outerKind;
                machine.exceptionParam = std::move(outerParam);
                machine.exceptionClass = outerClass;
            }
        } handled{frame.machine, frame.machine.exceptionKind, std::move(frame.machine.exceptionParam),
                  frame.machine.exceptionClass};
        frame.machine.exceptionKind = error.kind;
        // Copied, not moved: the rethrow below still needs the parameter when no handler matches.
        frame.machine.exceptionParam = error.param;
        frame.machine.exceptionClass = error.exceptionClass;
        // Order matters: a handler for a base class placed first also takes its descendants.
        for (const ExceptionHandler &handler : handlers) {
            if (inheritsFrom(error.exceptionClass, handler.handles))
                return execute(*handler.body, frame);
        }
        if (!otherwise)
            throw;
        return execute(*otherwise, frame);
    }
}

Flow RaiseStatement::exec(Frame &frame)
{
    Value message;
    text->eval(frame, message);
    throw ScriptError{ErrorKind::CustomError, textOf(message)};
}

Flow Reraise::exec(Frame &frame)
{
    const Machine &machine = frame.machine;
    // Built from the fields TryExcept set for the running handler. It is catchable, since
    // uncatchable errors never reach one.
    throw ScriptError{machine.exceptionKind, machine.exceptionParam, true, 0, 0, machine.exceptionClass};
}

Flow TryFinally::exec(Frame &frame)
{
    Flow flow;
    try {
        flow = execute(*body, frame);
    } catch (ScriptError &error) {
        locateError(error, frame.machine);
        // An uncatchable error skips the finally part. Otherwise its Flow is ignored here, so an
        // Exit inside it does not swallow the error.
        if (error.catchable)
            execute(*finally, frame);
        throw;
    }
    const Flow after = execute(*finally, frame);
    // A Break or Exit from the finally part overrides the body's; if it ends normally, the body's
    // Exit still takes effect.
    return after != Flow::Normal ? after : flow;
}

} // namespace script
