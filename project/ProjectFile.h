#pragma once

#include <QString>

// The project file: the marker line, the project's name and its programming
// language, one per line.
namespace ProjectFile {

inline const QString Marker = QStringLiteral("QuorvexProject");
inline const QString Extension = QStringLiteral(".qvp");
inline const QString NewProjectLanguage = QStringLiteral("Java");

struct Content {
    QString name;
    QString language;
};

// Reads a project file; missing name or language lines read as empty. Fails,
// with the reason in `error`, when the file cannot be read or its first line is
// not the marker.
bool read(const QString &path, Content &content, QString &error);
// Writes the three lines, replacing any file there atomically.
bool write(const QString &path, const Content &content, QString &error);

} // namespace ProjectFile
