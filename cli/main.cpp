/*
 * Picks the command that the first argument names and returns its exit status as the program's
 * own. Every command is created up front, since the usage text and the lookup both go through the
 * same list. Requests for general help and the version are answered before the lookup, help on one
 * command after it, and only then does a command run, with the words that follow its name.
 */
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/RenderLauncher.h"
#include "cli/RunCommand.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#endif

namespace {

// `argc` is taken by reference because the render launcher keeps that reference until it runs; it
// has to be the variable of main, not a copy that dies with this call. The order here is the order
// in the usage text.
std::vector<std::unique_ptr<CliCommand>> allCommands(int &argc, char **argv)
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<RunCommand>());
    commands.push_back(std::make_unique<RenderLauncher>(argc, argv));
    commands.push_back(std::make_unique<CheckCommand>());
    return commands;
}

// The stream is the caller's choice: standard output when help was asked for, standard error after
// a mistake.
void printUsage(std::FILE *stream, const std::vector<std::unique_ptr<CliCommand>> &commands)
{
    std::fputs("usage:\n", stream);
    for (const auto &command : commands)
        std::fprintf(stream, "  lumora-cli %s\n", command->usage().c_str());
    std::fputs("  lumora-cli help [COMMAND]\n"
               "  lumora-cli --help | --version\n",
               stream);
}

void printHelp(const std::vector<std::unique_ptr<CliCommand>> &commands)
{
    std::fputs("lumora-cli runs the generator scripts of Varnholt Lumora, draws the previews\n"
               "of its forms and checks them.\n\n",
               stdout);
    printUsage(stdout, commands);
    std::fputs("\n\"lumora-cli help COMMAND\" or \"lumora-cli COMMAND --help\" describes a command.\n",
               stdout);
}

// No newline is added at the end, so a description has to bring its own.
void printCommandHelp(const CliCommand &command)
{
    std::printf("usage: lumora-cli %s\n\n%s", command.usage().c_str(), command.description().c_str());
}

bool isHelpOption(const std::string &argument)
{
    return argument == "-h" || argument == "--help";
}

// The command the first argument names, or null.
CliCommand *commandNamed(const std::vector<std::unique_ptr<CliCommand>> &commands, const std::string &name)
{
    for (const auto &command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

// The words after the program's name, in UTF-8. On Windows only the wide
// command line holds every file name.
std::vector<std::string> argumentsOf(int argc, char **argv)
{
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        // A length of -1 makes the count include the terminator: "ab" gives 3, and the string gets
        // 2 characters. A failed conversion gives 0 and leaves an empty argument, so the later
        // words keep their places.
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size_t(bytes > 0 ? bytes - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
        arguments.push_back(argument);
    }
    // The array and its strings are one block, freed by this single call.
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto commands = allCommands(argc, argv);
    std::vector<std::string> arguments = argumentsOf(argc, argv);
    if (arguments.empty()) {
        printUsage(stderr, commands);
        return CliCommand::UnusableArguments;
    }
    const std::string name = arguments.front();
    arguments.erase(arguments.begin());
    // `help` without a command has to end here, because front() below needs at least one remaining
    // word.
    if (isHelpOption(name) || (name == "help" && arguments.empty())) {
        printHelp(commands);
        return CliCommand::Success;
    }
    if (name == "-v" || name == "--version") {
        std::printf("lumora-cli %s\n", LUMORA_VERSION);
        return CliCommand::Success;
    }
    const bool helpOnCommand = name == "help";
    // For `help run` the command is the second word, now at the front since the first was removed.
    const std::string commandName = helpOnCommand ? arguments.front() : name;
    CliCommand *command = commandNamed(commands, commandName);
    if (!command) {
        if (!commandName.empty() && commandName[0] == '-')
            std::fprintf(stderr, "lumora-cli: unknown option '%s'\n", commandName.c_str());
        else
            std::fprintf(stderr, "lumora-cli: unknown command '%s'\n", commandName.c_str());
        printUsage(stderr, commands);
        return CliCommand::UnusableArguments;
    }
    // A help option anywhere among the words wins over running, so `run a.pas --help` runs
    // nothing. As the command was looked up first, an unknown name is an error even with --help.
    if (helpOnCommand || std::any_of(arguments.begin(), arguments.end(), isHelpOption)) {
        printCommandHelp(*command);
        return CliCommand::Success;
    }
    return command->execute(arguments);
}
