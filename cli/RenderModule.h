#pragma once

#include "cli/CliCommand.h"

#include <string>
#include <vector>

// The entry of the render module: lumora-cli loads it for `render` only, so
// that its other commands start without Qt. Creates the GUI application from
// `argc` and `argv`, then runs RenderCommand with `arguments`, the words after
// the command's name; returns its exit status.
using RenderEntry = int (*)(int &argc, char **argv, const std::vector<std::string> &arguments);
constexpr const char *RenderEntryName = "lumoraRender";

// `render` as it describes itself: the same words from the launcher, which
// answers --help without loading the module, and from the command that runs.
class RenderCommandText : public CliCommand {
public:
    // About 5,000 items; the picture takes 170 MiB while it is drawn.
    static constexpr int MaxHeight = 200000;
    // The sides of a phone screen --device takes.
    static constexpr int MinDeviceSide = 96;
    static constexpr int MaxDeviceSide = 1024;

    std::string name() const final;
    std::string usage() const final;
    std::string description() const final;
};
