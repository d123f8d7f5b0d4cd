#pragma once

#include "cli/CliCommand.h"

// lumora-cli run SCRIPT.pas: compiles and runs a script with the console
// routines on the standard streams.
class RunCommand : public CliCommand {
public:
    std::string name() const override;
    std::string usage() const override;
    std::string description() const override;
    int execute(const std::vector<std::string> &arguments) override;
};
