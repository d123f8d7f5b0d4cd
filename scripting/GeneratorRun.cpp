/*
 * Runs one generator script from source to outcome: the hooks are wrapped as console callbacks,
 * the engine compiles the source with the script API registered, and the script then runs on a
 * large stack. Messages, SystemOut lines and the outcome all pass through the one output function,
 * so they reach the host in the order they arise.
 */
#include "scripting/GeneratorRun.h"

#include "scripting/ScriptApi.h"
#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/NativeStack.h"
#include "scripting/engine/ScriptEngine.h"

GeneratorOutcome runGenerator(const std::string &source, const ScriptForm &form, const GeneratorHooks &hooks)
{
    const auto output = [&](const std::string &entry) {
        if (hooks.output)
            hooks.output(entry);
    };

    script::ConsoleCallbacks console;
    console.writeln = [&](const std::string &line) {
        if (hooks.sourceLine)
            hooks.sourceLine(line);
    };
    // Without a hook the script reads an empty answer, the same as a cancelled question.
    console.readln = [&](const std::string &question) {
        return hooks.readln ? hooks.readln(question) : std::string();
    };
    console.systemOut = output;
    console.outputIsKept = hooks.outputIsKept;

    script::ScriptEngine engine;
    // The lambdas capture locals and parameters by reference, so the engine must not outlive this
    // call.
    engine.setCompileHandler([&](script::ScriptEngine &e) { registerScriptApi(e, form, console); });
    if (hooks.interrupted)
        engine.setInterruptCheck(hooks.interrupted);
    if (hooks.memoryBudget > 0)
        engine.setMemoryBudget(hooks.memoryBudget);

    // Messages are passed on even when compiling succeeds, ahead of the success entry.
    const bool compiled = engine.compile(source);
    for (const script::CompileMessage &message : engine.messages())
        output(message.toString());
    if (!compiled)
        return GeneratorOutcome::CompileFailed;
    output("Source script succesfully compiled");

    // Scripts may recurse as deep as compiled code does: they run on a thread
    // of their own with a large stack.
    engine.setNativeStackSize(script::ScriptStackSize);
    // Carries the result out of the lambda; it is read as soon as runWithStack() returns, so that
    // call has to wait for the script to end.
    bool executed = false;
    script::runWithStack(script::ScriptStackSize, [&engine, &executed] { executed = engine.run(); });
    if (!executed) {
        output("Error while executing script: " + engine.runtimeError().toString());
        return GeneratorOutcome::RunFailed;
    }
    output("Source script succesfully executed");
    return GeneratorOutcome::Executed;
}
