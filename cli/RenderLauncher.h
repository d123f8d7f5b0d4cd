#pragma once

#include "cli/RenderModule.h"

// `lumora-cli render`: loads the render module beside the program (or where
// the package installs it) and hands it the command.
class RenderLauncher : public RenderCommandText {
public:
    RenderLauncher(int &argc, char **argv) : m_argc(argc), m_argv(argv) {}
    int execute(const std::vector<std::string> &arguments) override;

private:
    int &m_argc;
    char **m_argv;
};
