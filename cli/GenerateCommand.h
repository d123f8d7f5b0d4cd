#pragma once

#include "cli/CliCommand.h"

// lumora-cli generate PROJECT --out DIR: runs the generator scripts on every
// form of a project and writes their files, for build pipelines.
class GenerateCommand : public CliCommand {
public:
    std::string name() const override;
    std::string usage() const override;
    std::string description() const override;
    int execute(const std::vector<std::string> &arguments) override;
};
