#pragma once

#include <QStringList>

// The entry of the render module: lumora-cli loads it for `render` only, so
// that its other commands start without loading the GUI libraries. Creates
// the GUI application from `argc` and `argv`, then runs RenderCommand with
// `arguments`, the words after the command's name; returns its exit status.
using RenderEntry = int (*)(int &argc, char **argv, const QStringList &arguments);
constexpr const char *RenderEntryName = "lumoraRender";
