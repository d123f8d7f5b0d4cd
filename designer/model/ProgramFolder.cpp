/*
 * Finds the program's files by testing whether ../share/lumora, seen from the executable's folder,
 * is a folder; if not, the executable's own folder is taken.
 */
#include "designer/model/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programFolderFor(const QString &executableFolder)
{
    const QString installed = QDir(executableFolder).filePath(QStringLiteral("../share/lumora"));
    // Cleaning resolves the "..": from /usr/bin the result is /usr/share/lumora, not
    // /usr/bin/../share/lumora.
    const QString folder = QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : executableFolder;
    return QDir::toNativeSeparators(folder);
}

QString programFolder()
{
    return programFolderFor(QCoreApplication::applicationDirPath());
}
