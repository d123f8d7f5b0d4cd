#pragma once

#include "scripting/engine/HostValue.h"
#include "scripting/engine/Messages.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace script {

class Compiler;
struct Program;

// The Pascal script engine: compiles a script against what the host
// registers and runs it.
//
//   ScriptEngine engine;
//   engine.setCompileHandler([](ScriptEngine &e) {
//       e.registerRoutine("procedure Writeln(s: string);",
//                         [](HostCall &call) { puts(call.argument(0).toUtf8().c_str()); });
//   });
//   if (engine.compile(source) && !engine.run())
//       report(engine.runtimeError().text);
class ScriptEngine {
public:
    using CompileHandler = std::function<void(ScriptEngine &)>;
    using HostFunction = std::function<void(HostCall &)>;
    // Polled while a script runs; returning true stops it with a run-time error.
    using InterruptCheck = std::function<bool()>;

    // What run() assumes by default: an ordinary main thread's stack, and
    // about a gigabyte of strings and arrays.
#if defined(_WIN32)
    static constexpr size_t DefaultNativeStackSize = size_t(1) << 20;
#else
    static constexpr size_t DefaultNativeStackSize = size_t(8) << 20;
#endif
    static constexpr size_t DefaultMemoryBudget = size_t(1) << 30;

    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine &) = delete;
    ScriptEngine &operator=(const ScriptEngine &) = delete;

    // Called at the start of every compilation; the host registers there.
    void setCompileHandler(CompileHandler handler);
    void setInterruptCheck(InterruptCheck check);
    // The stack of the thread that calls run() (see runWithStack in
    // NativeStack.h). Calls nest until it is nearly used up, then the script
    // ends with "Stack overflow". Where the system tells how much stack the
    // thread has left, the smaller of the two counts.
    void setNativeStackSize(size_t bytes)
    {
        m_nativeStackSize = bytes;
    }
    // The most that a script's strings, arrays, records and call frames may
    // take together; past it the script ends with "Out of memory".
    void setMemoryBudget(size_t bytes)
    {
        m_memoryBudget = bytes;
    }

    // Only inside the compile handler. A malformed declaration throws
    // std::invalid_argument; outside the handler they throw std::logic_error.
    // registerType("TCommand", "record caption,priority,ctype:String; end;")
    void registerType(const std::string &name, const std::string &declaration);
    // registerRoutine("function GetControl(i:integer):TMIDPComponent;", fn)
    void registerRoutine(const std::string &declaration, HostFunction function);
    // Called when a run of this compilation ends, however it ends: where the
    // host's routines keep something back, such as text written without a
    // line end, they hand it on.
    void registerRunEnd(std::function<void()> handler);

    // `source` is UTF-8. Messages (hints too) are in messages() either way.
    bool compile(const std::string &source);
    const std::vector<CompileMessage> &messages() const
    {
        return m_messages;
    }
    bool isCompiled() const
    {
        return m_compiled;
    }

    // Runs the last compiled script to its end. False on a run-time error,
    // described by runtimeError().
    bool run();
    const RuntimeError &runtimeError() const
    {
        return m_runtimeError;
    }

private:
    CompileHandler m_compileHandler;
    InterruptCheck m_interruptCheck;
    size_t m_nativeStackSize = DefaultNativeStackSize;
    size_t m_memoryBudget = DefaultMemoryBudget;
    std::unique_ptr<Program> m_program;
    std::vector<std::function<void()>> m_runEndHandlers;
    Compiler *m_activeCompiler = nullptr;
    std::vector<CompileMessage> m_messages;
    bool m_compiled = false;
    RuntimeError m_runtimeError;
};

} // namespace script
