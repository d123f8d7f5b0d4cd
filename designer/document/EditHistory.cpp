/*
 * Keeps the edits in a row with an index between done and undone ones: undo and redo move that
 * index and hand out the edit to apply, while a push cuts off the undone tail and then trims the
 * front to the limits.
 */
#include "designer/document/EditHistory.h"

void EditHistory::push(FormEdit edit)
{
    while (canRedo()) {
        m_bytes -= m_edits.back().bytes();
        m_edits.pop_back();
    }
    // Saved at index 3 and undone to 1, the form loses its saved state with this push.
    if (m_cleanIndex > m_index)
        m_cleanIndex = -1;
    m_bytes += edit.bytes();
    m_edits.push_back(std::move(edit));
    ++m_index;
    while (count() > 1 && (count() > m_countLimit || m_bytes > m_byteLimit))
        dropOldest();
}

void EditHistory::dropOldest()
{
    m_bytes -= m_edits.front().bytes();
    m_edits.pop_front();
    --m_index;
    // A saved state before the oldest edit left can never be reached again.
    m_cleanIndex = m_cleanIndex > 0 ? m_cleanIndex - 1 : -1;
}

void EditHistory::clear()
{
    m_edits.clear();
    m_index = 0;
    m_cleanIndex = 0;
    m_bytes = 0;
}

const FormEdit *EditHistory::undo()
{
    if (!canUndo())
        return nullptr;
    return &m_edits[size_t(--m_index)];
}

const FormEdit *EditHistory::redo()
{
    if (!canRedo())
        return nullptr;
    return &m_edits[size_t(m_index++)];
}
