/*
 * Keeps one project state for the whole process and completes folder paths so that a file name can
 * follow directly.
 */
#include "project/ProjectState.h"

#include <QDir>

ProjectState &projectState()
{
    static ProjectState state;
    return state;
}

QString withTrailingSeparator(const QString &path)
{
    const QChar separator = QDir::separator();
    // Qt accepts "/" on Windows too, where the native separator is a backslash.
    if (path.isEmpty() || path.endsWith(separator) || path.endsWith(QLatin1Char('/')))
        return path;
    return path + separator;
}
