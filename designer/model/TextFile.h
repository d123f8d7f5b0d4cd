#pragma once

#include <QString>
#include <QStringList>

class QByteArray;

// Reading and writing the program's line-oriented text files (forms, projects,
// scripts). Files are written as UTF-8 without a byte-order mark with CR LF after
// every line; any line end is accepted when reading, and bytes that are not valid
// UTF-8 are taken as Windows-1252, the encoding of files made on Windows.
namespace TextFile {

QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);

// On failure these return false and put a user-readable reason into `error`.
bool readText(const QString &path, QString &text, QString &error);
bool readLines(const QString &path, QStringList &lines, QString &error);
// Replaces the file atomically: a failed write leaves the old file as it was.
bool writeLines(const QString &path, const QStringList &lines, QString &error);

} // namespace TextFile
