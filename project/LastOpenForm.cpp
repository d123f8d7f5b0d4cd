#include "project/LastOpenForm.h"

#include "designer/document/FormDocument.h"
#include "widgets/UserSettings.h"

#include <QFileInfo>

namespace {

const QString SettingsGroup = QStringLiteral("OpenForm");
const QString FormKey = QStringLiteral("form");

} // namespace

LastOpenForm::LastOpenForm(const FormDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    connect(&document, &FormDocument::filePathChanged, this, &LastOpenForm::remember);
}

QString LastOpenForm::of(const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return QString();
    QSettings settings = userSettings();
    settings.beginGroup(SettingsGroup);
    settings.beginGroup(projectSettingsKey(projectFolder));
    return settings.value(FormKey).toString();
}

void LastOpenForm::remember(const QString &formPath) const
{
    // A closed or deleted form leaves the last one named; opening the
    // project then falls back to its first form when that one is gone too.
    const QString project = m_document.model().projectPath();
    if (formPath.isEmpty() || project.isEmpty())
        return;
    QSettings settings = userSettings();
    settings.beginGroup(SettingsGroup);
    settings.beginGroup(projectSettingsKey(project));
    // The folder beside its hash, for whoever reads the settings.
    settings.setValue(QStringLiteral("project"), project);
    settings.setValue(FormKey, QFileInfo(formPath).fileName());
}
