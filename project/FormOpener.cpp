#include "project/FormOpener.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "project/FileErrors.h"
#include "project/ProjectState.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "widgets/Dialogs.h"

#include <QFileInfo>

FormOpener::FormOpener(FormModel &model, PropertiesWindow &properties, ProjectExplorer &explorer,
                       ProjectState &state, Dialogs &dialogs, QWidget *parent, Hooks hooks)
    : m_model(model), m_properties(properties), m_explorer(explorer), m_state(state), m_dialogs(dialogs),
      m_parent(parent), m_hooks(std::move(hooks))
{
    m_explorerConnections = {
        QObject::connect(&m_explorer, &ProjectExplorer::formSelected,
                         [this](const QString &name) { openForm(name); }),
        QObject::connect(&m_explorer, &ProjectExplorer::formFileRenamed,
                         [this](const QString &from, const QString &to) { formFileRenamed(from, to); }),
        QObject::connect(&m_explorer, &ProjectExplorer::formFileDeleted,
                         [this](const QString &path) { formFileDeleted(path); }),
    };
}

FormOpener::~FormOpener()
{
    for (const QMetaObject::Connection &connection : m_explorerConnections)
        QObject::disconnect(connection);
}

bool FormOpener::loadForm(const QString &path)
{
    QString error;
    if (!FormFile::load(m_model, path, error)) {
        m_dialogs.error(m_parent, QStringLiteral("Error"), cannotOpenFileMessage(path, error));
        return false;
    }
    m_properties.uncheckListenerBox();
    if (m_hooks.formLoaded)
        m_hooks.formLoaded();
    if (m_hooks.showFormName)
        m_hooks.showFormName(QFileInfo(path).fileName());
    return true;
}

void FormOpener::emptyForm()
{
    m_model.clearForm();
    if (m_hooks.formLoaded)
        m_hooks.formLoaded();
}

bool FormOpener::save()
{
    const QString &path = m_state.currentFormFile;
    if (path.isEmpty())
        return true;
    QString error;
    if (FormFile::save(m_model, path, error)) {
        if (m_hooks.formSaved)
            m_hooks.formSaved();
        return true;
    }
    m_dialogs.error(m_parent, QStringLiteral("Error"), cannotCreateFileMessage(path, error));
    return false;
}

bool FormOpener::saveChanges()
{
    if (m_hooks.formModified && !m_hooks.formModified())
        return true;
    return save();
}

bool FormOpener::openForm(const QString &fileName)
{
    if (!saveChanges())
        return false;
    const QString path = m_explorer.formsFolder() + fileName;
    // the current form file changes only once the designer holds the new form, so a
    // file that cannot be read never gets the shown form written into it.
    if (!loadForm(path))
        return false;
    m_state.currentFormFile = path;
    m_properties.prepareForFormOpen();
    if (m_hooks.pressOnForm)
        m_hooks.pressOnForm();
    return true;
}

void FormOpener::formFileRenamed(const QString &oldPath, const QString &newPath)
{
    if (m_state.currentFormFile == oldPath)
        m_state.currentFormFile = newPath;
}

void FormOpener::formFileDeleted(const QString &path)
{
    // Nothing may be written into the deleted file; the designer keeps showing the form.
    if (m_state.currentFormFile == path)
        m_state.currentFormFile.clear();
}
