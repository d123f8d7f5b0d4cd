/*
 * Creates, opens and closes projects, moving the document, explorer, folder watcher, main window
 * and shared ProjectState from one project to the next. The dialog, the recent list and a given
 * path all end in loadProject, which checks the project file before it changes anything. Creation
 * takes two calls: prepareCreate checks the input and saves the open form, then createProject
 * replaces the open project. Closing a form drops its edits, so saveChanges has to succeed before
 * any of these paths reaches closeForm.
 */
#include "project/ProjectLifecycle.h"

#include "designer/document/FormDocument.h"
#include "designer/model/FormFile.h"
#include "designer/model/PlainFileName.h"
#include "project/FileErrors.h"
#include "project/FormOpener.h"
#include "project/LastOpenForm.h"
#include "project/NewForm.h"
#include "project/ProjectFile.h"
#include "project/ProjectFolders.h"
#include "project/ProjectLog.h"
#include "project/ProjectState.h"
#include "project/ProjectWatcher.h"
#include "project/RecentProjects.h"
#include "toolwindows/ProjectExplorer.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTreeWidget>

namespace {

// A file dialog asked to start in a folder that does not exist starts elsewhere
// with that folder's name typed in as the file name, so the dialog gets the
// first folder of these that exists: the last project's, the documents folder
// (missing on some machines), the home folder.
QString openProjectStartFolder(const QString &lastProjectFolder)
{
    // With no last project the first entry is empty and is skipped; the documents folder is taken
    // if it exists.
    for (const QString &folder :
         {lastProjectFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

ProjectLifecycle::ProjectLifecycle(Parts parts, ProjectState &state, Dialogs &dialogs, QWidget *parent,
                                   MainWindow mainWindow)
    : m_parts(parts), m_state(state), m_dialogs(dialogs), m_parent(parent),
      m_mainWindow(std::move(mainWindow))
{
}

// The checks come before the save, so refused input leaves the open form's file unwritten. Nothing
// is closed or created yet.
bool ProjectLifecycle::prepareCreate(const QString &name, const QString &location)
{
    // "/" and "C:\" are too short, while "/tmp" with its four characters passes. An empty location
    // is caught here as well.
    if (location.size() < 4) {
        m_dialogs.information(m_parent, tr("Information"), tr("Choose a valid project path."));
        return false;
    }
    // A relative path would depend on the folder the program happened to start in.
    if (QDir::isRelativePath(location)) {
        m_dialogs.information(m_parent, tr("Information"),
                              tr("The location \"%1\" is not a full path. Choose a folder, or type "
                                 "its full path.")
                                  .arg(location));
        return false;
    }
    // The project's name goes into no form file line, so it may hold a "#".
    if (const QString problem = fileNameProblem(name); !problem.isEmpty()) {
        m_dialogs.information(m_parent, tr("Information"), problem);
        return false;
    }
    // The form that was open keeps its edits, as when another form is opened.
    return m_parts.forms.saveChanges();
}

// Needs a successful prepareCreate with the same values. The open form is closed at the start, so
// a failure further down ends with the status NoProject and does not bring the former project
// back.
void ProjectLifecycle::createProject(const QString &name, const QString &location)
{
    // The location is the project folder itself; the name adds no subfolder. "Shop" in "/work/app"
    // gives "/work/app/Shop.qvp" and "/work/app/forms/Form1.form".
    const QString projectFolder = withTrailingSeparator(location);
    m_mainWindow.setCaption(m_mainWindow.baseCaption);
    m_parts.forms.closeForm();
    // The watcher has no folder while the new files are written; it gets the project folder once
    // the project file is there.
    m_parts.watcher.watch(QString());
    m_parts.explorer.createBaseTree();

    const QString formsFolder = ProjectFolders::formsFolder(projectFolder);
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // an existing mobile project can be used.
    if (!QDir().mkpath(formsFolder)) {
        m_dialogs.error(
            m_parent, tr("Error"),
            tr("The folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(formsFolder)));
        m_mainWindow.setStatus(NoProject);
        return;
    }
    const QString firstForm = formsFolder + QStringLiteral("Form1") + FormFile::Extension;
    // Only Failed stops the creation. When the user keeps an existing Form1, that file becomes a
    // form of the new project.
    if (NewForm::addNewForm(m_dialogs, m_parent, firstForm) == NewForm::Result::Failed) {
        m_mainWindow.setStatus(NoProject);
        return;
    }
    // fillTree names the root of the tree from this, so it is set first.
    m_state.name = name;
    fillTree(projectFolder, true);

    m_state.folder = projectFolder;
    // LastOpenForm files an opened form under the document's project path, so the path must be in
    // place before selectFirst below.
    m_parts.document.setProjectPath(projectFolder);
    const QString projectFile = projectFolder + name + ProjectFile::Extension;
    QString error;
    if (!ProjectFile::write(projectFile, {name, ProjectFile::NewProjectLanguage}, error)) {
        m_dialogs.error(m_parent, tr("Error"), cannotCreateFileMessage(projectFile, error));
        m_parts.explorer.createBaseTree();
        m_mainWindow.setStatus(NoProject);
        return;
    }
    m_parts.watcher.watch(projectFolder);
    m_mainWindow.setStatus(ProjectOpen);
    m_parts.explorer.selectFirst();
    m_parts.recent.storeQStart(projectFile);
    qCInfo(projectLog) << "created project" << projectFile;
}

// Leaves storing the path in the recent projects to its callers: openProject and openGivenPath do
// so after a success, openRecent does not.
bool ProjectLifecycle::loadProject(const QString &requestedPath)
{
    // Menu captions mark access keys with "&", so a path that went through one
    // may carry stray ampersands; a path that really holds one opens as it is.
    const QString path =
        QFileInfo(requestedPath).isFile() ? requestedPath : QString(requestedPath).remove(QLatin1Char('&'));
    // The path is tested again because the one without ampersands may be missing too: if
    // "/work/R&D.qvp" is no file, "/work/RD.qvp" is tried.
    if (!QFileInfo(path).isFile()) {
        m_dialogs.information(m_parent, tr("Error"), tr("The file does not exist."));
        return false;
    }
    // Read into a local value, so a file that is refused leaves m_state untouched.
    ProjectFile::Content content;
    QString error;
    if (!ProjectFile::read(path, content, error)) {
        m_dialogs.error(m_parent, tr("Error"), cannotOpenFileMessage(path, error));
        return false;
    }
    // Up to here nothing has changed: the project that was open stays open.
    // Its form keeps its edits, as when another form is opened.
    if (!m_parts.forms.saveChanges())
        return false;
    const QString projectFolder = withTrailingSeparator(QFileInfo(path).absolutePath());
    qCInfo(projectLog) << "opening project" << path;
    m_parts.forms.closeForm();
    // The state and the document's path change before the tree is filled and a form selected, as
    // fillTree reads the name and LastOpenForm the path.
    m_state.folder = projectFolder;
    m_parts.document.setProjectPath(projectFolder);
    m_state.name = content.name;
    m_state.language = content.language;
    m_mainWindow.setCaption(m_mainWindow.baseCaption + QStringLiteral(" - ") + content.name);
    fillTree(projectFolder, false);
    m_parts.watcher.watch(projectFolder);
    m_mainWindow.setStatus(ProjectOpen);
    // The remembered name is empty when no form was stored, and the form may have been deleted
    // since; the first form is then selected.
    if (!m_parts.explorer.selectForm(LastOpenForm::of(projectFolder)))
        m_parts.explorer.selectFirst();
    m_parts.recent.readQStart();
    return true;
}

void ProjectLifecycle::openProject()
{
    // The dialog starts in the last project's folder, never in the working directory.
    const QString path = m_dialogs.openFile(
        m_parent, tr("Open project"), openProjectStartFolder(m_state.folder), tr("Telvanic project (*.qvp)"));
    // A cancelled dialog gives an empty path and changes nothing.
    if (!path.isEmpty() && loadProject(path))
        m_parts.recent.storeQStart(path);
}

void ProjectLifecycle::openRecent(const QString &path)
{
    // The result can be dropped because loadProject tells the user itself what went wrong.
    loadProject(path);
}

// Takes a project folder, a form file or a project file and works out the project file to load.
// False means the project, or the form asked for, was not opened.
bool ProjectLifecycle::openGivenPath(const QString &path)
{
    qCInfo(projectLog) << "opening the given path" << path;
    const QFileInfo given(path);
    if (!given.exists()) {
        m_dialogs.error(m_parent, tr("Error"),
                        tr("\"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QString projectFile;
    QString formToOpen;
    // The suffix of a file name comes without its dot, so the form test below drops the dot of the
    // extension as well.
    if (given.isDir()) {
        projectFile = projectFileIn(given.absoluteFilePath());
    } else if (given.suffix().compare(FormFile::Extension.mid(1), Qt::CaseInsensitive) == 0) {
        // A form lies in the forms folder of its project.
        QDir projectFolder = given.absoluteDir();
        // "/work/app/forms/Login.form" leads up to "/work/app", whose forms folder must be the one
        // the form lies in. Canonical paths are compared, so a folder reached through a link still
        // matches.
        projectFolder.cdUp();
        const bool inFormsFolder =
            QFileInfo(ProjectFolders::formsFolder(projectFolder.path())).canonicalFilePath() ==
            given.absoluteDir().canonicalPath();
        if (!inFormsFolder) {
            m_dialogs.error(m_parent, tr("Error"),
                            tr("The form \"%1\" is not in the forms folder of a project.")
                                .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        projectFile = projectFileIn(projectFolder.path());
        formToOpen = given.fileName();
    } else {
        // Any other file is taken for a project file; loadProject refuses it if the marker line is
        // missing.
        projectFile = given.absoluteFilePath();
    }
    // An empty path means projectFileIn has reported an error or the user cancelled its dialog, so
    // there is nothing to add here.
    if (projectFile.isEmpty() || !loadProject(projectFile))
        return false;
    m_parts.recent.storeQStart(projectFile);
    // loadProject has already selected the last open or first form; the form asked for then
    // replaces it.
    return formToOpen.isEmpty() || m_parts.forms.openForm(formToOpen);
}

// A single project file is taken without asking, and several are left to the user's choice. An
// empty result means none was found or chosen.
QString ProjectLifecycle::projectFileIn(const QString &folder)
{
    const QStringList projects = ProjectFolders::projectFiles(folder);
    if (projects.size() == 1)
        return QDir(folder).filePath(projects.first());
    if (projects.isEmpty()) {
        m_dialogs.error(
            m_parent, tr("Error"),
            tr("The folder \"%1\" holds no project file (*.qvp).").arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    return m_dialogs.openFile(m_parent, tr("Open project"), folder, tr("Telvanic project (*.qvp)"));
}

void ProjectLifecycle::closeProject()
{
    // Comes before the question and the save, since saveChanges writes only what the document
    // holds by then.
    m_parts.document.requestPendingInput();
    const QString question = m_parts.document.filePath().isEmpty()
                                 ? tr("Do you want to close the project?")
                                 : tr("Do you want to close the project? The current form will be "
                                      "saved first.");
    // The open form is left as when quitting or opening another form: saved,
    // and a form that cannot be saved keeps the project open with its edits.
    if (!m_dialogs.question(m_parent, tr("Close project"), question, Dialogs::DefaultAnswer::Yes) ||
        !m_parts.forms.saveChanges())
        return;
    qCInfo(projectLog) << "closing project" << m_state.folder;
    m_mainWindow.setCaption(m_mainWindow.baseCaption);
    // m_state.folder is not cleared here, so openProject can start its dialog in the project just
    // closed.
    m_parts.document.setProjectPath(QString());
    m_parts.forms.closeForm();
    m_parts.watcher.watch(QString());
    m_parts.explorer.createBaseTree();
    m_mainWindow.setStatus(NoProject);
}

// Rebuilds the whole tree from the files on disk. With `announceForms`, forms after the first are
// reported one by one, so a folder holding a single form gives no message.
void ProjectLifecycle::fillTree(const QString &projectFolder, bool announceForms)
{
    ProjectExplorer &explorer = m_parts.explorer;
    // Comes first because the listings below, and the report at the end, read both folders back
    // from the explorer.
    explorer.setFolders(ProjectFolders::formsFolder(projectFolder),
                        ProjectFolders::imagesFolder(projectFolder));
    explorer.createBaseTree(m_state.name);
    QTreeWidget *tree = explorer.tree();
    // Painting is off while the nodes are added, so a large project does not redraw the tree for
    // each one; it must be turned on again below.
    tree->setUpdatesEnabled(false);
    for (const QString &picture : ProjectFolders::pictureFiles(explorer.imagesFolder()))
        explorer.addPicture(picture);
    const QStringList forms = ProjectFolders::formFiles(explorer.formsFolder());
    for (qsizetype i = 0; i < forms.size(); ++i) {
        explorer.addForm(forms.at(i));
        if (announceForms && i > 0) {
            m_dialogs.information(m_parent, tr("Information"),
                                  tr("The file %1 has been added to the project.").arg(forms.at(i)));
        }
    }
    tree->setUpdatesEnabled(true);
    tree->expandAll();
    reportUndecodableFiles(explorer);
}

void ProjectLifecycle::reportUndecodableFiles(const ProjectExplorer &explorer)
{
    // Both folders are gathered into one list, so the user gets a single message however many
    // files are affected.
    const QStringList names =
        ProjectFolders::undecodableFiles(explorer.formsFolder(), explorer.imagesFolder());
    if (names.isEmpty())
        return;
    m_dialogs.information(m_parent, tr("Information"),
                          tr("These files are not shown in the project, as their names are not "
                             "valid UTF-8 (they were probably named on Windows) and cannot be "
                             "opened here. Rename them to use them:\n\n%1")
                              .arg(names.join(QLatin1Char('\n'))));
}
