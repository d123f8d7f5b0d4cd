/*
 * Looks up the render module's entry function when the command runs and calls it with the
 * program's own `argc` and `argv`; a module that cannot be loaded fails only this command.
 */
#include "cli/RenderLauncher.h"

#include "cli/ProgramModule.h"
#include "cli/RenderModule.h"

#include <cstdio>

int RenderLauncher::execute(const std::vector<std::string> &arguments)
{
    std::string problems;
    const auto entry = reinterpret_cast<RenderEntry>(
        loadModuleEntry(LUMORA_RENDER_MODULE, LUMORA_INSTALLED_RENDER_MODULE, RenderEntryName, problems));
    if (!entry) {
        std::fprintf(stderr, "lumora-cli render: cannot load the render module: %s\n", problems.c_str());
        return UnusableArguments;
    }
    return entry(m_argc, m_argv, arguments);
}
