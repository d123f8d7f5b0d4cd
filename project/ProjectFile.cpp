/*
 * Reads and writes the small text file that identifies a project, keeping its fields in a fixed
 * line order.
 */
#include "project/ProjectFile.h"

#include "designer/model/TextFile.h"

#include <QCoreApplication>

namespace ProjectFile {

bool read(const QString &path, Content &content, QString &error)
{
    QStringList lines;
    if (!TextFile::readLines(path, lines, error))
        return false;
    if (lines.value(0) != Marker) {
        error = QCoreApplication::translate("ProjectFile",
                                            "It is not a project file: its first line is not \"%1\".")
                    .arg(Marker);
        return false;
    }
    content.name = lines.value(1);
    content.language = lines.value(2);
    return true;
}

bool write(const QString &path, const Content &content, QString &error)
{
    return TextFile::writeLines(path, {Marker, content.name, content.language}, error);
}

} // namespace ProjectFile
