#pragma once

#include <QSettings>

// The user's settings of the program: the recent projects and where the
// windows stood. The organisation and application are named here, not taken
// from the application object, whose name is the program's title.
// (C++17 returns the non-movable QSettings without copying it.)
QSettings userSettings();

// The settings group of one project, named after its folder: settings keys may
// not hold every character a path may, so the folder is named by its hash.
QString projectSettingsKey(const QString &projectFolder);
