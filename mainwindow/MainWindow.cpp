/*
 * Builds the program's main window and ties its parts together around one FormDocument, which the
 * designer, the phone view, the tool windows and the editing commands share. Project state from
 * setStatus() and the document's file path meet in updateFormCommands(), which decides whether the
 * form can be edited, while showFormState() keeps header and title in step with the file and its
 * unsaved edits. The scripting window and the about box are handed in after construction, and
 * commands that need them do nothing until then. Requests for help end in showHelpPage(),
 * whichever window they come from.
 */
#include "mainwindow/MainWindow.h"

#include "designer/DesignerCanvas.h"
#include "designer/PhoneCanvas.h"
#include "designer/document/FormDocument.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/DesignerViews.h"
#include "mainwindow/FormEditing.h"
#include "mainwindow/GenerateAllForms.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/PhoneFrame.h"
#include "mainwindow/WindowLayout.h"
#include "project/FormOpener.h"
#include "project/LastOpenForm.h"
#include "project/NewFormDialog.h"
#include "project/NewProjectDialog.h"
#include "project/ProjectLifecycle.h"
#include "project/ProjectState.h"
#include "project/ProjectWatcher.h"
#include "project/RecentProjects.h"
#include "scriptwindow/ScriptingWindow.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/ProblemsWindow.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "toolwindows/PropertySheet.h"
#include "widgets/ContentColours.h"
#include "widgets/Dialogs.h"
#include "widgets/GradientHeader.h"
#include "widgets/HelpRequest.h"
#include "widgets/StandardShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#ifndef LUMORA_UPDATE_URL
#error "LUMORA_UPDATE_URL is a build setting"
#endif

namespace {

// The main window's help page: the contents.
const QString HelpPage = QStringLiteral("index.html");

// Keeps a tool button from showing a tooltip: two of the buttons have no hint.
class NoToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the event, so the tool button never sees the tooltip request; other
    // events pass on untouched.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

// The steps run in order of need. The document comes first, as the canvases and the undo commands
// connect to it; the central area makes the views that createMenus() lists; the actions must exist
// before menus, tool bar and tool windows use them; and the project parts take references to the
// tool windows. setStatus() comes near the end because it reaches into nearly all of these.
MainWindow::MainWindow(Dialogs &dialogs, QWidget *parent) : QMainWindow(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("mainWindow"));
    setCaption(baseCaption());
    // Its F1 is the help command's key; the message boxes over it open the page too.
    setHelpPage(this, HelpPage);

    m_document = new FormDocument(this);
    createCentralArea();
    createActions();
    createMenus();
    createToolBar();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_helpWindow = new HelpWindow(this);

    createToolWindows();
    createProjectParts();
    dockToolWindows();
    // The docks are already placed at this point, so a saved layout has windows to arrange.
    // Without one, the default docking stays and just the size and position of the main window are
    // worked out.
    if (WindowLayout::restoreMainWindow(*this))
        tickShownToolWindows();
    else
        placeForFirstStart();
    setStatus(NoProject);
    m_recent->readQStart();
}

MainWindow::~MainWindow() = default;

QString MainWindow::baseCaption()
{
    return QStringLiteral("Varnholt Lumora 1.0");
}

// Makes an action owned by the window but not yet placed anywhere. Its shortcuts start to work
// when a menu or bar takes it in. A null icon name leaves it without a picture.
QAction *MainWindow::addAction(const char *objectName, const QString &text,
                               const QList<QKeySequence> &shortcuts, const char *icon)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(shortcuts);
    if (icon)
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    return action;
}

