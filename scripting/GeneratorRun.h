#pragma once

#include <QString>

#include <functional>

class FormModel;

// Where a generator run sends what it produces, as it produces it. The
// scripting window shows the lines in its panes, lumora-cli on the standard
// streams; neither adds or changes a text.
struct GeneratorHooks {
    std::function<void(const QString &line)> sourceLine;    // Writeln
    std::function<QString(const QString &question)> readln; // Readln; empty when cancelled
    std::function<void(const QString &entry)> output;       // messages, SystemOut, outcome
    std::function<bool()> interrupted;                      // true stops the script; may be empty
    // The host keeps the lines and entries (a window shows them): they count
    // against the script's memory budget. Readln's hook may return early
    // when `interrupted` turns true; the script then stops there.
    bool outputIsKept = false;
    size_t memoryBudget = 0; // what the script may hold; 0: the engine's default
};

enum class GeneratorOutcome { Executed, CompileFailed, RunFailed };

// Compiles `source` with the script API registered on `form` and, when it
// compiles, runs it. The output entries are the compiler's messages, then
// "Source script succesfully compiled", the script's SystemOut lines, and
// "Source script succesfully executed" or the run-time error. The script runs
// on a thread of its own with a large stack, so the hooks it triggers
// (sourceLine, readln, SystemOut's output, interrupted) are called there.
GeneratorOutcome runGenerator(const QString &source, const FormModel &form, const GeneratorHooks &hooks);
