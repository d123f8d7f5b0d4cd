#pragma once

#include <QString>

// Why `name` cannot be the name of a file inside a project folder, or an empty
// text when it can. Names are refused that hold a folder separator, a character
// Windows does not allow in file names (projects travel between systems) or a
// control character, and names made only of dots.
QString fileNameProblem(const QString &name);
// The same for a file whose name a form file line holds (a form or a picture):
// a "#" is refused too, as it ends a value in such a line.
QString plainFileNameProblem(const QString &name);
