#include "mainwindow/FormHistory.h"

#include "designer/model/FormModel.h"

#include <QAction>
#include <QUndoStack>

// One change of the form, as its lines before and after.
class FormSnapshotStep : public QUndoCommand {
public:
    FormSnapshotStep(FormHistory &history, QStringList before, QStringList after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo() override { m_history.restore(m_before); }
    void redo() override
    {
        // Pushing runs redo once; the form already is in the after state then.
        if (m_pushed)
            m_history.restore(m_after);
        m_pushed = true;
    }

private:
    FormHistory &m_history;
    QStringList m_before;
    QStringList m_after;
    bool m_pushed = false;
};

FormHistory::FormHistory(FormModel &form, QObject *parent)
    : QObject(parent), m_form(form), m_stack(new QUndoStack(this)), m_current(form.lines()),
      m_saved(m_current), m_undo(new QAction(QStringLiteral("Undo"), this)),
      m_redo(new QAction(QStringLiteral("Redo"), this))
{
    // Each step holds a copy of the whole form; a long session must not grow without bound.
    m_stack->setUndoLimit(UndoLimit);
    m_undo->setObjectName(QStringLiteral("actUndo"));
    m_undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    m_redo->setObjectName(QStringLiteral("actRedo"));
    m_redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    connect(m_undo, &QAction::triggered, this, &FormHistory::undo);
    connect(m_redo, &QAction::triggered, this, &FormHistory::redo);
    connect(m_stack, &QUndoStack::indexChanged, this, &FormHistory::updateActions);
    updateActions();
}

FormHistory::~FormHistory() = default;

void FormHistory::recordChange()
{
    QStringList now = m_form.lines();
    if (now == m_current)
        return;
    QStringList before = std::exchange(m_current, now);
    m_stack->push(new FormSnapshotStep(*this, std::move(before), std::move(now)));
}

void FormHistory::clear()
{
    m_stack->clear();
    m_current = m_form.lines();
    m_saved = m_current;
    updateActions();
}

void FormHistory::markSaved()
{
    m_saved = m_form.lines();
}

bool FormHistory::isModified() const
{
    return m_form.lines() != m_saved;
}

void FormHistory::undo()
{
    if (m_form.isEnabled())
        m_stack->undo();
}

void FormHistory::redo()
{
    if (m_form.isEnabled())
        m_stack->redo();
}

void FormHistory::restore(const QStringList &lines)
{
    // The items are named afresh by reading, so a name that still exists is the
    // same item in the same place among its kind; otherwise the form is selected.
    const QString selected = m_form.isFormSelected() ? QString() : m_form.selectedName();
    m_form.clearForm();
    for (const QString &line : lines)
        m_form.readLine(line);
    m_current = lines;
    m_form.selectByName(selected);
    emit formRestored();
}

void FormHistory::updateActions()
{
    m_undo->setEnabled(m_form.isEnabled() && m_stack->canUndo());
    m_redo->setEnabled(m_form.isEnabled() && m_stack->canRedo());
}
