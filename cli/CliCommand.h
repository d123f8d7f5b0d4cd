#pragma once

#include <QString>
#include <QStringList>

// One subcommand of lumora-cli. Each command parses its own arguments and
// reports through standard output and standard error.
class CliCommand {
public:
    // The exit statuses shared by every subcommand.
    enum ExitStatus { Success = 0, CompileErrors = 1, RuntimeError = 2, UnusableArguments = 3 };

    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    virtual QString usage() const = 0;
    // `arguments` are the words after the subcommand's name.
    virtual int execute(const QStringList &arguments) = 0;
};
