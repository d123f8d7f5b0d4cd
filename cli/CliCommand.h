#pragma once

#include <string>
#include <vector>

// One subcommand of lumora-cli. Each command parses its own arguments and
// reports through standard output and standard error; texts are UTF-8.
class CliCommand {
public:
    // The exit statuses shared by every subcommand.
    enum ExitStatus {
        Success = 0,
        CompileErrors = 1,
        ProblemsFound = 1, // check
        RuntimeError = 2,
        UnusableArguments = 3
    };

    virtual ~CliCommand() = default;
    virtual std::string name() const = 0;
    virtual std::string usage() const = 0;
    // What `lumora-cli help COMMAND` and `lumora-cli COMMAND --help` print
    // after the usage line: what the command does, its options, its exit
    // statuses.
    virtual std::string description() const = 0;
    // `arguments` are the words after the subcommand's name.
    virtual int execute(const std::vector<std::string> &arguments) = 0;
};
