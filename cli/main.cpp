#include "cli/CliCommand.h"
#include "cli/RenderCommand.h"
#include "cli/RunCommand.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<CliCommand>> allCommands()
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<RunCommand>());
    commands.push_back(std::make_unique<RenderCommand>());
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

// A GUI application only for a command that draws: its set-up (platform
// plugin, fonts) would otherwise take most of a short script's run.
std::unique_ptr<QCoreApplication> applicationFor(const CliCommand *command, int &argc, char *argv[])
{
    if (!command || !command->needsGui())
        return std::make_unique<QCoreApplication>(argc, argv);
    // Rendering needs fonts, but never a display: the platform a desktop
    // session names (xcb without a display) would fail.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepQtQuiet);
    const auto commands = allCommands();
    CliCommand *command = argc > 1 ? commandNamed(commands, QString::fromLocal8Bit(argv[1])) : nullptr;
    const auto app = applicationFor(command, argc, argv);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        printUsage(commands);
        return CliCommand::UnusableArguments;
    }
    const QString name = arguments.takeFirst();
    if (command)
        return command->execute(arguments);
    std::fprintf(stderr, "lumora-cli: unknown command '%s'\n", qPrintable(name));
    printUsage(commands);
    return CliCommand::UnusableArguments;
}
