#pragma once

#include <QString>

// Why `name` cannot be the name of a file inside a project folder, or an empty
// text when it can. Names are refused that hold a folder separator, a character
// Windows does not allow in file names (projects travel between systems), a
// control character or a "#" (which ends a value in a form file line), and names
// made only of dots.
QString plainFileNameProblem(const QString &name);
