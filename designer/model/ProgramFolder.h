#pragma once

#include <QString>

// The folder of the program's files, without a trailing separator: the
// placeholder picture bird.png, the Scripts folder and the help pages lie
// there. In the build tree that is the folder of the running executable;
// installed, the executable is in <prefix>/bin and the files in
// <prefix>/share/lumora.
QString programFolder();

// The same rule for an executable in executableFolder; programFolder() applies
// it to the running program.
QString programFolderFor(const QString &executableFolder);
