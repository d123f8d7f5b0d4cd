#pragma once

#include <QString>

// A form lies in the forms folder of its project: the project of a form given
// without one is the folder above the form's folder. The project's folder,
// absolute and with a trailing '/', as the form model keeps it.
QString projectOfForm(const QString &formPath, const QString &givenProject);
