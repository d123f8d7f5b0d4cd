/*
 * Turns each change of the form into one undo step and tells the views what to refresh. An edit
 * runs inside record(), which compares the form before and after, pushes the difference to the
 * history and signals the parts that differ. Opening or clearing a form goes through replaced()
 * instead, which starts an empty history. Undo and redo share step(), which applies a stored edit
 * to the model without recording it again. Operations that may find typed input still waiting ask
 * for it first, so that it becomes an edit of its own.
 */
#include "designer/document/FormDocument.h"

#include "designer/model/FolderContainment.h"
#include "designer/model/FormFile.h"

FormDocument::FormDocument(QObject *parent) : QObject(parent) {}

namespace {

const QString NameProperty = QStringLiteral("Name");

} // namespace

template <typename Change> void FormDocument::record(const QString &text, Change &&change)
{
    const bool wasModified = isModified();
    const FormContent before = FormContent::of(m_model);
    const QString selectedBefore = selectedName();
    change();
    FormEdit edit = FormEdit::between(before, m_model);
    // Setting a label to the value it already has ends here: no undo step, no signal, and edits
    // undone earlier can still be redone.
    if (edit.isEmpty())
        return;
    // Must come before the push: the history counts the edit's bytes, description included, at
    // that moment.
    edit.setDescription({text, selectedBefore, selectedName()});
    // Read now, because the push moves the edit away.
    const bool items = edit.changesItems();
    const bool formProperties = edit.changesFormProperties();
    // The history is up to date before the first signal goes out, so a slot that asks for
    // undoText() or isModified() gets the new state.
    m_history.push(std::move(edit));
    if (items)
        emit itemsChanged();
    if (formProperties)
        emit formPropertiesChanged();
    emit undoStateChanged();
    announceModified(wasModified);
}

void FormDocument::announceModified(bool wasModified)
{
    // Undoing the one edit of a form just saved emits true; a further edit of a form already
    // modified emits nothing.
    if (isModified() != wasModified)
        emit modifiedChanged(isModified());
}

void FormDocument::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

bool FormDocument::load(const QString &path, QString &error)
{
    // What this stores goes into the old form and its history, which both stay if the load fails.
    requestPendingInput();
    FormFile::ObjectLines objects;
    if (!withinProject(path, error) || !FormFile::load(m_model, path, error, &objects))
        return false;
    replaced(objects);
    setFilePath(path);
    return true;
}

void FormDocument::loadLines(const QStringList &lines)
{
    requestPendingInput();
    FormFile::ObjectLines objects;
    FormFile::read(m_model, lines, &objects);
    replaced(objects);
}

void FormDocument::clear()
{
    requestPendingInput();
    m_model.clearForm();
    replaced();
    setFilePath(QString());
}

// The whole form was replaced: nothing of the old history applies to it.
void FormDocument::replaced(const FormFile::ObjectLines &objects)
{
    // Taken before clear(), after which the form counts as saved: a modified form then emits
    // modifiedChanged(false), an unmodified one nothing.
    const bool wasModified = isModified();
    m_history.clear();
    m_renamedAtOpening.clear();
    // Each entry refers to its item by index, which fits the items just read; the names are looked
    // up before a slot can edit the form.
    for (const FormFile::ObjectLines::Renamed &renamed : objects.renamed)
        m_renamedAtOpening.push_back({m_model.items().at(renamed.item).name, renamed.savedName});
    emit itemsChanged();
    emit formPropertiesChanged();
    emit selectionChanged();
    emit undoStateChanged();
    announceModified(wasModified);
}

bool FormDocument::save(QString &error)
{
    requestPendingInput();
    if (!withinProject(m_filePath, error) || !FormFile::save(m_model, m_filePath, error))
        return false;
    // Taken after the pending input came in, since record() has already announced what that input
    // changed.
    const bool wasModified = isModified();
    m_history.markClean();
    // The file holds the names the items have now: the checks of the form
    // see no replaced names any more.
    if (!m_renamedAtOpening.empty()) {
        m_renamedAtOpening.clear();
        emit itemsChanged();
    }
    announceModified(wasModified);
    return true;
}

bool FormDocument::withinProject(const QString &path, QString &error) const
{
    const QString &project = m_model.projectPath();
    // With no project open there is no folder to lead out of, so the path passes unchecked.
    if (project.isEmpty() || !leadsOutOfFolder(path, project))
        return true;
    error = outsideProjectReason();
    return false;
}

void FormDocument::setEditable(bool editable)
{
    m_editable = editable;
    // canUndo() and canRedo() depend on this flag, so their answers can change while the history
    // does not.
    emit undoStateChanged();
}

void FormDocument::setProjectPath(const QString &path)
{
    m_model.setProjectPath(path);
    // The items' pictures come from the project's folder.
    emit itemsChanged();
}

void FormDocument::selectAt(int x, int y)
{
    requestPendingInput();
    m_model.setFormSelected(true);
    m_model.setAction(FormModel::SelectAction);
    m_model.applyAction(x, y);
    emit selectionChanged();
}

