/*
 * Turns picture names from form files into paths held inside res. pathInsideRes judges the text
 * alone, without touching the disk, and spelledAsInRes looks a name up only after it has passed
 * that check.
 */
#include "designer/model/ResPictureNames.h"

#include "designer/model/CaseInsensitiveNames.h"

#include <QDir>
#include <QFileInfo>

namespace ResPictureNames {

QString resFolder(CaseInsensitiveNames &names, const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return QString();
    const QFileInfo res = names.find(projectFolder, ResFolderName);
    return res.isDir() ? res.filePath() : QString();
}

QString pathInsideRes(const QString &image)
{
    QString relative = image;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/')); // names written on Windows
    // A colon in second place marks a drive, so "C:logo.png" is refused although it has no leading
    // separator.
    const bool hasDrive = relative.size() >= 2 && relative.at(1) == QLatin1Char(':');
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || hasDrive)
        return QString();
    // Cleaning has to come before the test for "..": "icons/../../a.png" shows that it leads out
    // of res only once it has become "../a.png".
    relative = QDir::cleanPath(relative);
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        return QString();
    return relative;
}

QString spelledAsInRes(CaseInsensitiveNames &names, const QString &resFolder, const QString &image)
{
    const QString name = image.trimmed();
    const QString relative = pathInsideRes(name);
    if (resFolder.isEmpty() || relative.isEmpty())
        return image;
    const QFileInfo found = names.find(resFolder, relative);
    if (!found.isFile())
        return image;
    const QString spelled = QDir(resFolder).relativeFilePath(found.filePath());
    if (spelled == name)
        return image;
    // Only the trimmed part is replaced, so " LOGO.PNG " becomes " logo.png " with its blanks in
    // place.
    QString result = image;
    return result.replace(image.indexOf(name), name.size(), spelled);
}

} // namespace ResPictureNames
