#include "designer/model/SafeFileWrite.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace {

QString incompleteWrite(const QFileDevice &file)
{
    return file.error() == QFileDevice::NoError ? QStringLiteral("The file was not written completely.")
                                                : file.errorString();
}

// Overwrites the file without a temporary copy. A regular file is only touched
// when the disk has room for what it grows by, so a full disk leaves it whole.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString &error)
{
    QFile file(path);
    // Read-write does not truncate: the file is cut to its new size only once
    // the new content is written.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    const bool regular = QFileInfo(path).isFile();
    if (regular && bytes.size() - file.size() > QStorageInfo(path).bytesAvailable()) {
        error = qt_error_string(ENOSPC);
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = incompleteWrite(file);
        return false;
    }
    if (regular && !file.resize(bytes.size())) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

namespace SafeFileWrite {

bool write(const QString &path, const QByteArray &bytes, QString &error)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return writeInPlace(path, bytes, error);
    QSaveFile file(path);
    // Unbuffered, a write cut short (a full disk) shows in the count written;
    // through the buffer it would be committed as if complete.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (opened && file.write(bytes) != bytes.size()) {
        error = incompleteWrite(file);
        return false; // the old file stays as it was
    }
    if (opened && file.commit())
        return true;
    // The folder refused the temporary file or its renaming into place.
    if (target.isFile() && target.isWritable())
        return writeInPlace(path, bytes, error);
    error = file.errorString();
    return false;
}

} // namespace SafeFileWrite
