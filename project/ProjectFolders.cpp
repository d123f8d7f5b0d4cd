#include "project/ProjectFolders.h"

#include "designer/model/CaseInsensitiveNames.h"
#include "designer/model/FormFile.h"
#include "project/ProjectState.h"

#include <QDir>
#include <QFileInfo>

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
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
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

} // namespace ProjectFolders
