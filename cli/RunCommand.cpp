#include "cli/RunCommand.h"

#include "cli/CommandArguments.h"
#include "cli/StandardInputLines.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"
#include "scripting/GeneratorRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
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

} // namespace

QString RunCommand::name() const
{
    return QStringLiteral("run");
}

QString RunCommand::usage() const
{
    return QStringLiteral("run SCRIPT.pas [--form FILE.form] [--timeout SECONDS]");
}

int RunCommand::execute(const QStringList &arguments)
{
    const QString formOption = QStringLiteral("--form");
    const QString timeoutOption = QStringLiteral("--timeout");
    CommandArguments parsed;
    QString error;
    if (CommandArguments::parse(arguments, {formOption, timeoutOption}, parsed, error) &&
        parsed.file.isEmpty())
        error = QStringLiteral("a script file is needed");
    std::optional<std::chrono::steady_clock::duration> timeout;
    if (error.isEmpty() && parsed.options.contains(timeoutOption)) {
        bool isNumber = false;
        const double seconds = parsed.options.value(timeoutOption).toDouble(&isNumber);
        // Beyond a year is as good as none, and keeps the duration in range.
        if (isNumber && seconds > 0 && seconds <= 365 * 24 * 3600.0)
            timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(seconds));
        else
            error = QStringLiteral("--timeout needs a positive number of seconds");
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "lumora-cli run: %s\nusage: lumora-cli %s\n", qPrintable(error),
                     qPrintable(usage()));
        return UnusableArguments;
    }
    const QString &scriptPath = parsed.file;
    const QString formPath = parsed.options.value(formOption);
    QString source;
    if (!TextFile::readText(scriptPath, source, error)) {
        std::fprintf(stderr, "lumora-cli: %s: %s\n", qPrintable(scriptPath), qPrintable(error));
        return UnusableArguments;
    }
    // Without a form file the script sees an empty form.
    FormModel form;
    form.clearForm();
    if (!formPath.isEmpty() && !FormFile::load(form, formPath, error)) {
        std::fprintf(stderr, "lumora-cli: %s: %s\n", qPrintable(formPath), qPrintable(error));
        return UnusableArguments;
    }

    // What the script writes goes out at once and is not kept, so it does
    // not count against the script's memory budget.
    GeneratorHooks hooks;
    hooks.sourceLine = [](const QString &line) { printLine(stdout, line.toStdString()); };
    hooks.output = [](const QString &entry) { printLine(stderr, entry.toStdString()); };
    const CtrlCStopsScript ctrlCStopsScript;
    const auto deadline = std::chrono::steady_clock::now() + timeout.value_or(std::chrono::hours(24 * 365));
    hooks.interrupted = [deadline] { return ctrlCPressed || std::chrono::steady_clock::now() >= deadline; };
    StandardInputLines input;
    hooks.readln = [&input, &hooks](const QString &question) {
        return QString::fromStdString(readLine(input, question.toStdString(), hooks.interrupted));
    };
    switch (runGenerator(source, form, hooks)) {
    case GeneratorOutcome::CompileFailed:
        return CompileErrors;
    case GeneratorOutcome::RunFailed:
        return RuntimeError;
    case GeneratorOutcome::Executed:
        break;
    }
    return Success;
}
