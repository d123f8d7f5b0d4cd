#include "scripting/engine/ConsoleRoutines.h"

#include "scripting/engine/MemoryMeter.h"

namespace script {

namespace {

// What a host keeping a line holds for it: the text as UTF-16, and the
// bookkeeping of a line in a list or a document.
size_t keptLineBytes(const std::string &utf8)
{
    constexpr size_t LineOverhead = 64;
    return 2 * utf8.size() + LineOverhead;
}

// The routine that passes a line on to `write`, charging it when it is kept.
ScriptEngine::HostFunction lineWriter(std::function<void(const std::string &)> write, bool kept)
{
    return [write = std::move(write), kept](HostCall &call) {
        const std::string line = call.argument(0).toUtf8();
        if (kept)
            MemoryMeter::charge(keptLineBytes(line));
        write(line);
    };
}

} // namespace

void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks)
{
    engine.registerRoutine("procedure Writeln(s: string);",
                           lineWriter(callbacks.writeln, callbacks.outputIsKept));
    engine.registerRoutine("function Readln(question: string):string;",
                           [readln = callbacks.readln](HostCall &call) {
                               call.result().setUtf8(readln(call.argument(0).toUtf8()));
                               // A host that waits for input gives up when asked to stop.
                               call.stopIfInterrupted();
                           });
    engine.registerRoutine("procedure SystemOut(const s: string);",
                           lineWriter(callbacks.systemOut, callbacks.outputIsKept));
}

} // namespace script
