/*
 * Turns change signals from the watched folders into added and removed explorer nodes. A signal
 * leads to a full comparison of the shown names with the files on disk, so it does not matter
 * which change raised it. The folders to watch are read back from the explorer, so the explorer
 * has to point at the project's folders before watch() is called.
 */
#include "project/ProjectWatcher.h"

#include "project/ProjectFolders.h"
#include "toolwindows/ProjectExplorer.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Adds nodes for new files and removes those whose files are gone; nodes of
// files still there stay where they are.
void synchroniseNodes(const QStringList &shown, const QStringList &onDisk,
                      const std::function<void(const QString &)> &add,
                      const std::function<void(const QString &)> &remove)
{
    // With a and b shown and b and c on disk, a is removed and c added, so a renamed file counts
    // as one removal and one addition. Additions walk the list, not the set, to keep the order of
    // the listing.
    const QSet<QString> shownSet(shown.begin(), shown.end());
    const QSet<QString> diskSet(onDisk.begin(), onDisk.end());
    for (const QString &name : shownSet) {
        if (!diskSet.contains(name))
            remove(name);
    }
    for (const QString &name : onDisk) {
        if (!shownSet.contains(name))
            add(name);
    }
}

} // namespace

ProjectWatcher::ProjectWatcher(ProjectExplorer &explorer, QObject *parent)
    : QObject(parent), m_explorer(explorer)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ProjectWatcher::synchronise);
}

void ProjectWatcher::watch(const QString &projectFolder)
{
    m_projectFolder = projectFolder;
    watchFolders();
}

void ProjectWatcher::watchFolders()
{
    QStringList folders;
    if (!m_projectFolder.isEmpty()) {
        folders.append(m_projectFolder);
        for (const QString &folder : {m_explorer.formsFolder(), m_explorer.imagesFolder()}) {
            // A folder that does not exist cannot be watched; a later synchronise() tries it
            // again.
            if (QFileInfo(folder).isDir())
                folders.append(folder);
        }
    }
    // Unchanged folders keep their watches: a change made while a folder is
    // unwatched would go unnoticed.
    const QStringList watched = m_watcher.directories();
    // Compared as sets, because the order of the two lists has no meaning here.
    if (QSet<QString>(watched.begin(), watched.end()) == QSet<QString>(folders.begin(), folders.end()))
        return;
    // Qt warns when it is given an empty list, hence the checks around both calls.
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (!folders.isEmpty())
        m_watcher.addPaths(folders);
}

void ProjectWatcher::synchronise()
{
    if (m_projectFolder.isEmpty())
        return;
    // The forms or images folder may have been created, renamed or removed.
    const QString formsFolder = ProjectFolders::formsFolder(m_projectFolder);
    const QString imagesFolder = ProjectFolders::imagesFolder(m_projectFolder);
    if (formsFolder != m_explorer.formsFolder() || imagesFolder != m_explorer.imagesFolder())
        m_explorer.setFolders(formsFolder, imagesFolder);
    // Comes after setFolders(), whose folders it reads, and before the listings, so that a file
    // arriving in between raises a new signal instead of being missed.
    watchFolders();
    synchroniseNodes(
        m_explorer.formNames(), ProjectFolders::formFiles(formsFolder),
        [this](const QString &name) { m_explorer.addForm(name); },
        [this](const QString &name) { m_explorer.removeForm(name); });
    synchroniseNodes(
        m_explorer.imageNames(), ProjectFolders::pictureFiles(imagesFolder),
        [this](const QString &name) { m_explorer.addPicture(name); },
        [this](const QString &name) { m_explorer.removePicture(name); });
}
