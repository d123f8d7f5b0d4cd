#pragma once

#include <QString>

// Projects come from outside (an archive, a download): a file in one may be a
// link to any file of the machine, a shell's start-up file for one. Such files
// are neither read nor written through.

// Whether the file, its links followed, lies inside `folder` (or would, for a
// file yet to be created). A link that leads to nothing counts as outside:
// what writing through it creates could lie anywhere.
bool resolvesInside(const QString &path, const QString &folder);

// The reason given for a file that does not resolve inside its project folder.
QString outsideProjectReason();
