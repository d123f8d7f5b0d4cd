#include "cli/RunCommand.h"

#include "designer/TextFile.h"
#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void printLine(std::FILE *stream, const std::string &line)
{
    std::fputs(line.c_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// The question goes to standard error so that standard output holds only
// what the script writes with Writeln.
std::string readLine(const std::string &question)
{
    if (!question.empty())
        printLine(stderr, question);
    std::string line;
    if (!std::getline(std::cin, line))
        return std::string();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

QString RunCommand::name() const
{
    return QStringLiteral("run");
}

QString RunCommand::usage() const
{
    return QStringLiteral("run SCRIPT.pas");
}

int RunCommand::execute(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: lumora-cli %s\n", qPrintable(usage()));
        return UnusableArguments;
    }
    QString source;
    QString error;
    if (!TextFile::readText(arguments.first(), source, error)) {
        std::fprintf(stderr, "lumora-cli: %s\n", qPrintable(error));
        return UnusableArguments;
    }

    script::ScriptEngine engine;
    engine.setCompileHandler([](script::ScriptEngine &e) {
        script::registerConsoleRoutines(e,
                                        {[](const std::string &line) { printLine(stdout, line); }, readLine,
                                         [](const std::string &line) { printLine(stderr, line); }});
    });
    const bool compiled = engine.compile(source.toStdString());
    for (const auto &message : engine.messages())
        printLine(stderr, message.toString());
    if (!compiled)
        return CompileErrors;
    if (!engine.run()) {
        printLine(stderr, engine.runtimeError().toString());
        return RuntimeError;
    }
    return Success;
}