void MainWindow::createActions()
{
    // Two sources of keys: keys() gives one fixed sequence, while standard() names a platform key
    // together with the usual one.
    const auto keys = [](const char *usual) {
        return QList<QKeySequence>{QKeySequence(QLatin1String(usual))};
    };
    const auto standard = [](QKeySequence::StandardKey key, const char *usual) {
        return standardShortcuts(key, QKeySequence(QLatin1String(usual)));
    };
    m_newProject =
        addAction("actNewProject", tr("&Create new project..."), keys("Ctrl+Alt+N"), "new-project");
    m_newProject->setToolTip(tr("New project..."));
    m_newForm =
        addAction("actNewForm", tr("&New form..."), standard(QKeySequence::New, "Ctrl+N"), "new-form");
    m_newForm->setToolTip(tr("New form"));
    m_openProject = addAction("actOpenProject", tr("&Open project"), standard(QKeySequence::Open, "Ctrl+O"),
                              "open-project");
    m_save = addAction("actSave", tr("&Save selected form"), standard(QKeySequence::Save, "Ctrl+S"), "save");
    m_save->setToolTip(tr("Save"));
    m_closeProject = addAction("actCloseProject", tr("C&lose project"));
    // The slots start hidden and without text; RecentProjects is given the list later. The
    // temporary Latin-1 name lives until the call ends, which is enough because addAction() copies
    // it into a QString.
    for (int i = 1; i <= 5; ++i) {
        QAction *recent = addAction(QStringLiteral("actRecent%1").arg(i).toLatin1().constData(), QString());
        recent->setVisible(false);
        m_recentProjects.append(recent);
    }
    m_exit = addAction("actExit", tr("E&xit"), standard(QKeySequence::Quit, "Ctrl+Q"));
    connect(m_exit, &QAction::triggered, this, &QWidget::close);

    m_undo = addAction("actUndo", tr("&Undo"), standard(QKeySequence::Undo, "Ctrl+Z"));
    // Ctrl+Shift+Z works beside Ctrl+Y everywhere, whatever the platform's own choice.
    QList<QKeySequence> redoKeys = standard(QKeySequence::Redo, "Ctrl+Y");
    // Put in second place, so the platform's own key stays first and is the one menus display. The
    // list must hold at least one key for this insert.
    if (!redoKeys.contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))))
        redoKeys.insert(1, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    m_redo = addAction("actRedo", tr("&Redo"), redoKeys);
    connect(m_undo, &QAction::triggered, m_document, &FormDocument::undo);
    connect(m_redo, &QAction::triggered, m_document, &FormDocument::redo);
    // Undo and redo are switched here, by the document's history, and not in updateFormCommands()
    // with the other editing commands.
    connect(m_document, &FormDocument::undoStateChanged, this, [this] {
        m_undo->setEnabled(m_document->canUndo());
        m_redo->setEnabled(m_document->canRedo());
        // The entries name the step they take, their tool tips too ("Undo Rename").
        const QString undo = m_document->undoText();
        const QString redo = m_document->redoText();
        m_undo->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
        m_redo->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    });

    m_cut = addAction("actCut", tr("Cu&t"), standard(QKeySequence::Cut, "Ctrl+X"), "cut");
    m_copy = addAction("actCopy", tr("&Copy"), standard(QKeySequence::Copy, "Ctrl+C"), "copy");
    m_paste = addAction("actPaste", tr("&Paste"), standard(QKeySequence::Paste, "Ctrl+V"), "paste");
    m_delete = addAction("actDelete", tr("&Delete"), standard(QKeySequence::Delete, "Del"), "delete");

    m_scripting = addAction("actScripting", tr("Open &scripting window..."), keys("F5"), "scripting");
    connect(m_scripting, &QAction::triggered, this, &MainWindow::showScriptingWindow);
    m_generateAll = addAction("actGenerateAll", tr("&Generate all forms..."));

    m_windowsProperties = addAction("actWindowsProperties", tr("&Properties"));
    m_windowsControls = addAction("actWindowsControls", tr("&GuiControls"));
    m_windowsExplorer = addAction("actWindowsExplorer", tr("Project &Explorer"));
    m_windowsProblems = addAction("actWindowsProblems", tr("P&roblems"));
    // Ticked from the start, since dockToolWindows() shows all four windows;
    // tickShownToolWindows() corrects the ticks after a saved layout is restored.
    for (QAction *entry : {m_windowsProperties, m_windowsControls, m_windowsExplorer, m_windowsProblems}) {
        entry->setCheckable(true);
        entry->setChecked(true);
    }

    m_help = addAction("actHelp", tr("&Using Varnholt Lumora"), standard(QKeySequence::HelpContents, "F1"),
                       "help");
    m_help->setIconVisibleInMenu(false);
    connect(m_help, &QAction::triggered, this, &MainWindow::showHelp);
    m_help->installEventFilter(this); // its key opens the page of the window part in use
    m_updates = addAction("actUpdates", tr("&Search for updates..."));
    connect(m_updates, &QAction::triggered, this, &MainWindow::searchForUpdates);
    m_about = addAction("actAbout", tr("&About"));
    connect(m_about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addActions({m_newProject, m_newForm});
    file->addSeparator();
    file->addActions({m_openProject, m_save, m_closeProject});
    file->addSeparator();
    file->addActions(m_recentProjects);
    file->addSeparator();
    file->addAction(m_exit);

    // Kept as a member because updateFormCommands() switches the whole menu off while no form is
    // open.
    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("menuEdit"));
    m_editMenu->addActions({m_undo, m_redo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_cut, m_copy, m_paste});
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_delete);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    // Relies on createCentralArea() having made the views before the menus are built.
    m_views->fillMenu(view);

    // Kept as a member so that setStatus() can disable the menu's own entry in the menu bar,
    // besides the commands inside it.
    m_createMenu = menuBar()->addMenu(tr("&Create"));
    m_createMenu->setObjectName(QStringLiteral("menuCreate"));
    m_createMenu->addAction(m_scripting);
    m_createMenu->addAction(m_generateAll);

    QMenu *windows = menuBar()->addMenu(tr("&Windows"));
    windows->setObjectName(QStringLiteral("menuWindows"));
    windows->addActions({m_windowsProperties, m_windowsControls, m_windowsExplorer, m_windowsProblems});

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(m_help);
    help->addSeparator();
    help->addAction(m_updates);
    help->addSeparator();
    help->addAction(m_about);
}

