#pragma once

#include "designer/document/FormEdit.h"

#include <deque>

// The undo history of a form: its edits in order, with the place of the
// present among them and the place where the form was last saved. It keeps at
// most a number of edits and, beside that, at most about a number of bytes:
// the oldest edits go first, the newest one always stays.
class EditHistory {
public:
    EditHistory(int countLimit, qsizetype byteLimit) : m_countLimit(countLimit), m_byteLimit(byteLimit) {}

    // Adds an edit after the present one, dropping those that were undone.
    void push(FormEdit edit);
    void clear();

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_edits.size()); }
    // The edit undo or redo would take next; null when there is none.
    const FormEdit *nextUndo() const { return canUndo() ? &m_edits[size_t(m_index - 1)] : nullptr; }
    const FormEdit *nextRedo() const { return canRedo() ? &m_edits[size_t(m_index)] : nullptr; }
    // The edit to undo or redo, after which the present moves; null when there is none.
    const FormEdit *undo();
    const FormEdit *redo();

    // The present is the form as saved.
    void markClean() { m_cleanIndex = m_index; }
    bool isClean() const { return m_cleanIndex == m_index; }

    int count() const { return int(m_edits.size()); }
    qsizetype bytes() const { return m_bytes; }

private:
    void dropOldest();

    const int m_countLimit;
    const qsizetype m_byteLimit;
    std::deque<FormEdit> m_edits;
    int m_index = 0;      // edits before it are done, the others undone
    int m_cleanIndex = 0; // -1 once the saved state is out of reach
    qsizetype m_bytes = 0;
};
