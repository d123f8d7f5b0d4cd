/*
 * Keeps the items in order together with two counts derived from them: how many items bear each
 * name, and how many are selected. A change to a name or a selection here must update its count in
 * the same step. m_removals rises whenever a name is given up, by removing or renaming an item,
 * and once when a list that holds items is cleared.
 */
#include "designer/model/SpeicherListe.h"

#include <algorithm>

void SpeicherListe::append(TMIDPComponent item)
{
    ++m_nameCounts[item.Name];
    if (item.selected)
        ++m_selectedCount;
    m_items.push_back(std::move(item));
}

void SpeicherListe::removeAt(int index)
{
    // Both counts are taken down before the erase, while the item can still be read.
    forgetName(at(index).Name);
    if (at(index).selected)
        --m_selectedCount;
    m_items.erase(m_items.begin() + index);
}

void SpeicherListe::clear()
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

void SpeicherListe::setSelected(int index, bool selected)
{
    TMIDPComponent &item = itemAt(index);
    // Only a real change counts: selecting an item that is already selected must not raise the
    // count.
    if (item.selected != selected)
        m_selectedCount += selected ? 1 : -1;
    item.selected = selected;
}

// Stops as soon as the count reaches 0, so it relies on an exact count: were it too low, some
// items would stay selected.
void SpeicherListe::unselectAll()
{
    // Newly read or inserted items stand last, so scan from the end.
    for (auto it = m_items.rbegin(); m_selectedCount > 0 && it != m_items.rend(); ++it) {
        if (it->selected) {
            it->selected = false;
            --m_selectedCount;
        }
    }
}

void SpeicherListe::rename(int index, const QString &name)
{
    TMIDPComponent &item = itemAt(index);
    if (item.Name == name)
        return;
    forgetName(item.Name);
    item.Name = name;
    ++m_nameCounts[name];
}

void SpeicherListe::move(int from, int to)
{
    const auto first = m_items.begin();
    // Moving 1 to 3 turns A B C D into A C D B: the items between shift by one place, and no count
    // changes.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}

void SpeicherListe::setExtent(int index, int top, int bottom)
{
    TMIDPComponent &item = itemAt(index);
    item.yoben = top;
    item.yunten = bottom;
}

void SpeicherListe::forgetName(const QString &name)
{
    ++m_removals;
    const auto found = m_nameCounts.find(name);
    // A name is dropped with its last item, so the hash holds only names in use.
    if (found != m_nameCounts.end() && --found.value() == 0)
        m_nameCounts.erase(found);
}
