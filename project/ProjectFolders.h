#pragma once

#include <QString>
#include <QStringList>

// The folders of a project and the files listed from them. Projects made on
// Windows may spell the folders "Forms" or "RES", so existing folders are found
// without regard to letter case; a missing one is named in lower case, as the
// program creates it.
namespace ProjectFolders {

inline const QString FormsFolderName = QStringLiteral("forms");
inline const QString ImagesFolderName = QStringLiteral("res");

// The forms and images folders of the project folder, each with a trailing separator.
QString formsFolder(const QString &projectFolder);
QString imagesFolder(const QString &projectFolder);

// The names of the regular form files ("*.form") and pictures ("*.png") in a
// folder, sorted by name as a Windows folder lists them; empty when the folder
// is missing.
QStringList formFiles(const QString &formsFolder);
QStringList pictureFiles(const QString &imagesFolder);
// The names of the regular project files ("*.qvp") in a folder, sorted as
// formFiles sorts.
QStringList projectFiles(const QString &projectFolder);
// The form files and pictures of those folders that are left out of those lists
// as their names are not valid UTF-8, which the program cannot open: each name
// as Windows would show it.
QStringList undecodableFiles(const QString &formsFolder, const QString &imagesFolder);

} // namespace ProjectFolders
