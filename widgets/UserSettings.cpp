#include "widgets/UserSettings.h"

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                     QStringLiteral("Lumora"));
}
