/*
 * Opens the settings store and derives a project's group name.
 */
#include "widgets/UserSettings.h"

#include <QCryptographicHash>

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                     QStringLiteral("Lumora"));
}

QString projectSettingsKey(const QString &projectFolder)
{
    // Hex digits hold no slash, which QSettings would read as a subgroup.
    return QString::fromLatin1(
        QCryptographicHash::hash(projectFolder.toUtf8(), QCryptographicHash::Sha1).toHex());
}
