#include "cli/RunCommand.h"

#include "cli/CommandArguments.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"
#include "scripting/GeneratorRun.h"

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
    return QStringLiteral("run SCRIPT.pas [--form FILE.form]");
}

int RunCommand::execute(const QStringList &arguments)
{
    const QString formOption = QStringLiteral("--form");
    CommandArguments parsed;
    QString error;
    if (CommandArguments::parse(arguments, {formOption}, parsed, error) && parsed.file.isEmpty())
        error = QStringLiteral("a script file is needed");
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
    form.ClearForm();
    if (!formPath.isEmpty() && !FormFile::load(form, formPath, error)) {
        std::fprintf(stderr, "lumora-cli: %s: %s\n", qPrintable(formPath), qPrintable(error));
        return UnusableArguments;
    }

    GeneratorHooks hooks;
    hooks.sourceLine = [](const QString &line) { printLine(stdout, line.toStdString()); };
    hooks.readln = [](const QString &question) {
        return QString::fromStdString(readLine(question.toStdString()));
    };
    hooks.output = [](const QString &entry) { printLine(stderr, entry.toStdString()); };
    switch (runGenerator(source, form, hooks).outcome) {
    case GeneratorResult::CompileFailed:
        return CompileErrors;
    case GeneratorResult::RunFailed:
        return RuntimeError;
    case GeneratorResult::Executed:
        break;
    }
    return Success;
}
