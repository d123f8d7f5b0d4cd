#pragma once

#include "cli/CliCommand.h"

// lumora-cli run SCRIPT.pas: compiles and runs a script with the console
// routines on the standard streams.
class RunCommand : public CliCommand {
public:
    QString name() const override;
    QString usage() const override;
    int execute(const QStringList &arguments) override;
};
