#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Points the user's settings at a folder of its own for as long as it lives, so
// tests never read or change the settings of the person running them.
class TemporarySettings {
public:
    TemporarySettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }

    // The file the recent-projects list is kept in.
    QString recentProjectsFile() const { return m_folder.filePath(QStringLiteral("Varnholt/Lumora.conf")); }

private:
    QTemporaryDir m_folder;
};
