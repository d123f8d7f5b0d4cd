#include "cli/RunCommand.h"

#include "cli/CommandArguments.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"
#include "scripting/ScriptApi.h"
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

    script::ScriptEngine engine;
    engine.setCompileHandler([&form](script::ScriptEngine &e) {
        registerScriptApi(e, form,
                          {[](const std::string &line) { printLine(stdout, line); }, readLine,
                           [](const std::string &line) { printLine(stderr, line); }});
    });
    const bool compiled = engine.compile(source.toStdString());
    for (const auto &message : engine.messages())
        printLine(stderr, message.toString());
    if (!compiled)
        return CompileErrors;
    if (!engine.run()) {
        printLine(stderr, "Error while executing script: " + engine.runtimeError().toString());
        return RuntimeError;
    }
    return Success;
}
