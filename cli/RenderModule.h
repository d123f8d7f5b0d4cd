#pragma once

#include <string>
#include <vector>

// The entry of the render module: lumora-cli loads it for `render` only, so
// that its other commands start without Qt. Creates the GUI application from
// `argc` and `argv`, then runs RenderCommand with `arguments`, the words after
// the command's name; returns its exit status.
using RenderEntry = int (*)(int &argc, char **argv, const std::vector<std::string> &arguments);
constexpr const char *RenderEntryName = "lumoraRender";

// What the launcher says of the command without loading the module.
constexpr const char *RenderCommandName = "render";
constexpr const char *RenderCommandUsage = "render FILE.form -o PREVIEW.png [--project DIR]";
// About 5,000 items; the picture takes 170 MiB while it is drawn.
constexpr int RenderMaxHeight = 200000;
std::string renderCommandDescription();