void MainWindow::createToolBar()
{
    QToolBar *bar = addToolBar(tr("Tools"));
    // Qt finds bars and docks by object name when it restores a saved window state, so changing
    // this name would lose the bar's saved place.
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->addActions({m_newProject, m_newForm});
    bar->addSeparator();
    bar->addActions({m_openProject, m_save});
    bar->addSeparator();
    bar->addActions({m_cut, m_copy, m_paste, m_delete});
    bar->addSeparator();
    bar->addAction(m_scripting);
    bar->addSeparator();
    bar->addAction(m_help);
    // One filter serves both buttons. The buttons exist only once the bar holds the actions, so
    // widgetForAction() must come after the addAction() calls above. The menu entries of the same
    // actions are not affected.
    auto *noToolTip = new NoToolTip(this);
    for (QAction *action : {m_scripting, m_help})
        bar->widgetForAction(action)->installEventFilter(noToolTip);
}

void MainWindow::createCentralArea()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("centralPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    useContentColours(panel);

    m_header = new GradientHeader;
    m_header->setObjectName(QStringLiteral("formHeader"));
    connect(m_document, &FormDocument::filePathChanged, this, &MainWindow::showFormState);
    connect(m_document, &FormDocument::modifiedChanged, this, &MainWindow::showFormState);
    // This slot uses the properties and problems windows, which are made later, so the document
    // must not change its path before createToolWindows() has run.
    connect(m_document, &FormDocument::filePathChanged, this, &MainWindow::updateFormCommands);

    // Below the header the phone, the designer on its screen.
    m_designer = new DesignerCanvas(*m_document);
    m_phone = new PhoneFrame(m_designer);
    // Told beside the form, not in a box: the preview paints on, and says it once.
    connect(m_designer, &DesignerCanvas::pictureNotShown, this,
            [this](const QString &reason) { statusBar()->showMessage(reason); });

    // The phone view beside it, one shown at a time.
    const DesignerViews::Actions views{addAction("actDesignView", tr("&Design view")),
                                       addAction("actPhoneView", tr("&Phone view")),
                                       addAction("actWholeForm", tr("&Whole form"))};
    // Gets the frame with the designer as one view and makes the phone canvas itself; pages() and
    // headerButtons() below place its parts in this panel.
    m_views = new DesignerViews(*m_document, m_phone, views, this);
    connect(m_views->phoneCanvas(), &PhoneCanvas::pictureNotShown, this,
            [this](const QString &reason) { statusBar()->showMessage(reason); });
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(0, 2, 4, 2);
    headerRow->addStretch();
    headerRow->addWidget(m_views->headerButtons());

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // The stretch factor gives the pages the height the header leaves.
    layout->addWidget(m_views->pages(), 1);
    setCentralWidget(panel);
}

