#pragma once

#include <string>

// The parts of lumora-cli that need Qt live in modules loaded only by the
// commands that use them, so that running a script starts without Qt.
//
// Loads the module `fileName` from the program's folder (the build tree, a
// copied program) or from `installedPath`, relative to that folder (where the
// package puts it), and gives its function `entryName`. Null on failure, with
// the reasons in `problems`. A loaded module stays loaded.
void *loadModuleEntry(const char *fileName, const char *installedPath, const char *entryName,
                      std::string &problems);

// The file or folder `fileName` of the program, found as modules are: beside
// the program, else at `installedPath`; empty when neither exists.
std::string programFilePath(const char *fileName, const char *installedPath);
