#pragma once

#include <QString>

class QByteArray;

// Writing a file so that a failure never leaves it half written: the forms, the
// project file, rendered previews.
namespace SafeFileWrite {

// Replaces the file's content with `bytes` atomically: a failed write (a full
// disk) leaves the old file as it was. Where the folder takes no new file but
// the file itself is writable (a read-only folder), the file is written in
// place, after checking that the disk has room for it. A device (/dev/stdout)
// is written to, never replaced. On failure gives false and puts the system's
// reason into `error`.
bool write(const QString &path, const QByteArray &bytes, QString &error);

} // namespace SafeFileWrite
