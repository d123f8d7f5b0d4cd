#include "project/FormOpener.h"

#include "designer/document/FormDocument.h"
#include "project/FileErrors.h"
#include "project/ProjectLog.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "widgets/Dialogs.h"

#include <QFileInfo>

namespace {

// How long the watcher waits after a notice before it looks at the file, so
// that a file written in several steps is looked at once, when written.
constexpr int CheckDelayMs = 200;

} // namespace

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
    // A new path (another form, a renamed file) is read as it is now.
    QObject::connect(&m_document, &FormDocument::filePathChanged, &m_fileWatcher,
                     [this] { rememberFileOnDisk(); });
    m_checkSoon.setSingleShot(true);
    m_checkSoon.setInterval(CheckDelayMs);
    QObject::connect(&m_checkSoon, &QTimer::timeout, &m_fileWatcher, [this] { checkFileOnDisk(); });
    QObject::connect(&m_fileWatcher, &QFileSystemWatcher::fileChanged, &m_checkSoon,
                     qOverload<>(&QTimer::start));
}

FormOpener::~FormOpener()
{
    for (const QMetaObject::Connection &connection : m_explorerConnections)
        QObject::disconnect(connection);
}

bool FormOpener::loadForm(const QString &path)
{
    const bool samePath = path == m_document.filePath();
    QString error;
    if (!m_document.load(path, error)) {
        m_dialogs.error(m_parent, tr("Error"), cannotOpenFileMessage(path, error));
        return false;
    }
    m_properties.uncheckListenerBox();
    // A new path is taken in when the document announces it; the same path
    // read again is taken in here.
    if (samePath)
        rememberFileOnDisk();
    return true;
}

void FormOpener::closeForm()
{
    m_document.clear();
    // The sheet follows the emptied form; it is cleared after, as no form is open.
    m_properties.clearSheet();
    showOpenFormInExplorer();
}

bool FormOpener::save()
{
    if (m_document.filePath().isEmpty())
        return true;
    checkFileOnDisk();
    return writeFile();
}

bool FormOpener::writeFile()
{
    const QString path = m_document.filePath();
    if (path.isEmpty())
        return true;
    QString error;
    if (!m_document.save(error)) {
        m_dialogs.error(m_parent, tr("Error"), cannotCreateFileMessage(path, error));
        return false;
    }
    rememberFileOnDisk();
    return true;
}

bool FormOpener::saveChanges()
{
    m_document.requestPendingInput();
    return !m_document.isModified() || save();
}

bool FormOpener::openForm(const QString &fileName)
{
    // The document takes the new path only once it holds the new form, so a
    // file that cannot be read never gets the shown form written into it.
    const bool opened = saveChanges() && loadForm(m_explorer.formsFolder() + fileName);
    qCInfo(projectLog) << (opened ? "opened form" : "did not open form") << fileName;
    if (opened) {
        m_properties.prepareForFormOpen();
        if (m_pressOnForm)
            m_pressOnForm();
    }
    showOpenFormInExplorer();
    return opened;
}

bool FormOpener::reload()
{
    if (!loadForm(m_document.filePath()))
        return false;
    m_properties.prepareForFormOpen();
    if (m_pressOnForm)
        m_pressOnForm();
    return true;
}

void FormOpener::checkFileOnDisk()
{
    const QString path = m_document.filePath();
    if (m_checking || path.isEmpty())
        return;
    m_checking = true;
    watchOpenFile();
    const FileFingerprint now = FileFingerprint::of(path);
    const QString name = QFileInfo(path).fileName();
    if (now == m_onDisk) {
        // Nothing new: the notice was about the program's own write.
    } else if (!now.exists) {
        if (m_dialogs.question(m_parent, tr("File deleted"),
                               tr("The file %1 has been deleted by another program. Do you want to "
                                  "save the form again? If not, it is closed.")
                                   .arg(name),
                               Dialogs::DefaultAnswer::Yes)) {
            if (writeFile() && !m_explorer.formNames().contains(name))
                m_explorer.addForm(name);
        } else {
            closeForm();
        }
    } else {
        m_document.requestPendingInput();
        if (!m_document.isModified() ||
            m_dialogs.question(m_parent, tr("File changed"),
                               tr("The file %1 has been changed by another program. Do you want "
                                  "to reload it and lose your changes? If not, your version is "
                                  "kept and saving writes over the other one.")
                                   .arg(name),
                               Dialogs::DefaultAnswer::No)) {
            reload();
        } else {
            m_onDisk = now;
        }
    }
    showOpenFormInExplorer();
    m_checking = false;
}

void FormOpener::rememberFileOnDisk()
{
    const QString &path = m_document.filePath();
    m_onDisk = path.isEmpty() ? FileFingerprint() : FileFingerprint::of(path);
    watchOpenFile();
}

void FormOpener::watchOpenFile()
{
    // A file replaced by a rename loses its watch: it is watched anew each time.
    const QStringList watched = m_fileWatcher.files();
    if (!watched.isEmpty())
        m_fileWatcher.removePaths(watched);
    const QString &path = m_document.filePath();
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_fileWatcher.addPath(path);
}

void FormOpener::showOpenFormInExplorer()
{
    const QString &path = m_document.filePath();
    m_explorer.showOpenForm(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void FormOpener::formFileRenamed(const QString &oldPath, const QString &newPath)
{
    if (m_document.filePath() == oldPath)
        m_document.setFilePath(newPath);
}

void FormOpener::formFileDeleted(const QString &path)
{
    // Nothing may be written into the deleted file, and nothing shown stays editable.
    if (m_document.filePath() == path)
        closeForm();
}
