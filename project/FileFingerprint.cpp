/*
 * Reduces a file to whether it exists and a SHA-256 digest of its content, so a rewrite with the
 * same bytes compares equal.
 */
#include "project/FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileFingerprint FileFingerprint::of(const QString &path)
{
    FileFingerprint fingerprint;
    const QFileInfo info(path);
    fingerprint.exists = info.exists();
    // Only a regular file is read: a named pipe would block.
    if (!fingerprint.exists || !info.isFile())
        return fingerprint;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Ten bytes, so it can't equal the 32-byte digest of a file that was read.
        fingerprint.digest = QByteArrayLiteral("unreadable");
        return fingerprint;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    fingerprint.digest = hash.result();
    return fingerprint;
}