void MainWindow::createToolWindows()
{
    m_propertiesWindow = new PropertiesWindow(*m_document, m_dialogs, this);
    m_paletteWindow = new ControlsPalette(this);
    m_explorerWindow = new ProjectExplorer(m_dialogs, this);
    PropertySheet *sheet = m_propertiesWindow->sheet();
    // Passed as functions, these are evaluated when the sheet calls them, so the image names are
    // the explorer's at that moment and the sheet needs no knowledge of the other windows.
    sheet->setPaletteReset([this] { m_paletteWindow->resetToPointer(); });
    sheet->setImageNames([this] { return m_explorerWindow->imageNames(); });
    m_problemsWindow = new ProblemsWindow(*m_document, *m_propertiesWindow, this);
    m_problemsWindow->setPictureNames([this] { return m_explorerWindow->imageNames(); });

    // Must exist before a command or a press can arrive: the lambdas below and pressOnPreview()
    // use it without a check.
    m_editing = std::make_unique<FormEditing>(*m_document, m_dialogs, *m_paletteWindow, this);
    connect(m_cut, &QAction::triggered, this, [this] { m_editing->cut(); });
    connect(m_copy, &QAction::triggered, this, [this] { m_editing->copy(); });
    connect(m_paste, &QAction::triggered, this, [this] { m_editing->paste(); });
    connect(m_delete, &QAction::triggered, this, [this] { m_editing->deleteSelected(); });
    m_designer->setMouseDownHandler([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                           int y) { pressOnPreview(m_designer, button, shift, x, y); });
    // The screen beside the designer is the screen beside every item.
    connect(m_phone, &PhoneFrame::screenPressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift) {
                // The point (0, -1) lies just above the top edge of the form, so it stands for a
                // press beside the items; the frame's signal carries no position of its own.
                pressOnPreview(m_designer, button, shift, 0, -1);
            });
    PhoneCanvas *phone = m_views->phoneCanvas();
    // The canvas is captured by value since the local pointer ends with this method, while the
    // handler is called long after.
    phone->setMouseDownHandler([this, phone](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                             int y) { pressOnPreview(phone, button, shift, x, y); });
    // The area given is where the window docks when its entry is ticked again. These match the
    // areas in dockToolWindows(), so a window returns to the side it started on.
    connectWindowsEntry(m_windowsProperties, m_propertiesWindow, Qt::LeftDockWidgetArea);
    connectWindowsEntry(m_windowsControls, m_paletteWindow, Qt::RightDockWidgetArea);
    connectWindowsEntry(m_windowsExplorer, m_explorerWindow, Qt::LeftDockWidgetArea);
    connectWindowsEntry(m_windowsProblems, m_problemsWindow, Qt::BottomDockWidgetArea);
}

