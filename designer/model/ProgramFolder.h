#pragma once

#include <QString>

// The folder of the running program, without a trailing separator: the
// placeholder picture bird.png, the Scripts folder and the help pages lie there.
QString ProgramFolder();
