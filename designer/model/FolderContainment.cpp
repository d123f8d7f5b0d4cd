/*
 * Finds files that lie in a folder by their path but outside it once links are followed. One
 * textual test serves both comparisons, first on the paths as given, then on the resolved ones, so
 * its arguments must be cleaned or canonical beforehand.
 */
#include "designer/model/FolderContainment.h"

#include <QDir>
#include <QFileInfo>

namespace {

// For folder /p, the path /p/a gives "a" and is within; /q gives "../q" and is not, nor is /p
// itself, which gives ".".
bool isWithin(const QString &path, const QString &folder)
{
    const QString relative = QDir(folder).relativeFilePath(path);
    return relative != QLatin1String(".") && relative != QLatin1String("..") &&
           !relative.startsWith(QLatin1String("../")) && !QDir::isAbsolutePath(relative);
}

} // namespace

bool leadsOutOfFolder(const QString &path, const QString &folder)
{
    const QFileInfo file(path);
    const QFileInfo root(folder);
    if (!isWithin(QDir::cleanPath(file.absoluteFilePath()), QDir::cleanPath(root.absoluteFilePath())))
        return false;
    QString target = file.canonicalFilePath();
    if (target.isEmpty()) {
        if (file.isSymLink())
            return true; // a link to nothing
        // In a missing folder nothing can be created: the writing itself fails.
        const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        // A file yet to be created is judged by where its parent really lies, so one below a
        // linked folder can count as outside.
        target = QDir(parent).filePath(file.fileName());
    }
    const QString canonicalRoot = root.canonicalFilePath();
    return canonicalRoot.isEmpty() || !isWithin(target, canonicalRoot);
}

QString outsideProjectReason()
{
    return QStringLiteral("the file is a link to a file outside the project folder");
}
