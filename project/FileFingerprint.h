#pragma once

#include <QByteArray>
#include <QString>

// What a file held when the program last read or wrote it, so that a change
// made by another program can be told from the program's own writes.
struct FileFingerprint {
    bool exists = false;
    QByteArray digest; // of the content; empty for a file that is gone

    // The file as it is now. A file that exists but cannot be read counts as
    // changed against any earlier reading.
    static FileFingerprint of(const QString &path);

    bool operator==(const FileFingerprint &other) const
    {
        return exists == other.exists && digest == other.digest;
    }
    bool operator!=(const FileFingerprint &other) const { return !(*this == other); }
};