void MainWindow::createProjectParts()
{
    // Takes the actions createActions() made, so that must have run before.
    m_recent = std::make_unique<RecentProjects>(m_recentProjects);
    // An opened form is selected as a press with the pointer selects it,
    // whatever tool the palette holds.
    m_forms = std::make_unique<FormOpener>(*m_document, *m_propertiesWindow, *m_explorerWindow, m_dialogs,
                                           this, [this] { m_document->selectAt(0, 0); });
    // Not kept in a variable: the main window, as its parent, owns it and deletes it.
    new LastOpenForm(*m_document, this);
    auto *watcher = new ProjectWatcher(*m_explorerWindow, this);
    // The lifecycle gets these callbacks and the plain caption, so it can change the state and
    // title of the window without calling MainWindow directly.
    ProjectLifecycle::MainWindow mainWindow;
    mainWindow.setStatus = [this](int state) { setStatus(state); };
    mainWindow.setCaption = [this](const QString &caption) { setCaption(caption); };
    mainWindow.baseCaption = baseCaption();
    // The parts are passed by dereferencing the pointers, so the opener, the recent list and the
    // watcher must all have been made above.
    m_lifecycle = std::make_unique<ProjectLifecycle>(
        ProjectLifecycle::Parts{*m_document, *m_explorerWindow, *m_forms, *m_recent, *watcher},
        projectState(), m_dialogs, this, std::move(mainWindow));
    m_newProjectDialog = new NewProjectDialog(*m_lifecycle, m_dialogs, this);
    m_newFormDialog = new NewFormDialog(*m_explorerWindow, m_dialogs, this);

    connect(m_newProject, &QAction::triggered, m_newProjectDialog, &NewProjectDialog::showCentred);
    connect(m_newForm, &QAction::triggered, m_newFormDialog, &NewFormDialog::execCentred);
    connect(m_openProject, &QAction::triggered, this, [this] { m_lifecycle->openProject(); });
    connect(m_save, &QAction::triggered, this, [this] { m_forms->save(); });
    connect(m_closeProject, &QAction::triggered, this, [this] { m_lifecycle->closeProject(); });
    // The generators are the scripting window's shipped ones.
    m_generation = std::make_unique<GenerateAllForms>(m_dialogs, *m_forms, this);
    connect(m_generateAll, &QAction::triggered, this, [this] {
        // The window is set only after construction, and the command does nothing without it. Both
        // folders are read at the time of the click, so a project opened later is the one used.
        if (m_scriptingWindow)
            m_generation->run(projectState().folder, m_scriptingWindow->scriptsFolder());
    });
    for (QAction *entry : std::as_const(m_recentProjects)) {
        // The path is read from the entry when it is chosen, so the connection stays right when
        // the entry is given another project.
        connect(entry, &QAction::triggered, this,
                [this, entry] { m_lifecycle->openRecent(RecentProjects::pathOf(entry)); });
    }
}

void MainWindow::connectWindowsEntry(QAction *entry, ToolWindow *window, Qt::DockWidgetArea area)
{
    // Connected to triggered, which setChecked() does not emit. The ticks set by
    // tickShownToolWindows() and by closedByUser below therefore don't show, hide or dock a window
    // again; with toggled they would.
    connect(entry, &QAction::triggered, this, [this, window, area](bool ticked) {
        if (!ticked) {
            window->hide();
            return;
        }
        addDockWidget(area, window, Qt::Vertical); // below the windows already there
        window->show();
    });
    // Closing a window by its own button bypasses the entry, so the tick is taken away here.
    connect(window, &ToolWindow::closedByUser, entry, [entry] { entry->setChecked(false); });
}

void MainWindow::dockToolWindows()
{
    addDockWidget(Qt::LeftDockWidgetArea, m_explorerWindow, Qt::Vertical);
    addDockWidget(Qt::LeftDockWidgetArea, m_propertiesWindow, Qt::Vertical);
    addDockWidget(Qt::RightDockWidgetArea, m_paletteWindow, Qt::Vertical);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsWindow);
    // The left column is wide enough for the commands' captions beside their
    // type and priority; the palette takes no more than its entries need, so
    // the phone keeps its room.
    resizeDocks({m_explorerWindow, m_paletteWindow}, {200, 120}, Qt::Horizontal);
    // A few problems show below the phone; the phone keeps the rest of the height.
    resizeDocks({m_problemsWindow}, {100}, Qt::Vertical);
    // The casts give the list one element type; the four different classes would not let the
    // compiler deduce it.
    for (ToolWindow *window :
         {static_cast<ToolWindow *>(m_explorerWindow), static_cast<ToolWindow *>(m_propertiesWindow),
          static_cast<ToolWindow *>(m_paletteWindow), static_cast<ToolWindow *>(m_problemsWindow)})
        window->show();
}

void MainWindow::tickShownToolWindows()
{
    // isHidden() and not isVisible(): this runs in the constructor, where the main window is not
    // on the screen yet and isVisible() would be false for every tool window.
    m_windowsProperties->setChecked(!m_propertiesWindow->isHidden());
    m_windowsControls->setChecked(!m_paletteWindow->isHidden());
    m_windowsExplorer->setChecked(!m_explorerWindow->isHidden());
    m_windowsProblems->setChecked(!m_problemsWindow->isHidden());
}

