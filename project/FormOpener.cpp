#include "project/FormOpener.h"

#include "designer/document/FormDocument.h"
#include "project/FileErrors.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "widgets/Dialogs.h"

FormOpener::FormOpener(FormDocument &document, PropertiesWindow &properties, ProjectExplorer &explorer,
                       Dialogs &dialogs, QWidget *parent, PressOnForm pressOnForm)
    : m_document(document), m_properties(properties), m_explorer(explorer), m_dialogs(dialogs),
      m_parent(parent), m_pressOnForm(std::move(pressOnForm))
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
    if (!m_document.load(path, error)) {
        m_dialogs.error(m_parent, QStringLiteral("Error"), cannotOpenFileMessage(path, error));
        return false;
    }
    m_properties.uncheckListenerBox();
    return true;
}

void FormOpener::emptyForm()
{
    m_document.clear();
}

bool FormOpener::save()
{
    const QString &path = m_document.filePath();
    if (path.isEmpty())
        return true;
    QString error;
    if (m_document.save(error))
        return true;
    m_dialogs.error(m_parent, QStringLiteral("Error"), cannotCreateFileMessage(path, error));
    return false;
}

bool FormOpener::saveChanges()
{
    return !m_document.isModified() || save();
}

bool FormOpener::openForm(const QString &fileName)
{
    if (!saveChanges())
        return false;
    // The document takes the new path only once it holds the new form, so a
    // file that cannot be read never gets the shown form written into it.
    if (!loadForm(m_explorer.formsFolder() + fileName))
        return false;
    m_properties.prepareForFormOpen();
    if (m_pressOnForm)
        m_pressOnForm();
    return true;
}

void FormOpener::formFileRenamed(const QString &oldPath, const QString &newPath)
{
    if (m_document.filePath() == oldPath)
        m_document.setFilePath(newPath);
}

void FormOpener::formFileDeleted(const QString &path)
{
    // Nothing may be written into the deleted file; the designer keeps showing the form.
    if (m_document.filePath() == path)
        m_document.setFilePath(QString());
}
