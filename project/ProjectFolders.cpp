#include "project/ProjectFolders.h"

#include "designer/model/CaseInsensitiveNames.h"
#include "designer/model/FormFile.h"
#include "designer/model/TextFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

QString subfolder(const QString &projectFolder, const QString &name)
{
    const QString folder = withTrailingSeparator(projectFolder);
    const QFileInfo found = CaseInsensitiveNames().find(folder, name);
    return folder + (found.isDir() ? found.fileName() : name) + QDir::separator();
}

QStringList filesMatching(const QString &folder, const QString &pattern)
{
    // Name filters match without regard to case, as on Windows: "LOGO.PNG" is a picture.
    // Regular files only: opening a named pipe would wait for a writer for good.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

// Qt leaves out of its listings the names it cannot decode, and so cannot
// open: names that are not valid UTF-8, mostly Windows-1252 names of files
// unpacked from a Windows archive. They are found in the raw listing.
QStringList undecodableNamesEndingIn(const QString &folder, const QString &extension)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent *entry = readdir(listing)) {
        const QByteArray raw(entry->d_name);
        const bool decodable = QString::fromUtf8(raw).toUtf8() == raw;
        if (!decodable && raw.toLower().endsWith(extension.toLatin1()))
            names.append(TextFile::decode(raw)); // as Windows shows it
    }
    closedir(listing);
    names.sort(Qt::CaseInsensitive);
#else
    Q_UNUSED(folder)
    Q_UNUSED(extension)
#endif
    return names;
}

} // namespace

namespace ProjectFolders {

QString formsFolder(const QString &projectFolder)
{
    return subfolder(projectFolder, FormsFolderName);
}

QString imagesFolder(const QString &projectFolder)
{
    return subfolder(projectFolder, ImagesFolderName);
}

QStringList formFiles(const QString &formsFolder)
{
    return filesMatching(formsFolder, QLatin1Char('*') + FormFile::Extension);
}

QStringList pictureFiles(const QString &imagesFolder)
{
    return filesMatching(imagesFolder, QStringLiteral("*.png"));
}

QStringList projectFiles(const QString &projectFolder)
{
    return filesMatching(projectFolder, QLatin1Char('*') + ProjectFile::Extension);
}

QStringList undecodableFiles(const QString &formsFolder, const QString &imagesFolder)
{
    return undecodableNamesEndingIn(formsFolder, FormFile::Extension) +
           undecodableNamesEndingIn(imagesFolder, QStringLiteral(".png"));
}

} // namespace ProjectFolders
