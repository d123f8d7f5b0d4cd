#include "designer/model/FolderContainment.h"

#include <QDir>
#include <QFileInfo>

bool resolvesInside(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const QFileInfo file(path);
    QString resolved = file.canonicalFilePath();
    if (resolved.isEmpty()) {
        if (file.isSymLink())
            return false;
        const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        resolved = QDir(parent).filePath(file.fileName());
    }
    const QString relative = QDir(root).relativeFilePath(resolved);
    return relative != QLatin1String(".") && relative != QLatin1String("..") &&
           !relative.startsWith(QLatin1String("../")) && !QDir::isAbsolutePath(relative);
}

QString outsideProjectReason()
{
    return QStringLiteral("the file is a link to a file outside the project folder");
}
