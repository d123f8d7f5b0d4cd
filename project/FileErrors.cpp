/*
 * Words the file errors from a path, shown with the platform's separators, and a reason.
 */
#include "project/FileErrors.h"

#include <QCoreApplication>
#include <QDir>

QString cannotCreateFileMessage(const QString &path, const QString &reason)
{
    // Both values go in with one arg call, so a "%2" within the path stays as it is.
    return QCoreApplication::translate("FileErrors", "Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString cannotOpenFileMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}
