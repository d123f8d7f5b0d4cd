#pragma once

#include "cli/CliCommand.h"

// lumora-cli check PROJECT|FORM...: reports what a phone or a build would
// meet in the forms, one line each, and exits 1 when there is anything.
class CheckCommand : public CliCommand {
public:
    std::string name() const override;
    std::string usage() const override;
    std::string description() const override;
    int execute(const std::vector<std::string> &arguments) override;
};