void MainWindow::placeForFirstStart()
{
    // Tall and wide enough for the whole phone, as far as the screen allows,
    // in its middle.
    resize(681, 578);
    const QScreen *screen = this->screen();
    // The frame the window system draws around the window fits on the screen too.
    create();
    // The native window exists only after create(), and windowHandle() would be null without it.
    const QMargins frame = windowHandle()->frameMargins();
    // With no screen known, the window's own size serves as the limit. Taking off the frame's
    // margins leaves the room for the content alone.
    const QRect available =
        (screen ? screen->availableGeometry() : QRect(QPoint(), size())).marginsRemoved(frame);
    // Laid out at that size, the panel of the phone says how much of it is cut off.
    layout()->activate();
    // How much the centre lacks in each direction, with a surplus counted as 0. If it wants 500 x
    // 700 and has 440 x 720, the result is 60 x 0, and the window grows from 681 x 578 to 741 x
    // 578.
    const QSize missing = (centralWidget()->sizeHint() - centralWidget()->size()).expandedTo(QSize(0, 0));
    // The limit of the screen is applied last, so it wins over both the wished size and the
    // minimum.
    resize((size() + missing).expandedTo(minimumSizeHint()).boundedTo(available.size()));
    // move() places the frame.
    move(available.center() - rect().center() - QPoint(frame.left(), frame.top()));
}

void MainWindow::setStatus(int state)
{
    // Any other value is ignored and the state stays as it was.
    if (state != NoProject && state != ProjectOpen)
        return;
    // Stored before updateFormCommands() below, which reads it, as pressOnPreview() does later.
    m_projectOpen = state == ProjectOpen;
    for (QAction *action : {m_newForm, m_scripting, m_generateAll, m_closeProject})
        action->setEnabled(m_projectOpen);
    m_createMenu->menuAction()->setEnabled(m_projectOpen);
    m_explorerWindow->setProjectOpen(m_projectOpen);
    updateFormCommands();
}

// Called both when the project state changes and when the document's path does, since either can
// make editing possible or impossible.
void MainWindow::updateFormCommands()
{
    // Without a file an edit could be saved nowhere.
    const bool formOpen = m_projectOpen && !m_document->filePath().isEmpty();
    for (QAction *action : {m_save, m_cut, m_copy, m_paste, m_delete})
        action->setEnabled(formOpen);
    // Switches off the way into the menu as well, not only the entries listed above.
    m_editMenu->menuAction()->setEnabled(formOpen);
    // closeEvent() asks isEditable() later to choose its question, so this flag also decides
    // whether saving is mentioned there.
    m_document->setEditable(formOpen);
    m_propertiesWindow->tabs()->setEnabled(formOpen);
    m_propertiesWindow->itemChooser()->setEnabled(formOpen);
    m_problemsWindow->refreshSoon();
}

// setWindowModified() in showFormState() marks the title only where the placeholder stands, so a
// new title should be set through here and not with setWindowTitle() directly.
void MainWindow::setCaption(const QString &caption)
{
    // The window system shows the placeholder as "*" while the form holds unsaved edits.
    setWindowTitle(caption + QStringLiteral("[*]"));
}

void MainWindow::showFormState()
{
    // The header names the open form's file, marked while it holds unsaved
    // edits, and is empty while no form is open.
    const QString &path = m_document->filePath();
    const bool modified = m_document->isModified();
    const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    // The name is checked as well, so that the header stays empty and shows no lone "*" when no
    // form is open. An unsaved "Main.x" appears as "Main.x *".
    m_header->setText(modified && !name.isEmpty() ? tr("%1 *", "an unsaved form's file name").arg(name)
                                                  : name);
    setWindowModified(modified);
}

// The window must not be null, as it is used at once. It is to be called after construction, since
// the clipboard actions it passes on are made there.
void MainWindow::setScriptingWindow(ScriptingWindow *window)
{
    m_scriptingWindow = window;
    m_scriptingWindow->setClipboardActions(m_copy, m_cut, m_paste);
    // Lets eventFilter() receive the help requests of this window, which is no child of the main
    // window.
    m_scriptingWindow->installEventFilter(this);
    WindowLayout::restoreScriptingWindow(*m_scriptingWindow);
}

