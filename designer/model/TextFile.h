#pragma once

#include "textio/FileBytes.h"

#include <QString>
#include <QStringList>

class QByteArray;

// Reading and writing the program's line-oriented text files (forms, projects,
// scripts). Files are written as UTF-8 without a byte-order mark with CR LF after
// every line; any line end is accepted when reading, and a line that is not valid
// UTF-8 is taken as Windows-1252, the encoding of files made on Windows.
namespace TextFile {

// Longer files are refused when read (see textio's reading).
inline constexpr qint64 MaxFileBytes = textio::MaxFileBytes;

// Decodes bytes read from a file: each line as UTF-8 where it is valid UTF-8,
// else as Windows-1252. Line ends are kept.
QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);

// On failure these return false and put a user-readable reason into `error`.
// The file's bytes, any kind of file (pictures too), up to MaxFileBytes.
bool readBytes(const QString &path, QByteArray &bytes, QString &error);
bool readText(const QString &path, QString &text, QString &error);
bool readLines(const QString &path, QStringList &lines, QString &error);
// Replaces the file as SafeFileWrite::write does: a failed write leaves the old
// file as it was. Text longer than reading takes (MaxFileBytes) is refused.
bool writeLines(const QString &path, const QStringList &lines, QString &error);

} // namespace TextFile
