#pragma once

#include "scripting/engine/ScriptEngine.h"

#include <functional>
#include <string>

namespace script {

// Where a script's console routines lead. The script window sends them to
// its panes, lumora-cli to the standard streams, the tests to strings.
struct ConsoleCallbacks {
    // Source output, one whole line at a time: what Write leaves without a
    // line end joins the next Writeln, or comes as a last line when the run
    // ends.
    std::function<void(const std::string &line)> writeln;
    std::function<std::string(const std::string &question)> readln;
    std::function<void(const std::string &line)> systemOut; // messages
};

// Registers Write, Writeln, Readln and SystemOut under their script API
// declarations; call it from the compile handler.
void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks);

} // namespace script
