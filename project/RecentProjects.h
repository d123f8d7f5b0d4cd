#pragma once

#include <QList>
#include <QString>

class QAction;

// The recently opened project files: five slots in the user's settings
// ("File1" to "File5") filled as a ring, "last" naming the slot the next new
// path goes into. The five "File" menu entries show them in slot order, each
// with its slot's number as its access key ("&1 path").
class RecentProjects {
public:
    static constexpr int SlotCount = 5;
    static constexpr int CaptionLength = 50;

    // The entries, one per slot; each keeps its full path as its hint.
    explicit RecentProjects(QList<QAction *> entries);

    // Fills the entries from the settings: a used slot shows its entry, a free one hides it.
    void readQStart();
    // Remembers a path in the next slot of the ring, unless a slot holds it
    // already, and refills the entries.
    void storeQStart(const QString &path);

    // The full path an entry opens.
    static QString pathOf(const QAction *entry);
    // The path itself up to 50 characters, otherwise its first and last 24 around "...".
    static QString shortCaption(const QString &path);

private:
    QList<QAction *> m_entries;
};
