#include "cli/CliCommand.h"
#include "cli/RenderLauncher.h"
#include "cli/RunCommand.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<CliCommand>> allCommands(int &argc, char **argv)
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<RunCommand>());
    commands.push_back(std::make_unique<RenderLauncher>(argc, argv));
    return commands;
}

// Standard error carries the commands' own messages only: Qt's remarks at start
// (no runtime folder, fonts, plugins) mean nothing to a build pipeline. A fatal
// one still says why the program stops.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "lumora-cli: %s\n", qPrintable(message));
}

void printUsage(const std::vector<std::unique_ptr<CliCommand>> &commands)
{
    std::fputs("usage:\n", stderr);
    for (const auto &command : commands)
        std::fprintf(stderr, "  lumora-cli %s\n", qPrintable(command->usage()));
}

// The command the first argument names, or null.
CliCommand *commandNamed(const std::vector<std::unique_ptr<CliCommand>> &commands, const QString &name)
{
    for (const auto &command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

// The words after the program's name. No application object is made for
// them: its set-up is a good part of a short script's run. Windows is the
// exception, where only the application object reads the command line in
// Unicode.
QStringList argumentsOf(int &argc, char **argv)
{
#ifdef Q_OS_WIN
    const QCoreApplication application(argc, argv);
    return QCoreApplication::arguments().mid(1);
#else
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepQtQuiet);
    const auto commands = allCommands(argc, argv);
    QStringList arguments = argumentsOf(argc, argv);
    if (arguments.isEmpty()) {
        printUsage(commands);
        return CliCommand::UnusableArguments;
    }
    const QString name = arguments.takeFirst();
    if (CliCommand *command = commandNamed(commands, name))
        return command->execute(arguments);
    std::fprintf(stderr, "lumora-cli: unknown command '%s'\n", qPrintable(name));
    printUsage(commands);
    return CliCommand::UnusableArguments;
}
