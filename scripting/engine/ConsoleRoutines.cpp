#include "scripting/engine/ConsoleRoutines.h"

namespace script {

void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks)
{
    engine.registerRoutine("procedure Writeln(s: string);", [writeln = callbacks.writeln](HostCall &call) {
        writeln(call.argument(0).toUtf8());
    });
    engine.registerRoutine("function Readln(question: string):string;",
                           [readln = callbacks.readln](HostCall &call) {
                               call.result().setUtf8(readln(call.argument(0).toUtf8()));
                           });
    engine.registerRoutine(
        "procedure SystemOut(const s: string);",
        [systemOut = callbacks.systemOut](HostCall &call) { systemOut(call.argument(0).toUtf8()); });
}

} // namespace script
