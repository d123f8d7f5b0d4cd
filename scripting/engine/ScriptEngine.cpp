/*
 * Takes a script through its two stages for the host. compile() builds a fresh Program with a
 * Compiler that lives for that call alone: the compile handler first registers types and routines
 * into it through m_activeCompiler, then the source is compiled against them. run() executes the
 * stored Program on a new Machine, so each run starts with its own globals. Script failures travel
 * as exceptions inside both stages and leave as messages or as m_runtimeError, with false as the
 * result.
 */
#include "scripting/engine/ScriptEngine.h"

#include "scripting/engine/Compiler.h"
#include "scripting/engine/MemoryMeter.h"
#include "scripting/engine/NativeStack.h"
#include "scripting/engine/Program.h"
#include "scripting/engine/WorkMeter.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

namespace script {

ScriptEngine::ScriptEngine() = default;
// Defined here, where Program is complete: the unique_ptr to it could not be destroyed from the
// header, which just declares the type.
ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::setCompileHandler(CompileHandler handler)
{
    m_compileHandler = std::move(handler);
}

void ScriptEngine::setInterruptCheck(InterruptCheck check)
{
    m_interruptCheck = std::move(check);
}

namespace {

// Kept free below the deepest script call, for the host routines it calls
// and the unwinding of an error.
constexpr size_t NativeStackReserve = size_t(256) << 10;

// The lowest frame address a script call may have on this thread.
const char *nativeStackLimit(size_t stackSize)
{
    const size_t left = nativeStackLeft();
    // A result of 0 from nativeStackLeft() falls back to the configured size. With 1 MiB usable,
    // the limit lies 768 KiB below this frame, since 256 KiB stay in reserve.
    const size_t usable = left > 0 ? std::min(left, stackSize) : stackSize;
    const char *here = static_cast<const char *>(__builtin_frame_address(0));
    // Out of reach of any call when too little is left.
    return usable > NativeStackReserve ? here - (usable - NativeStackReserve) : here;
}

// A CompileFailure that reached compile() would be reported as an error at a place in the script.
// Rethrown as std::invalid_argument, it is reported at 1:1 with the host's declaration quoted.
[[noreturn]] void rejectDeclaration(const std::string &declaration, const CompileFailure &failure)
{
    throw std::invalid_argument("\"" + declaration + "\" (" + std::to_string(failure.row) + ":" +
                                std::to_string(failure.col) + "): " + failure.text);
}

} // namespace

void ScriptEngine::registerType(const std::string &name, const std::string &declaration)
{
    if (!m_activeCompiler)
        throw std::logic_error("registerType outside the compile handler");
    try {
        m_activeCompiler->registerType(name, declaration);
    } catch (const CompileFailure &failure) {
        rejectDeclaration(declaration, failure);
    }
}

void ScriptEngine::registerRoutine(const std::string &declaration, HostFunction function)
{
    if (!m_activeCompiler)
        throw std::logic_error("registerRoutine outside the compile handler");
    // An empty std::function would otherwise fail only once a script calls it.
    if (!function)
        throw std::invalid_argument("\"" + declaration + "\": no function given");
    try {
        m_activeCompiler->registerRoutine(declaration)->host = std::move(function);
    } catch (const CompileFailure &failure) {
        rejectDeclaration(declaration, failure);
    }
}

void ScriptEngine::registerRunEnd(std::function<void()> handler)
{
    if (!m_activeCompiler)
        throw std::logic_error("registerRunEnd outside the compile handler");
    m_runEndHandlers.push_back(std::move(handler));
}

bool ScriptEngine::compile(const std::string &source)
{
    m_messages.clear();
    // The compile handler registers these anew each time; without the clearing, handlers would
    // pile up over repeated compilations.
    m_runEndHandlers.clear();
    m_compiled = false;
    m_program = std::make_unique<Program>();
    {
        // The source text, the nodes and the constants count against the
        // budget, so a huge script ends with an error instead of the memory.
        MemoryMeter meter(m_memoryBudget);
        Compiler compiler(*m_program, m_messages);
        compiler.setInterruptCheck(m_interruptCheck);
        m_activeCompiler = &compiler;
        try {
            if (m_compileHandler)
                m_compileHandler(*this);
            compiler.compile(source);
            m_compiled = true;
        } catch (const CompileFailure &failure) {
            m_messages.push_back({CompileMessage::Kind::Error, failure.row, failure.col, failure.text});
        } catch (const std::bad_alloc &) {
            m_messages.push_back({CompileMessage::Kind::Error, 1, 1, "Out of memory"});
        } catch (const ScriptError &) {
            m_messages.push_back({CompileMessage::Kind::Error, 1, 1, "Out of memory"}); // decoding the source
        } catch (const std::exception &e) {
            // A host declaration the engine could not accept.
            m_messages.push_back({CompileMessage::Kind::Error, 1, 1, e.what()});
        }
        // The compiler is local to this block, so the pointer must not outlive it; null also makes
        // the register calls throw again.
        m_activeCompiler = nullptr;
        if (!m_compiled)
            m_program.reset();
    }
    return m_compiled;
}

bool ScriptEngine::run()
{
    m_runtimeError = RuntimeError();
    if (!m_compiled) {
        m_runtimeError.text = "No compiled script to run";
        return false;
    }
    std::optional<ScriptError> failure;
    {
        MemoryMeter meter(m_memoryBudget);
        WorkMeter work(m_interruptCheck);
        Machine machine(size_t(m_program->globalCount), m_interruptCheck,
                        nativeStackLimit(m_nativeStackSize));
        try {
            for (const auto &[slot, type] : m_program->initialisedGlobals)
                initialiseValue(machine.globals[size_t(slot)], type);
            for (const auto &constant : m_program->typedConstants)
                copyValue(machine.globals[size_t(constant.slot)], constant.value, constant.type);
            Value *frame = machine.pushFrame(size_t(m_program->mainFrameSize));
            Frame main{machine, frame, machine.globals.data()};
            // The returned Flow is dropped: an Exit in the main block simply ends the run.
            execute(*m_program->main, main);
            machine.popFrame(frame, size_t(m_program->mainFrameSize));
        } catch (ScriptError &error) {
            failure = std::move(error);
        } catch (const std::bad_alloc &) {
            // The false makes the error uncatchable, as for a script that must not carry on
            // without memory.
            failure = ScriptError{ErrorKind::OutOfMemory, Text(), false};
        }
        // Needs the machine, so it happens before the block destroys it; `failure` is declared
        // outside to survive.
        if (failure)
            locateError(*failure, machine);
    } // the script's values are freed before the error is described
    // Reached after success and failure alike, but not when there was no compiled script.
    // m_runtimeError is still empty while the handlers run.
    for (const auto &handler : m_runEndHandlers)
        handler();
    if (!failure)
        return true;
    m_runtimeError = {failure->row, failure->col, toUtf8(describeError(failure->kind, failure->param))};
    return false;
}

} // namespace script
