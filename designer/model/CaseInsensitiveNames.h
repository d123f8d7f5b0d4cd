#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QString>

// Finds files and folders by name without regard to letter case, as Windows
// does: forms and projects made there may say "LOGO.PNG" for logo.png or "Res"
// for res. The listings of the folders looked into are kept between look-ups
// and read again once a folder has changed, so a file added later is found.
class CaseInsensitiveNames {
public:
    // The existing entry below `folder` whose names match the '/'-separated,
    // cleaned `relative` path, each name as it is when it exists and else in
    // any letter case; an entry that does not exist when there is none. The
    // exact path costs one look at the disk, as a QFileInfo of it would.
    QFileInfo find(const QString &folder, const QString &relative);

private:
    struct Listing {
        QDateTime folderModified;
        QDateTime listed;
        QHash<QString, QString> byFoldedName; // case-folded name -> name
    };

    QString findName(const QString &folder, const QString &name);
    const Listing &listing(const QString &folder);

    QHash<QString, Listing> m_listings;
};
