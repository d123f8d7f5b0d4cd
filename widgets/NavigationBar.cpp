/*
 * Stacks captioned lists in one column and reports a click as a pair of group and entry index.
 * Each group is a caption label over its own list widget, and the index from addGroup addresses it
 * afterwards, so a group must exist before its entries are added. A click travels from the list
 * through a lambda to entryClicked, while selection set from code stays silent. Adding entries or
 * changing the icon size refits the list's height, since the lists have no scroll bars.
 */
#include "widgets/NavigationBar.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

NavigationBar::NavigationBar(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    // This stretch stays the last layout item and takes up the spare height below the groups.
    m_layout->addStretch(1);
}

void NavigationBar::setIconSize(const QSize &size)
{
    m_iconSize = size;
    for (const Group &group : m_groups) {
        group.entries->setIconSize(size);
        fitHeight(group);
    }
}

int NavigationBar::addGroup(const QString &caption)
{
    auto *header = new QLabel(caption, this);
    header->setObjectName(QStringLiteral("groupCaption"));
    // In the colours of the desktop's buttons, so that it reads in light and dark themes alike.
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Button);
    header->setForegroundRole(QPalette::ButtonText);
    header->setMargin(4);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    auto *entries = new QListWidget(this);
    entries->setObjectName(caption);
    entries->setIconSize(m_iconSize);
    entries->setSelectionMode(QAbstractItemView::SingleSelection);
    entries->setFrameShape(QFrame::NoFrame);
    entries->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->viewport()->setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(entries);
    // The stretch sits at count() - 1, so the new group lands just above it and below the earlier
    // groups.
    m_layout->insertLayout(m_layout->count() - 1, layout);

    const int index = static_cast<int>(m_groups.size());
    m_groups.push_back({entries, layout});
    // The captured index stays valid because groups are only appended, never removed or reordered.
    connect(entries, &QListWidget::itemClicked, this,
            [this, index, entries](QListWidgetItem *item) { emit entryClicked(index, entries->row(item)); });
    fitHeight(m_groups.back());
    return index;
}

int NavigationBar::addEntry(int group, const QIcon &icon, const QString &caption)
{
    const Group &target = m_groups.at(static_cast<size_t>(group));
    auto *item = new QListWidgetItem(icon, caption, target.entries);
    item->setToolTip(caption);
    fitHeight(target);
    return target.entries->count() - 1;
}

void NavigationBar::addGroupWidget(int group, QWidget *widget)
{
    m_groups.at(static_cast<size_t>(group)).layout->addWidget(widget);
}

int NavigationBar::entryCount(int group) const
{
    return m_groups.at(static_cast<size_t>(group)).entries->count();
}

QString NavigationBar::entryCaption(int group, int entry) const
{
    return m_groups.at(static_cast<size_t>(group)).entries->item(entry)->text();
}

int NavigationBar::selectedEntry(int group) const
{
    const QListWidget *entries = m_groups.at(static_cast<size_t>(group)).entries;
    const QList<QListWidgetItem *> selected = entries->selectedItems();
    return selected.isEmpty() ? -1 : entries->row(selected.first());
}

void NavigationBar::setSelectedEntry(int group, int entry)
{
    QListWidget *entries = m_groups.at(static_cast<size_t>(group)).entries;
    const QSignalBlocker blocker(entries);
    entries->clearSelection();
    // An entry out of range, such as -1, leaves the group with nothing selected.
    if (entry >= 0 && entry < entries->count()) {
        entries->item(entry)->setSelected(true);
        entries->setCurrentRow(entry);
    }
}

void NavigationBar::clickEntry(int group, int entry)
{
    // Selecting first lets receivers of the signal read the new selection through selectedEntry.
    setSelectedEntry(group, entry);
    emit entryClicked(group, entry);
}

void NavigationBar::fitHeight(const Group &group)
{
    // Groups show all their entries; the bar as a whole scrolls, not a group.
    const int rows = group.entries->count();
    // An empty list gives -1 as its hint, so the icon height decides: 16 + 4 = 20. Two entries
    // with rows no taller than that, in a list without a frame, get 2 * 20 + 0 + 2 = 42 pixels.
    const int rowHeight = std::max(group.entries->sizeHintForRow(0), m_iconSize.height() + 4);
    group.entries->setFixedHeight(rows * rowHeight + 2 * group.entries->frameWidth() + 2);
}
