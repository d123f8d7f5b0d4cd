#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class ProjectExplorer;

// Keeps the explorer's form and image nodes in step with the project's folders
// while a project is open, so files added, removed or renamed by other programs
// appear without reopening the project. It never opens or closes a form.
class ProjectWatcher : public QObject {
    Q_OBJECT

public:
    explicit ProjectWatcher(ProjectExplorer &explorer, QObject *parent = nullptr);

    // Starts watching the folders of that project, or stops with an empty text.
    void watch(const QString &projectFolder);
    // Brings the nodes in line with the folders now.
    void synchronise();

private:
    void watchFolders();

    ProjectExplorer &m_explorer;
    QFileSystemWatcher m_watcher;
    QString m_projectFolder;
};
