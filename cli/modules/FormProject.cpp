/*
 * Takes the given project folder, or climbs one level from the form's: /p/forms/a.form gives /p/.
 */
#include "cli/modules/FormProject.h"

#include <QDir>
#include <QFileInfo>

QString projectOfForm(const QString &formPath, const QString &givenProject)
{
    QDir folder(givenProject);
    if (givenProject.isEmpty()) {
        folder = QFileInfo(formPath).absoluteDir();
        folder.cdUp();
    }
    return folder.absolutePath() + QLatin1Char('/');
}