void MainWindow::setAboutBox(AboutBox *about)
{
    m_aboutBox = about;
}

// Presses on the designer, on the phone view and on the screen around the designer all end here.
// Only the position counts; the source, button and modifiers are not used. Without an open project
// the user gets a message and the press goes no further.
void MainWindow::pressOnPreview(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (!m_projectOpen) {
        m_dialogs.information(this, tr("Information"), tr("No active project."));
        return;
    }
    m_editing->press(x, y);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_document->requestPendingInput();
    const QString question = m_document->isEditable()
                                 ? tr("Do you want to quit the program? The currrent form will be "
                                      "saved first.")
                                 : tr("Do you want to quit the program?");
    // A form that could not be saved keeps the program open, so no edit is lost.
    if (m_dialogs.question(this, tr("Quit"), question, Dialogs::DefaultAnswer::Yes) &&
        m_forms->saveChanges()) {
        // Reached only after a yes and a successful save, for && stops at the first no. A
        // cancelled quit therefore stores no layout.
        WindowLayout::saveMainWindow(*this);
        if (m_scriptingWindow)
            WindowLayout::saveScriptingWindow(*m_scriptingWindow);
        event->accept();
    } else {
        // Ignoring the event is what keeps the window open; Qt would otherwise go on to close it.
        event->ignore();
    }
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() != HelpRequest::eventType())
        return QMainWindow::event(event);
    // The type check above makes this cast valid. Accepting the event and returning true mark the
    // request as handled.
    showHelpPage(static_cast<HelpRequest *>(event)->page());
    event->accept();
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The scripting window has no parent to ask for its help page. The type
    // comes first: while that window is destroyed, its events still pass
    // here, and reading the guarded pointer would then cast a plain widget.
    if (event->type() == HelpRequest::eventType() && watched == m_scriptingWindow)
        return MainWindow::event(event);
    // F1 opens the page of the tool window (or its page) holding the focus;
    // the menu entry and the tool button open the contents.
    if (event->type() == QEvent::Shortcut && watched == m_help) {
        // The focus tells which part is in use. A null or empty answer about its page falls back
        // to the contents on the next line.
        const QString page = helpPageOf(QApplication::focusWidget());
        showHelpPage(page.isEmpty() ? HelpPage : page);
        // Swallows the key event, so the action is not triggered and showHelp() doesn't replace
        // the page with the contents. A click on the menu entry or button sends no shortcut event
        // and goes to showHelp() as usual.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHelp()
{
    showHelpPage(HelpPage);
}

void MainWindow::showHelpPage(const QString &page)
{
    if (!m_helpWindow->showPage(page)) {
        // The message belongs to the open modal dialog, if there is one; with the main window as
        // its parent it could end up behind that dialog. It names the full path, so the user sees
        // where the page was looked for.
        m_dialogs.error(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this,
                        tr("Error"),
                        tr("The help pages were not found at \"%1\".")
                            .arg(QDir::toNativeSeparators(m_helpWindow->pagePath(page))));
    }
}

void MainWindow::searchForUpdates()
{
    // The build setting has to be a quoted string, because QStringLiteral accepts nothing but a
    // literal.
    QDesktopServices::openUrl(QUrl(QStringLiteral(LUMORA_UPDATE_URL)));
}

void MainWindow::showAbout()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void MainWindow::showScriptingWindow()
{
    if (!m_scriptingWindow)
        return;
    // Centred over the main window at the first showing only; afterwards it stays where the user
    // moved it. With the main window's centre at (500, 400) and a scripting window of 600 x 400,
    // whose own centre is (299, 199), it moves to (201, 201).
    if (!m_scriptingWindowPlaced) {
        m_scriptingWindow->move(geometry().center() - m_scriptingWindow->rect().center());
        m_scriptingWindowPlaced = true;
    }
    m_scriptingWindow->show();
    // show() alone does nothing for a window that is already open behind others, so it is raised
    // and given the focus too.
    m_scriptingWindow->raise();
    m_scriptingWindow->activateWindow();
}
