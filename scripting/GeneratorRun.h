#pragma once

#include <functional>
#include <string>

class ScriptForm;

// Where a generator run sends what it produces, as it produces it, in UTF-8.
// The scripting window shows the lines in its panes, lumora-cli on the
// standard streams; neither adds or changes a text.
struct GeneratorHooks {
    std::function<void(const std::string &line)> sourceLine;        // Writeln
    std::function<std::string(const std::string &question)> readln; // Readln; empty when cancelled
    std::function<void(const std::string &entry)> output;           // messages, SystemOut, outcome
    std::function<bool()> interrupted;                              // true stops the script; may be empty
    // The host keeps the lines and entries (a window shows them): they count
    // against the script's memory budget. Readln's hook may return early
    // when `interrupted` turns true; the script then stops there.
    bool outputIsKept = false;
    size_t memoryBudget = 0; // what the script may hold; 0: the engine's default
};

enum class GeneratorOutcome { Executed, CompileFailed, RunFailed };

// Compiles `source` (UTF-8) with the script API registered on `form` and,
// when it compiles, runs it. The output entries are the compiler's messages,
// then "Source script succesfully compiled", the script's SystemOut lines,
// and "Source script succesfully executed" or the run-time error. The script
// runs on a thread of its own with a large stack, so the hooks it triggers
// (sourceLine, readln, SystemOut's output, interrupted) and the form's
// answers are called there.
GeneratorOutcome runGenerator(const std::string &source, const ScriptForm &form, const GeneratorHooks &hooks);
