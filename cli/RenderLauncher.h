#pragma once

#include "cli/CliCommand.h"

// `lumora-cli render`: loads the render module beside the program (or where
// the package installs it) and hands it the command.
class RenderLauncher : public CliCommand {
public:
    RenderLauncher(int &argc, char **argv) : m_argc(argc), m_argv(argv) {}
    std::string name() const override;
    std::string usage() const override;
    std::string description() const override;
    int execute(const std::vector<std::string> &arguments) override;

private:
    int &m_argc;
    char **m_argv;
};
