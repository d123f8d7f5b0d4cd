#include "project/RecentProjects.h"

#include "widgets/UserSettings.h"

#include <QAction>

namespace {

QString slotName(int slot)
{
    return QStringLiteral("File%1").arg(slot);
}

const QString LastSlot = QStringLiteral("last");

void storeInRing(QSettings &key, const QString &path)
{
    for (int slot = 1; slot <= RecentProjects::SlotCount; ++slot) {
        if (key.value(slotName(slot)).toString() == path)
            return;
    }
    // A "last" that is not a slot number (edited by hand) starts the ring again.
    bool isNumber = false;
    int last = key.value(LastSlot).toString().toInt(&isNumber);
    if (!isNumber || last < 1 || last > RecentProjects::SlotCount)
        last = 1;
    key.setValue(slotName(last), path);
    key.setValue(LastSlot, QString::number(last % RecentProjects::SlotCount + 1));
}

} // namespace

RecentProjects::RecentProjects(QList<QAction *> entries) : m_entries(std::move(entries)) {}

void RecentProjects::readQStart()
{
    QSettings key = userSettings();
    if (key.status() != QSettings::NoError)
        return;
    for (int slot = 1; slot <= SlotCount && slot <= m_entries.size(); ++slot) {
        QAction *entry = m_entries.at(slot - 1);
        const QString path = key.value(slotName(slot)).toString();
        if (path.isEmpty()) {
            entry->setVisible(false);
            continue;
        }
        QString caption = shortCaption(path);
        // The slot's number is the entry's access key.
        entry->setText(
            QStringLiteral("&%1 %2").arg(slot).arg(caption.replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        entry->setVisible(true);
    }
}

void RecentProjects::storeQStart(const QString &path)
{
    {
        QSettings key = userSettings();
        if (key.status() != QSettings::NoError || !key.isWritable())
            return;
        storeInRing(key, path);
    }
    // The menu shows the path at once, not only after the next project is opened.
    readQStart();
}

QString RecentProjects::pathOf(const QAction *entry)
{
    return entry->data().toString();
}

QString RecentProjects::shortCaption(const QString &path)
{
    if (path.size() <= CaptionLength)
        return path;
    constexpr int kept = (CaptionLength - 2) / 2; // 24 characters at each end
    return path.left(kept) + QStringLiteral("...") + path.right(kept);
}
