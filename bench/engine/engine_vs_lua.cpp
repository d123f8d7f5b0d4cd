// Times each program of programs/ in our engine (compiled once, then run)
// and in lua5.4, and prints both times and their ratio; then the time to
// compile a generated 5,000-line script and a 5 MB chain of string constants.

#include "scripting/engine/NativeStack.h"
#include "scripting/engine/ScriptEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
// Shared by the engine, Lua and compile timings. Each keeps its fastest run, since other load on
// the machine can only make a run slower.
constexpr int Repetitions = 5;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads in binary so that line endings reach the comparison unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Best of several runs of the compiled program, on the stack hosts give
// scripts; the output is checked once.
double engineSeconds(const std::string &source, std::string &output)
{
    script::ScriptEngine engine;
    engine.setNativeStackSize(script::ScriptStackSize);
    // Set before compile, so that the scripts can call Writeln. The routine appends to the
    // caller's string through a reference, so what a run prints can be compared with Lua's output
    // afterwards.
    engine.setCompileHandler([&](script::ScriptEngine &e) {
        e.registerRoutine("procedure Writeln(s: string);",
                          [&](script::HostCall &call) { output += call.argument(0).toUtf8() + "\n"; });
    });
    if (!engine.compile(source)) {
        for (const auto &message : engine.messages())
            std::fprintf(stderr, "%s\n", message.toString().c_str());
        std::exit(1);
    }
    // Far longer than any real run in seconds, so the first run replaces it.
    double best = 1e9;
    for (int i = 0; i < Repetitions; ++i) {
        // Without this the text would pile up to five copies and never equal the output of a
        // single Lua run.
        output.clear();
        const auto start = Clock::now();
        bool finished = false;
        // The result of run() leaves the lambda through the captured flag. Compiling happened
        // before the clock started, so only the run is timed.
        script::runWithStack(script::ScriptStackSize, [&] { finished = engine.run(); });
        if (!finished) {
            std::fprintf(stderr, "%s\n", engine.runtimeError().toString().c_str());
            std::exit(1);
        }
        best = std::min(best, secondsSince(start));
    }
    return best;
}

// The time covers the shell, the start of lua5.4 and the loading of the script as well as the run,
// whereas engineSeconds leaves compiling out.
double luaSeconds(const std::string &script, std::string &output)
{
    const std::string outputFile = "/tmp/engine_vs_lua.out";
    double best = 1e9;
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = Clock::now();
        // The inner quotes keep a path with spaces in one argument. Each run overwrites the output
        // file, so it ends up holding the last run only.
        if (std::system(("lua5.4 '" + script + "' > " + outputFile).c_str()) != 0) {
            std::fprintf(stderr, "lua5.4 failed on %s\n", script.c_str());
            std::exit(1);
        }
        best = std::min(best, secondsSince(start));
    }
    // Read after the loop, so that reading the file is not part of any timing.
    output = readFile(outputFile);
    return best;
}

// Five thousand lines of ordinary script: routines with loops, branches,
// string and record work.
std::string generatedScript()
{
    std::string source = "type TItem = record name: string; count: Integer; end;\nvar total: Integer;\n";
    // Counts the two header lines above. Each routine adds 18, so the loop stops after 278
    // routines at 5,006 lines, and the main block brings the script to 5,009.
    int lines = 2;
    for (int routine = 0; lines < 4990; ++routine) {
        // The number keeps the function names distinct and also goes into the first assignment, so
        // the bodies differ too.
        const std::string n = std::to_string(routine);
        source += "function Work" + n +
                  "(a: Integer; const s: string): string;\n"
                  "var i, k: Integer; item: TItem;\n"
                  "begin\n"
                  "  k := a * 2 + " +
                  n +
                  ";\n"
                  "  item.name := s + IntToStr(k);\n"
                  "  for i := 1 to a do\n"
                  "  begin\n"
                  "    if i mod 3 = 0 then\n"
                  "      k := k + i\n"
                  "    else\n"
                  "      k := k - 1;\n"
                  "    item.count := item.count + Length(item.name);\n"
                  "  end;\n"
                  "  case k mod 4 of 0: k := 1; 1, 2: k := 2; else k := 3; end;\n"
                  "  Result := Copy(item.name, 1, 3) + Format('%d', [k + item.count]);\n"
                  "  total := total + k;\n"
                  "end;\n\n";
        lines += 18;
    }
    return source + "begin\n  total := 0;\nend.\n";
}

// s := 'abcdefghij' + 'abcdefghij' + ... over five megabytes of source: the
// compiler folds it into one constant and must do so in linear time.
std::string constantChain()
{
    std::string source = "var s: string;\nbegin\n  s := 'abcdefghij'";
    // The limit is 5,242,880 bytes and each pass adds 15, so the chain overshoots it by less than
    // one link.
    while (source.size() < (size_t(5) << 20))
        source += " + 'abcdefghij'";
    return source + ";\nend.\n";
}

double compileSeconds(const std::string &source)
{
    double best = 1e9;
    for (int i = 0; i < Repetitions; ++i) {
        // A fresh engine for each run keeps an earlier compile from influencing the next. It is
        // built before the clock starts, so its construction is not counted.
        script::ScriptEngine engine;
        const auto start = Clock::now();
        if (!engine.compile(source)) {
            std::fprintf(stderr, "%s\n", engine.messages().front().toString().c_str());
            std::exit(1);
        }
        best = std::min(best, secondsSince(start));
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // The first argument replaces the folder fixed at build time. Each name below needs both a
    // .pas and a .lua file there.
    const std::string folder = argc > 1 ? argv[1] : LUMORA_BENCH_PROGRAMS;
    std::printf("%-10s %12s %12s %8s\n", "program", "engine (ms)", "lua5.4 (ms)", "ratio");
    bool allWithinTarget = true;
    bool allOutputsMatch = true;
    for (const char *name : {"fib", "loops", "strings", "sort", "records", "collatz", "ackermann", "prepend",
                             "floats", "mandelbrot", "quicksort", "wordcount"}) {
        std::string ours, theirs;
        const double engine = engineSeconds(readFile(folder + "/" + name + ".pas"), ours);
        const double lua = luaSeconds(folder + "/" + name + ".lua", theirs);
        // Below 1 the engine is faster: 50 ms against 100 ms in Lua gives 0.5.
        const double ratio = engine / lua;
        allWithinTarget = allWithinTarget && ratio <= 1.0;
        // Once false, both flags stay false, but the loop goes on so that every program still gets
        // its row.
        allOutputsMatch = allOutputsMatch && ours == theirs;
        std::printf("%-10s %12.1f %12.1f %8.2f%s\n", name, engine * 1000, lua * 1000, ratio,
                    ours == theirs ? "" : "  (outputs differ!)");
    }
    const std::string script = generatedScript();
    // Counted from the text, because the generator stops at a whole routine and not at a round
    // number of lines.
    const int lines = int(std::count(script.begin(), script.end(), '\n'));
    std::printf("compiling a %d-line script: %.1f ms (target: under 50 ms)\n", lines,
                compileSeconds(script) * 1000);
    std::printf("compiling a 5 MB chain of string constants: %.0f ms\n",
                compileSeconds(constantChain()) * 1000);
    // A missed target is only reported here; the exit status does not depend on it.
    std::printf(allWithinTarget ? "every ratio is within the target of 1.0\n"
                                : "some ratio is above the target of 1.0\n");
    // A program that computes something else measures nothing.
    return allOutputsMatch ? 0 : 1;
}
