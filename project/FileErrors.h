#pragma once

#include <QString>

// The texts of the error messages for files that cannot be written or read.
QString cannotCreateFileMessage(const QString &path, const QString &reason);
QString cannotOpenFileMessage(const QString &path, const QString &reason);
