#pragma once

#include "designer/model/FormItem.h"

#include <QHash>

#include <vector>

// The ordered item list of a form. It keeps a count of every item name and of the
// selected items, so that looking a name up does not scan the list and clearing a
// selection stops once nothing is selected; names and selection flags therefore
// change only through this class.
class ItemList {
public:
    int size() const { return static_cast<int>(m_items.size()); }
    const FormItem &at(int index) const { return m_items.at(static_cast<size_t>(index)); }
    const std::vector<FormItem> &items() const { return m_items; }

    void append(FormItem item);
    void removeAt(int index);
    // Replaces `count` items from `first` on with `items`.
    void replace(int first, int count, std::vector<FormItem> items);
    void clear();

    bool containsName(const QString &name) const { return m_nameCounts.contains(name); }
    void rename(int index, const QString &name);
    // Moves the item at `from` so that it ends at index `to` of the resulting list.
    void move(int from, int to);

    int selectedCount() const { return m_selectedCount; }
    void setSelected(int index, bool selected);
    void unselectAll();
    void setExtent(int index, int top, int bottom);
    // Any field but Name and selected, which have their own setters.
    template <typename Apply> void editFields(int index, Apply apply)
    {
        FormItem &item = itemAt(index);
        [[maybe_unused]] const QString name = item.name;
        [[maybe_unused]] const bool selected = item.selected;
        apply(item);
        Q_ASSERT(item.name == name && item.selected == selected);
    }

    // A name that left the list may make a smaller number free again.
    quint64 removalCount() const { return m_removals; }

private:
    FormItem &itemAt(int index) { return m_items.at(static_cast<size_t>(index)); }
    void forgetName(const QString &name);

    std::vector<FormItem> m_items;
    QHash<QString, int> m_nameCounts;
    int m_selectedCount = 0;
    quint64 m_removals = 0;
};
