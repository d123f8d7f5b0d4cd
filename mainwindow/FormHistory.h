#pragma once

#include <QObject>
#include <QStringList>

class FormModel;
class QAction;
class QUndoStack;

// Undo and redo for the open form. Every change is kept as the form's file
// lines before and after it, so one kind of step serves insertions, moves,
// property and command edits and the clipboard alike. Whoever changes the form
// calls recordChange() afterwards; a call that finds the lines unchanged adds
// nothing.
class FormHistory : public QObject {
    Q_OBJECT

public:
    // The number of steps kept; older ones are dropped.
    static constexpr int UndoLimit = 100;

    explicit FormHistory(FormModel &form, QObject *parent = nullptr);
    ~FormHistory() override;

    // "Undo" and "Redo", enabled while a project is open (the form is enabled)
    // and there is a step to take.
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    // Brings the actions up to date after a project was opened or closed.
    void updateActions();

    void recordChange();
    // The form as it stands becomes the start of the history: another form was opened.
    void clear();
    // The form as it stands is the one on disk.
    void markSaved();
    // True when the form's lines differ from those last saved or opened. The
    // lines are compared, not the steps, so a change that was undone counts as
    // none and a change made without a step still counts.
    bool isModified() const;

    void undo();
    void redo();

signals:
    // Undo or redo replaced the form; the views showing it are out of date.
    void formRestored();

private:
    friend class FormSnapshotStep;
    void restore(const QStringList &lines);

    FormModel &m_form;
    QUndoStack *m_stack;
    QStringList m_current; // the lines as last recorded or restored
    QStringList m_saved;   // the lines as last saved or opened
    QAction *m_undo;
    QAction *m_redo;
};
