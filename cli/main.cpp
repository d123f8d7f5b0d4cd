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

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepQtQuiet);
    // Rendering needs a GUI application for fonts, but never a display: the
    // platform a desktop session names (xcb without a display) would fail.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const auto commands = allCommands();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        printUsage(commands);
        return CliCommand::UnusableArguments;
    }
    const QString name = arguments.takeFirst();
    for (const auto &command : commands) {
        if (command->name() == name)
            return command->execute(arguments);
    }
    std::fprintf(stderr, "lumora-cli: unknown command '%s'\n", qPrintable(name));
    printUsage(commands);
    return CliCommand::UnusableArguments;
}
