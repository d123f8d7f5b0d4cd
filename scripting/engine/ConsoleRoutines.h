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
    // May return early, with any text, when the host's interrupt check is to
    // stop the script: Readln then ends it.
    std::function<std::string(const std::string &question)> readln;
    std::function<void(const std::string &line)> systemOut; // messages
    // The host keeps every line (a window shows them): they count against
    // the script's memory budget, as its own strings do.
    bool outputIsKept = false;
};

// Registers Write, Writeln, Readln and SystemOut under their script API
// declarations; call it from the compile handler.
void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks);

} // namespace script
