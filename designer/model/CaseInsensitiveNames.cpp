#include "designer/model/CaseInsensitiveNames.h"

#include <QDir>

namespace {

// A folder's modification time may be as coarse as two seconds (FAT): a listing
// read that soon after the folder changed may miss a change made within the same
// tick, so it is read again until it is older than that.
constexpr int TimestampTickSeconds = 2;

} // namespace

QFileInfo CaseInsensitiveNames::find(const QString &folder, const QString &relative)
{
    QFileInfo exact(QDir(folder).filePath(relative));
    if (exact.exists())
        return exact;
    QString path = folder;
    for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString found = findName(path, name);
        if (found.isEmpty())
            return exact;
        path = QDir(path).filePath(found);
    }
    return QFileInfo(path);
}

QString CaseInsensitiveNames::findName(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(QDir(folder).filePath(name)))
        return name;
    return listing(folder).byFoldedName.value(name.toCaseFolded());
}

const CaseInsensitiveNames::Listing &CaseInsensitiveNames::listing(const QString &folder)
{
    const QDateTime modified = QFileInfo(folder).lastModified();
    Listing &known = m_listings[folder];
    if (known.listed.isValid() && known.folderModified == modified &&
        known.listed > modified.addSecs(TimestampTickSeconds))
        return known;
    known.folderModified = modified;
    known.listed = QDateTime::currentDateTimeUtc();
    known.byFoldedName.clear();
    // Sorted, so that of names differing only in case the same one always wins.
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString folded = name.toCaseFolded();
        if (!known.byFoldedName.contains(folded))
            known.byFoldedName.insert(folded, name);
    }
    return known;
}
