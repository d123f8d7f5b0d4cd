#include "project/ProjectState.h"

#include <QCoreApplication>
#include <QDir>

ProjectState &projectState()
{
    static ProjectState state;
    return state;
}

QString withTrailingSeparator(const QString &path)
{
    const QChar separator = QDir::separator();
    if (path.isEmpty() || path.endsWith(separator) || path.endsWith(QLatin1Char('/')))
        return path;
    return path + separator;
}

QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}
