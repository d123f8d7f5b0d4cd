#pragma once

#include <QString>

// The state of the open project, shared by the windows for the whole run.
struct ProjectState {
    QString folder;   // folder of the open project, with a trailing separator
    QString name;     // line 2 of the project file
    QString language; // line 3 of the project file
};

ProjectState &projectState();

// `path` with one separator appended unless it already ends with one; an empty
// path stays empty.
QString withTrailingSeparator(const QString &path);
