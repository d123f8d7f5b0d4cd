#include "cli/RunCommand.h"

#include "cli/CommandArguments.h"
#include "cli/StandardInputLines.h"

#include "cli/FormModule.h"
#include "cli/ProgramModule.h"
#include "scripting/GeneratorRun.h"
#include "scripting/ScriptForm.h"
#include "scripting/engine/Text.h"
#include "textio/FileBytes.h"
#include "textio/TextDecoding.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

std::atomic<bool> ctrlCPressed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void noteCtrlC(int)
{
    ctrlCPressed = true;
}

// While it lives, Ctrl+C asks the running script to stop instead of ending
// the program at once.
class CtrlCStopsScript {
public:
    CtrlCStopsScript() : m_previous(std::signal(SIGINT, noteCtrlC)) { ctrlCPressed = false; }
    ~CtrlCStopsScript() { std::signal(SIGINT, m_previous); }
    CtrlCStopsScript(const CtrlCStopsScript &) = delete;
    CtrlCStopsScript &operator=(const CtrlCStopsScript &) = delete;

private:
    void (*m_previous)(int);
};

void printLine(std::FILE *stream, const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stream); // #0 characters too
    std::fputc('\n', stream);
    std::fflush(stream);
}

// The question goes to standard error so that standard output holds only
// what the script writes with Writeln. Empty at the end of the input or when
// the script is to stop, which Readln then does.
std::string readLine(StandardInputLines &input, const std::string &question,
                     const std::function<bool()> &stopRequested)
{
    if (!question.empty())
        printLine(stderr, question);
    return input.readLine(stopRequested).value_or(std::string());
}

// The whole of `text` as a number of seconds, or nothing.
std::optional<double> secondsIn(const std::string &text)
{
    char *end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
        return std::nullopt;
    return seconds;
}

// The form at `path` as the form module reads it, its pictures those of
// `project` (empty: the folder above the form's); null, with the reason in
// `error`, when it cannot be read or the module is missing.
std::unique_ptr<ScriptForm> readForm(const std::string &path, const std::string &project, std::string &error)
{
    std::string problems;
    const auto entry = reinterpret_cast<FormReaderEntry>(
        loadModuleEntry(LUMORA_FORM_MODULE, LUMORA_INSTALLED_FORM_MODULE, FormReaderEntryName, problems));
    if (!entry) {
        error = "cannot load the form module: " + problems;
        return nullptr;
    }
    return std::unique_ptr<ScriptForm>(entry(path, project, error));
}

} // namespace

std::string RunCommand::name() const
{
    return "run";
}

std::string RunCommand::usage() const
{
    return "run SCRIPT.pas [--form FILE.form [--project DIR]] [--timeout SECONDS]";
}

std::string RunCommand::description() const
{
    return "Runs the generator script SCRIPT.pas on a form: what it writes with Writeln\n"
           "goes to standard output, its messages and how the run ended to standard\n"
           "error, and Readln reads standard input.\n"
           "\n"
           "  --form FILE.form    the form the script reads; without it, an empty form\n"
           "  --project DIR       the form's project, whose res folder holds its pictures;\n"
           "                      without it, the folder above the form's folder\n"
           "  --timeout SECONDS   stops the script after this many seconds\n"
           "  -h, --help          shows this text\n"
           "\n"
           "Ctrl+C or the timeout stops the script with \"Script stopped by the host\"\n"
           "(status 1 while it compiles, 2 while it runs).\n"
           "Exit status: 0 success, 1 compile errors, 2 run-time error, 3 unusable\n"
           "arguments or files.\n";
}

int RunCommand::execute(const std::vector<std::string> &arguments)
{
    const std::string formOption = "--form";
    const std::string projectOption = "--project";
    const std::string timeoutOption = "--timeout";
    CommandArguments parsed;
    std::string error;
    if (CommandArguments::parse(arguments, {formOption, projectOption, timeoutOption}, parsed, error)) {
        if (parsed.file.empty())
            error = "a script file is needed";
        else if (parsed.has(projectOption) && !parsed.has(formOption))
            error = "--project needs --form";
    }
    std::optional<std::chrono::steady_clock::duration> timeout;
    if (error.empty() && parsed.has(timeoutOption)) {
        const std::optional<double> seconds = secondsIn(parsed.value(timeoutOption));
        // Beyond a year is as good as none, and keeps the duration in range.
        if (seconds && *seconds > 0 && *seconds <= 365 * 24 * 3600.0)
            timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(*seconds));
        else
            error = "--timeout needs a positive number of seconds";
    }
    if (!error.empty()) {
        std::fprintf(stderr, "lumora-cli run: %s\nusage: lumora-cli %s\n", error.c_str(), usage().c_str());
        return UnusableArguments;
    }
    const std::string &scriptPath = parsed.file;
    std::string bytes;
    if (!textio::readFileBytes(scriptPath, bytes, error)) {
        std::fprintf(stderr, "lumora-cli: %s: %s\n", scriptPath.c_str(), error.c_str());
        return UnusableArguments;
    }
    const std::string source = script::toUtf8(textio::decodeText(bytes));
    // Without a form file the script sees an empty form.
    std::unique_ptr<ScriptForm> form = std::make_unique<EmptyScriptForm>();
    if (parsed.has(formOption)) {
        const std::string formPath = parsed.value(formOption);
        form = readForm(formPath, parsed.value(projectOption), error);
        if (!form) {
            std::fprintf(stderr, "lumora-cli: %s: %s\n", formPath.c_str(), error.c_str());
            return UnusableArguments;
        }
    }

    // What the script writes goes out at once and is not kept, so it does
    // not count against the script's memory budget.
    GeneratorHooks hooks;
    hooks.sourceLine = [](const std::string &line) { printLine(stdout, line); };
    hooks.output = [](const std::string &entry) { printLine(stderr, entry); };
    const CtrlCStopsScript ctrlCStopsScript;
    const auto deadline = std::chrono::steady_clock::now() + timeout.value_or(std::chrono::hours(24 * 365));
    hooks.interrupted = [deadline] { return ctrlCPressed || std::chrono::steady_clock::now() >= deadline; };
    StandardInputLines input;
    hooks.readln = [&input, &hooks](const std::string &question) {
        return readLine(input, question, hooks.interrupted);
    };
    switch (runGenerator(source, *form, hooks)) {
    case GeneratorOutcome::CompileFailed:
        return CompileErrors;
    case GeneratorOutcome::RunFailed:
        return RuntimeError;
    case GeneratorOutcome::Executed:
        break;
    }
    return Success;
}
