#include "designer/document/FormDocument.h"

#include "designer/model/FolderContainment.h"
#include "designer/model/FormFile.h"

FormDocument::FormDocument(QObject *parent) : QObject(parent) {}

template <typename Change> void FormDocument::record(Change &&change)
{
    const bool wasModified = isModified();
    const FormContent before = FormContent::of(m_model);
    change();
    FormEdit edit = FormEdit::between(before, m_model);
    if (edit.isEmpty())
        return;
    const bool items = edit.changesItems();
    const bool formProperties = edit.changesFormProperties();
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
    requestPendingInput();
    if (!withinProject(path, error) || !FormFile::load(m_model, path, error))
        return false;
    replaced();
    setFilePath(path);
    return true;
}

void FormDocument::loadLines(const QStringList &lines)
{
    requestPendingInput();
    m_model.clearForm();
    for (const QString &line : lines)
        m_model.readLine(line);
    replaced();
}

void FormDocument::clear()
{
    requestPendingInput();
    m_model.clearForm();
    replaced();
    setFilePath(QString());
}

// The whole form was replaced: nothing of the old history applies to it.
void FormDocument::replaced()
{
    const bool wasModified = isModified();
    m_history.clear();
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
    const bool wasModified = isModified();
    m_history.markClean();
    announceModified(wasModified);
    return true;
}

bool FormDocument::withinProject(const QString &path, QString &error) const
{
    const QString &project = m_model.projectPath();
    if (project.isEmpty() || !leadsOutOfFolder(path, project))
        return true;
    error = outsideProjectReason();
    return false;
}

void FormDocument::setEditable(bool editable)
{
    m_editable = editable;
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
    record([&] {
        m_model.setFormSelected(false);
        m_model.setAction(type);
        m_model.applyAction(0, 0);
    });
    emit selectionChanged();
}

void FormDocument::deleteSelected()
{
    requestPendingInput();
    record([&] {
        m_model.deleteSelected();
        m_model.setFormSelected(true);
    });
    emit selectionChanged();
}

void FormDocument::moveItem(int from, int to)
{
    record([&] { m_model.moveItem(from, to); });
}

void FormDocument::paste(const QString &line)
{
    requestPendingInput();
    record([&] {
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
    record([&] { m_model.setSelectedProperty(name, value); });
}

void FormDocument::setFormName(const QString &name)
{
    record([&] { m_model.setFormName(name); });
}

void FormDocument::setFormLabel(const QString &label)
{
    record([&] { m_model.setFormLabel(label); });
}

void FormDocument::setTickerText(const QString &text)
{
    record([&] { m_model.setTickerText(text); });
}

void FormDocument::addCommand(const FormCommand &command)
{
    record([&] { m_model.addCommand(command.caption, command.priority, command.ctype); });
}

void FormDocument::changeCommand(const QString &caption, const FormCommand &changed)
{
    record([&] { m_model.changeCommand(caption, changed); });
}

void FormDocument::deleteCommand(const QString &caption)
{
    record([&] { m_model.deleteCommand(caption); });
}

void FormDocument::replaceCommand(int slot, const FormCommand &changed)
{
    record([&] { m_model.replaceCommand(slot, changed.caption, changed.priority, changed.ctype); });
}

void FormDocument::removeCommand(int slot)
{
    record([&] { m_model.removeCommand(slot); });
}

void FormDocument::moveCommand(int from, int to)
{
    record([&] { m_model.moveCommand(from, to); });
}

QString FormDocument::selectedName() const
{
    return m_model.isFormSelected() ? QString() : m_model.selectedName();
}

void FormDocument::undo()
{
    step(&EditHistory::undo, &FormEdit::undo);
}

void FormDocument::redo()
{
    step(&EditHistory::redo, &FormEdit::redo);
}

// Undoes or redoes the edit the history gives. The item selected before stays
// selected where one of its name is left; otherwise the form is.
void FormDocument::step(const FormEdit *(EditHistory::*take)(), void (FormEdit::*apply)(FormModel &) const)
{
    if (!m_editable)
        return;
    requestPendingInput();
    const bool wasModified = isModified();
    const QString selected = selectedName();
    const FormEdit *edit = (m_history.*take)();
    if (!edit)
        return;
    (edit->*apply)(m_model);
    m_model.selectByName(selected);
    if (edit->changesItems())
        emit itemsChanged();
    if (edit->changesFormProperties())
        emit formPropertiesChanged();
    emit selectionChanged();
    emit undoStateChanged();
    announceModified(wasModified);
}
