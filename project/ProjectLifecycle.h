#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class Dialogs;
class FormDocument;
class FormOpener;
class ProjectWatcher;
class QWidget;
class RecentProjects;
class ProjectExplorer;
struct ProjectState;

// Creating, opening and closing projects: the project state, the explorer's
// tree, the designer and the main window's state and caption follow.
class ProjectLifecycle {
    Q_DECLARE_TR_FUNCTIONS(ProjectLifecycle)

public:
    enum Status { NoProject = 1, ProjectOpen = 2 };

    // What the lifecycle asks of the main window.
    struct MainWindow {
        std::function<void(int status)> setStatus;
        std::function<void(const QString &caption)> setCaption;
        QString baseCaption;
    };

    // The windows and objects a project's life reaches.
    struct Parts {
        FormDocument &document;
        ProjectExplorer &explorer;
        FormOpener &forms;
        RecentProjects &recent;
        ProjectWatcher &watcher;
    };

    ProjectLifecycle(Parts parts, ProjectState &state, Dialogs &dialogs, QWidget *parent,
                     MainWindow mainWindow);

    // The checks of "Create Project" that come before anything changes: a usable
    // location (a full path) and project name, and the open form saved. False, with the
    // reason shown, when the project cannot be created.
    bool prepareCreate(const QString &name, const QString &location);
    // Creates the project in the folder `location` after prepareCreate agreed.
    void createProject(const QString &name, const QString &location);
    // Opens the project file at `path` in place of the open project, with the
    // form last open in it (else its first form); false,
    // with the open project left open, when it does not exist, is no project
    // file or the open form's edits cannot be saved.
    bool loadProject(const QString &path);
    // The "Open project" command: a file dialog, then loadProject and the recent list.
    void openProject();
    // A click on a recent-projects entry.
    void openRecent(const QString &path);
    // A path given when the program starts: a project file, a project folder
    // (the project file in it; a choice in the open dialog when it holds
    // several), or a form file in a project's forms folder, which opens the
    // project and the form. False, with the reason shown, when nothing opened.
    bool openGivenPath(const QString &path);
    // The "Close project" command, after its question; the open form's edits
    // are saved first, and a form that cannot be saved keeps the project open.
    void closeProject();

private:
    // The project file in `folder`; empty, with the reason shown, when there
    // is none or the user chose none of several.
    QString projectFileIn(const QString &folder);
    // Points the explorer at the project's folders and fills it from them; `announceForms` reports
    // every form file after the first as added to the project.
    void fillTree(const QString &projectFolder, bool announceForms);
    // Names the files the tree leaves out as the program cannot open them.
    void reportUndecodableFiles(const ProjectExplorer &explorer);

    Parts m_parts;
    ProjectState &m_state;
    Dialogs &m_dialogs;
    QWidget *m_parent;
    MainWindow m_mainWindow;
};
