/*
 * Changes the item vector together with its two tallies, the uses of each name and the number of
 * selected items. Every path that adds, removes, renames or selects an item adjusts the tallies in
 * the same call. forgetName is the one way a single name leaves, and it also advances the removal
 * count.
 */
#include "designer/model/ItemList.h"

#include <algorithm>

void ItemList::append(FormItem item)
{
    ++m_nameCounts[item.name];
    if (item.selected)
        ++m_selectedCount;
    m_items.push_back(std::move(item));
}

void ItemList::removeAt(int index)
{
    // The name and the flag must be read before the erase. An index outside the list throws here,
    // before anything has changed.
    forgetName(at(index).name);
    if (at(index).selected)
        --m_selectedCount;
    m_items.erase(m_items.begin() + index);
}

void ItemList::replace(int first, int count, std::vector<FormItem> items)
{
    const auto begin = m_items.begin() + first;
    for (auto it = begin; it != begin + count; ++it) {
        forgetName(it->name);
        if (it->selected)
            --m_selectedCount;
    }
    // Counted before the insert below moves the items out and leaves their names unspecified.
    for (const FormItem &item : items) {
        ++m_nameCounts[item.name];
        if (item.selected)
            ++m_selectedCount;
    }
    const auto end = m_items.erase(begin, begin + count);
    m_items.insert(end, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void ItemList::clear()
{
    if (!m_items.empty())
        ++m_removals;
    // A cleared form is mostly read again at a similar size: keep the room.
    const qsizetype names = m_nameCounts.size();
    m_items.clear();
    m_nameCounts.clear();
    m_nameCounts.reserve(names);
    m_selectedCount = 0;
}

void ItemList::setSelected(int index, bool selected)
{
    FormItem &item = itemAt(index);
    // Only a real change counts, so selecting an item twice adds one.
    if (item.selected != selected)
        m_selectedCount += selected ? 1 : -1;
    item.selected = selected;
}

void ItemList::unselectAll()
{
    // Newly read or inserted items stand last, so scan from the end.
    for (auto it = m_items.rbegin(); m_selectedCount > 0 && it != m_items.rend(); ++it) {
        if (it->selected) {
            it->selected = false;
            --m_selectedCount;
        }
    }
}

void ItemList::rename(int index, const QString &name)
{
    FormItem &item = itemAt(index);
    // Returning early keeps the removal count still when no name has left.
    if (item.name == name)
        return;
    forgetName(item.name);
    item.name = name;
    ++m_nameCounts[name];
}

// With A B C D, move(0, 2) gives B C A D and move(3, 1) gives A D B C. Names and selection travel
// with the items, so the tallies stand.
void ItemList::move(int from, int to)
{
    const auto first = m_items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}

void ItemList::setExtent(int index, int top, int bottom)
{
    FormItem &item = itemAt(index);
    item.top = top;
    item.bottom = bottom;
}

void ItemList::forgetName(const QString &name)
{
    ++m_removals;
    const auto found = m_nameCounts.find(name);
    // containsName only asks whether the key exists, so a name used up must be erased. One held by
    // two items stays taken when the first goes.
    if (found != m_nameCounts.end() && --found.value() == 0)
        m_nameCounts.erase(found);
}
