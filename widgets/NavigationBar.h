#pragma once

#include <QIcon>
#include <QWidget>

#include <vector>

class QListWidget;
class QVBoxLayout;

// A bar of captioned groups, each holding clickable entries with an icon and a
// caption. Each group keeps at most one selected entry, highlighted.
class NavigationBar : public QWidget {
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    void setIconSize(const QSize &size);
    // Returns the new group's index.
    int addGroup(const QString &caption);
    // Returns the new entry's index within its group.
    int addEntry(int group, const QIcon &icon, const QString &caption);
    // Adds a widget below the entries of a group (a check box, for example).
    void addGroupWidget(int group, QWidget *widget);

    int entryCount(int group) const;
    QString entryCaption(int group, int entry) const;
    // -1 when no entry of the group is selected.
    int selectedEntry(int group) const;
    // Selects an entry (-1: none) without emitting entryClicked.
    void setSelectedEntry(int group, int entry);
    // Behaves as a click of the user on the entry.
    void clickEntry(int group, int entry);

signals:
    void entryClicked(int group, int entry);

private:
    struct Group {
        QListWidget *entries;
        QVBoxLayout *layout;
    };
    void fitHeight(const Group &group);

    QVBoxLayout *m_layout;
    std::vector<Group> m_groups;
    QSize m_iconSize{16, 16};
};
