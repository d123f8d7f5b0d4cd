#pragma once

#include <QString>

// Projects come from outside (an archive, a download): a file in one may be a
// link to any file of the machine, a shell's start-up file for one. Such files
// are neither read nor written through.

// Whether the file lies in `folder` by its path but, its links followed,
// outside it (or would be created outside it). A link that leads to nothing
// counts as leading out: what writing through it creates could lie anywhere.
// A path outside `folder` is no concern of the folder's and gives false.
bool leadsOutOfFolder(const QString &path, const QString &folder);

// The reason given for a file that leads out of its project folder.
QString outsideProjectReason();
