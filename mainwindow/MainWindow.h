#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class Dialogs;
class FormOpener;
class ProjectLifecycle;
class RecentProjects;
class NewProjectDialog;
class NewFormDialog;
class FormDocument;
class FormEditing;
class GenerateAllForms;
class GradientHeader;
class HelpWindow;
class QAction;
class QMenu;
class AboutBox;
class ScriptingWindow;
class PropertiesWindow;
class ControlsPalette;
class ProjectExplorer;
class ProblemsWindow;
class DesignerCanvas;
class PhoneFrame;
class DesignerViews;
class ToolWindow;

// The main window: menus, tool bar, the phone with the designer on its screen,
// and the docked tool windows.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    enum Status { NoProject = 1, ProjectOpen = 2 };

    explicit MainWindow(Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString baseCaption();

    DesignerCanvas *designer() const { return m_designer; }
    PropertiesWindow *propertiesWindow() const { return m_propertiesWindow; }
    ControlsPalette *paletteWindow() const { return m_paletteWindow; }
    ProjectExplorer *explorerWindow() const { return m_explorerWindow; }
    ProblemsWindow *problemsWindow() const { return m_problemsWindow; }
    GradientHeader *header() const { return m_header; }
    DesignerViews &views() const { return *m_views; }
    // The open form; opening another form replaces its content and history.
    FormDocument &document() const { return *m_document; }
    NewProjectDialog *newProjectDialog() const { return m_newProjectDialog; }
    NewFormDialog *newFormDialog() const { return m_newFormDialog; }
    ProjectLifecycle &lifecycle() const { return *m_lifecycle; }
    FormOpener &forms() const { return *m_forms; }

    // Enables the commands for a state (NoProject or ProjectOpen); any other
    // value changes nothing. The form's commands also need a form open.
    void setStatus(int state);
    void dockToolWindows();
    // The windows the program block creates after the main window.
    void setScriptingWindow(ScriptingWindow *window);
    void setAboutBox(AboutBox *about);

    // A press on the preview: inserts or selects by the palette's tool and
    // brings the properties window up to date. Only x and y count.
    void pressOnPreview(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    // Closing for good saves where the windows stand.
    void closeEvent(QCloseEvent *event) override;
    // Shows the help page a window of the program asks for with its F1.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addAction(const char *objectName, const QString &text,
                       const QList<QKeySequence> &shortcuts = QList<QKeySequence>(),
                       const char *icon = nullptr);
    void createActions();
    void createMenus();
    void createToolBar();
    void createCentralArea();
    void createToolWindows();
    void createProjectParts();
    // Enables what edits the form: a project and a form in it are open.
    void updateFormCommands();
    // The window's caption, with the mark of unsaved edits.
    void setCaption(const QString &caption);
    // The open form's file name in the header; unsaved edits marked there and in the caption.
    void showFormState();
    void connectWindowsEntry(QAction *entry, ToolWindow *window, Qt::DockWidgetArea area);
    // Without saved window places: the whole phone shows, as far as the screen allows.
    void placeForFirstStart();
    // Ticks the "Windows" entries of the tool windows that show.
    void tickShownToolWindows();
    void showHelp();
    void showHelpPage(const QString &page);
    void searchForUpdates();
    void showAbout();
    void showScriptingWindow();

    Dialogs &m_dialogs;
    DesignerCanvas *m_designer = nullptr;
    PhoneFrame *m_phone = nullptr;
    DesignerViews *m_views = nullptr;
    GradientHeader *m_header = nullptr;
    PropertiesWindow *m_propertiesWindow = nullptr;
    ControlsPalette *m_paletteWindow = nullptr;
    ProjectExplorer *m_explorerWindow = nullptr;
    ProblemsWindow *m_problemsWindow = nullptr;
    HelpWindow *m_helpWindow = nullptr;
    QPointer<ScriptingWindow> m_scriptingWindow; // owned by the program block
    bool m_scriptingWindowPlaced = false;        // first shown centred over this window
    bool m_projectOpen = false;
    AboutBox *m_aboutBox = nullptr;
    FormDocument *m_document = nullptr;
    NewProjectDialog *m_newProjectDialog = nullptr;
    NewFormDialog *m_newFormDialog = nullptr;
    std::unique_ptr<RecentProjects> m_recent;
    std::unique_ptr<FormOpener> m_forms;
    std::unique_ptr<ProjectLifecycle> m_lifecycle;
    std::unique_ptr<FormEditing> m_editing;
    std::unique_ptr<GenerateAllForms> m_generation;

    QAction *m_newProject = nullptr;
    QAction *m_newForm = nullptr;
    QAction *m_openProject = nullptr;
    QAction *m_save = nullptr;
    QAction *m_closeProject = nullptr;
    QAction *m_generateAll = nullptr;
    QList<QAction *> m_recentProjects;
    QAction *m_exit = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_scripting = nullptr;
    QAction *m_windowsProperties = nullptr;
    QAction *m_windowsControls = nullptr;
    QAction *m_windowsExplorer = nullptr;
    QAction *m_windowsProblems = nullptr;
    QAction *m_help = nullptr;
    QAction *m_updates = nullptr;
    QAction *m_about = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_createMenu = nullptr;
};