void FormDocument::selectItem(const QString &name)
{
    requestPendingInput();
    m_model.selectByName(name);
    emit selectionChanged();
}

void FormDocument::insertItem(const QString &type)
{
    requestPendingInput();
    record(tr("Insert item"), [&] {
        // While the form counts as selected, selectedName() is empty; with the flag cleared inside
        // the change, the edit records the new item's name for redo to select.
        m_model.setFormSelected(false);
        m_model.setAction(type);
        m_model.applyAction(0, 0);
    });
    emit selectionChanged();
}

void FormDocument::deleteSelected()
{
    requestPendingInput();
    record(tr("Delete item"), [&] {
        m_model.deleteSelected();
        // Part of the recorded change, so the name selected afterwards is empty and redoing the
        // deletion selects the form as well.
        m_model.setFormSelected(true);
    });
    emit selectionChanged();
}

void FormDocument::moveItem(int from, int to)
{
    record(tr("Move item"), [&] { m_model.moveItem(from, to); });
}

void FormDocument::paste(const QString &line)
{
    requestPendingInput();
    record(tr("Paste"), [&] {
        m_model.readLine(line);
        // The reader leaves the form's flag alone, while the line selects the
        // pasted item or unselects all: without this the views and the edits
        // that follow would take the old selection for the current one.
        if (FormFile::isObjectLine(line))
            m_model.setFormSelected(!m_model.selectedItem());
    });
    emit selectionChanged();
}

void FormDocument::setSelectedProperty(const QString &name, const QString &value)
{
    const QString text = name == NameProperty ? tr("Rename") : tr("Change %1").arg(name);
    // Renaming item a to b records a as selected before and b as selected after, so undo and redo
    // each look for the name the item has by then.
    record(text, [&] { m_model.setSelectedProperty(name, value); });
}

void FormDocument::setFormName(const QString &name)
{
    record(tr("Rename form"), [&] { m_model.setFormName(name); });
}

void FormDocument::setFormLabel(const QString &label)
{
    record(tr("Change %1").arg(QStringLiteral("Label")), [&] { m_model.setFormLabel(label); });
}

void FormDocument::setTickerText(const QString &text)
{
    record(tr("Change %1").arg(QStringLiteral("TickerText")), [&] { m_model.setTickerText(text); });
}

void FormDocument::addCommand(const FormCommand &command)
{
    record(tr("Add command"), [&] { m_model.addCommand(command.caption, command.priority, command.ctype); });
}

void FormDocument::replaceCommand(int slot, const FormCommand &changed)
{
    record(tr("Change command"),
           [&] { m_model.replaceCommand(slot, changed.caption, changed.priority, changed.ctype); });
}

void FormDocument::removeCommand(int slot)
{
    record(tr("Delete command"), [&] { m_model.removeCommand(slot); });
}

void FormDocument::moveCommand(int from, int to)
{
    record(tr("Move command"), [&] { m_model.moveCommand(from, to); });
}

QString FormDocument::selectedName() const
{
    return m_model.isFormSelected() ? QString() : m_model.selectedName();
}

QString FormDocument::undoText() const
{
    const FormEdit *edit = m_history.nextUndo();
    return m_editable && edit ? edit->description().text : QString();
}

QString FormDocument::redoText() const
{
    const FormEdit *edit = m_history.nextRedo();
    return m_editable && edit ? edit->description().text : QString();
}

void FormDocument::undo()
{
    step(Step::Undo);
}

void FormDocument::redo()
{
    step(Step::Redo);
}

// Undoes or redoes the next edit and selects what it changed, so the user
// sees what went back or came again: the item as it stands after the step, or
// the form for a step on the form's own properties or commands.
void FormDocument::step(Step direction)
{
    if (!m_editable)
        return;
    // Typed input that is stored here becomes the newest edit. Undo then takes back that edit, and
    // redo finds nothing, because the push dropped the edits that were undone.
    requestPendingInput();
    const bool wasModified = isModified();
    const bool undoing = direction == Step::Undo;
    const FormEdit *edit = undoing ? m_history.undo() : m_history.redo();
    if (!edit)
        return;
    if (undoing)
        edit->undo(m_model);
    else
        edit->redo(m_model);
    const FormEdit::Description &description = edit->description();
    // Has to follow the change to the model: the item may not exist under that name before it, and
    // items put back by the edit arrive unselected.
    m_model.selectByName(!edit->changesItems() ? QString()
                         : undoing             ? description.selectedBefore
                                               : description.selectedAfter);
    if (edit->changesItems())
        emit itemsChanged();
    if (edit->changesFormProperties())
        emit formPropertiesChanged();
    emit selectionChanged();
    // Commands are brought into sight when the step selected the form; if items changed too, the
    // selected item has precedence.
    if (edit->changesCommands() && !edit->changesItems())
        emit commandsShowRequested();
    emit undoStateChanged();
    announceModified(wasModified);
}
