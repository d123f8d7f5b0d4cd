/*
 * Builds a window that lists generator scripts, runs the clicked one on a worker thread and shows
 * its source text and messages. runScript prepares the panes and calls runOffThisThread, which
 * keeps a local event loop going until the worker ends. The script's lines wait in two locked
 * queues that showPendingLines empties on a timer, before each dialog and after the run. Questions
 * block the worker until the window's thread has answered, and stopping works through a flag that
 * the run reads. Clipboard shortcuts change hands as the source pane gains and loses the focus.
 */
#include "scriptwindow/ScriptingWindow.h"

#include "designer/model/FormModel.h"
#include "designer/model/ProgramFolder.h"
#include "designer/model/TextFile.h"
#include "scripting/GeneratedText.h"
#include "scripting/GeneratorRun.h"
#include "scripting/forms/ModelScriptForm.h"
#include "scriptwindow/ScriptHostLog.h"
#include "scriptwindow/SourceEditor.h"
#include "widgets/ContentColours.h"
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"
#include "widgets/NavigationBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace {

// The help page on the scripts the window runs and on writing one's own.
const QString HelpPage = QStringLiteral("generators.html");

QString scriptsFolderBesideTheProgram()
{
    return QDir(programFolder()).filePath(QStringLiteral("Scripts"));
}

QLabel *boldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

ScriptingWindow::ScriptingWindow(const FormModel &form, Dialogs &dialogs, QWidget *parent)
    : ScriptingWindow(form, dialogs, Options(), parent)
{
}

// An empty scripts folder in the options selects the Scripts folder beside the program.
ScriptingWindow::ScriptingWindow(const FormModel &form, Dialogs &dialogs, Options options, QWidget *parent)
    : QWidget(parent, Qt::Window), m_form(form), m_dialogs(dialogs),
      m_scriptsFolder(options.scriptsFolder.isEmpty() ? scriptsFolderBesideTheProgram()
                                                      : options.scriptsFolder),
      m_stopQuestionAfterMs(options.stopQuestionAfterMs), m_scriptMemoryBudget(options.scriptMemoryBudget)
{
    setObjectName(QStringLiteral("scriptingWindow"));
    setWindowTitle(tr("Create source code"));
    resize(627, 510);

    m_navigationBar = new NavigationBar;
    m_navigationBar->setObjectName(QStringLiteral("paletteBar"));
    // Entries and clicks refer to groups by ScriptsGroup, ToolsGroup and SettingsGroup, so the
    // groups have to be added in the order those constants assume.
    m_navigationBar->addGroup(tr("Scripts"));
    m_navigationBar->addGroup(tr("Tools"));
    // Clicks are told apart by position within the group, so the two tools must stay in the order
    // of CopyTool and ClearTool.
    m_navigationBar->addEntry(ToolsGroup, QIcon(QStringLiteral(":/icons/clipboard-copy.svg")),
                              tr("Copy to clipboard"));
    m_navigationBar->addEntry(ToolsGroup, QIcon(QStringLiteral(":/icons/clear-output.svg")),
                              tr("Clear source output"));
    m_navigationBar->addGroup(tr("Settings"));
    m_clearSourceOutput = new QCheckBox(tr("Clear source output"));
    m_clearSourceOutput->setObjectName(QStringLiteral("clearOutputBox"));
    m_clearSourceOutput->setChecked(true);
    m_navigationBar->addGroupWidget(SettingsGroup, m_clearSourceOutput);
    m_navigationBar->setMinimumWidth(150);
    connect(m_navigationBar, &NavigationBar::entryClicked, this, &ScriptingWindow::navigationEntryClicked);

    m_sourcePane = new SourceEditor;
    m_sourcePane->setObjectName(QStringLiteral("sourcePane"));
    m_sourcePane->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    // Asks for another fixed-width font where Courier New is missing, so that generated code keeps
    // its columns.
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(13);
    m_sourcePane->setFont(courier);
    // Lets eventFilter see the pane's focus changes, on which the clipboard shortcuts depend.
    m_sourcePane->installEventFilter(this);

    auto *sideBySide = new QSplitter(Qt::Horizontal);
    sideBySide->addWidget(m_navigationBar);
    sideBySide->addWidget(m_sourcePane);
    sideBySide->setStretchFactor(1, 1);
    // Together the initial 627 pixels of the window; the stretch factor gives later growth to the
    // source pane.
    sideBySide->setSizes({150, 477});

    auto *aboveOutput = new QSplitter(Qt::Vertical);
    aboveOutput->addWidget(sideBySide);
    aboveOutput->addWidget(createOutputArea());
    aboveOutput->setStretchFactor(0, 1);
    aboveOutput->setSizes({350, 94});

    auto *status = new QStatusBar;
    status->setObjectName(QStringLiteral("statusBar"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(aboveOutput, 1);
    layout->addWidget(status);

    addHelpKey(this, HelpPage);
    // Adds to the Scripts group, so the navigation bar must exist by now.
    scanScripts();
}

QWidget *ScriptingWindow::createHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("HeaderStrip"));
    useContentColours(header);

    auto *picture = new QLabel;
    picture->setPixmap(QIcon(QStringLiteral(":/icons/scripting.svg")).pixmap(QSize(48, 48)));
    auto *text = new QLabel(tr("Select a script and start it. You can copy the result to your favorite "
                               "IDE using the clipboard. You can create your own scripts! <a href=\"%1\">See "
                               "the help file</a> for more details.")
                                .arg(HelpPage));
    text->setObjectName(QStringLiteral("headerText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // Makes the link usable by mouse and keyboard. The label does not open links by itself, so a
    // click arrives at linkActivated, and the page named in the link goes out as a help request.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(text, &QLabel::linkActivated, this,
            [this](const QString &page) { HelpRequest::send(this, page); });

    auto *texts = new QVBoxLayout;
    texts->addWidget(boldLabel(tr("Create the source code")));
    texts->addWidget(text);
    auto *layout = new QHBoxLayout(header);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return header;
}

QWidget *ScriptingWindow::createOutputArea()
{
    // A title in the theme's selection colours (white on blue in most) above
    // a list in its note colours (pale yellow in most), readable in any theme.
    auto *title = new QLabel(tr("Scripting output"));
    // A label paints its background role only with this set; without it the highlighted text
    // colour would stand on the ordinary window background.
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    title->setContentsMargins(4, 2, 4, 2);

    m_outputList = new QListWidget;
    m_outputList->setObjectName(QStringLiteral("outputList"));
    colourOutputList();

    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(m_outputList, 1);
    return area;
}

// Starts from the window's palette, not the list's own, whose Base and Text were replaced here
// before. So a repeated call after a change of theme takes up the new colours.
void ScriptingWindow::colourOutputList()
{
    QPalette notes = palette();
    notes.setColor(QPalette::Base, notes.color(QPalette::ToolTipBase));
    notes.setColor(QPalette::Text, notes.color(QPalette::ToolTipText));
    m_outputList->setPalette(notes);
}

void ScriptingWindow::changeEvent(QEvent *event)
{
    // The palette may change before createOutputArea has made the list, hence the check for null.
    if (event->type() == QEvent::PaletteChange && m_outputList)
        colourOutputList();
    QWidget::changeEvent(event);
}

// Takes hidden and system files as well, and adds nothing when the folder is missing. Each caption
// is the plain file name, from which runScript builds the path again, so it has to stay unchanged.
void ScriptingWindow::scanScripts()
{
    // In the order the file system lists them, as the user sees them there.
    const QStringList scripts =
        QDir(m_scriptsFolder)
            .entryList({QStringLiteral("*.pas")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    const QIcon icon(QStringLiteral(":/icons/script.svg"));
    for (const QString &script : scripts)
        m_navigationBar->addEntry(ScriptsGroup, icon, script);
}

// Asks the navigation bar instead of the folder, so the result is what the user can click, in the
// same order.
QStringList ScriptingWindow::scriptNames() const
{
    QStringList names;
    for (int i = 0; i < m_navigationBar->entryCount(ScriptsGroup); ++i)
        names.append(m_navigationBar->entryCaption(ScriptsGroup, i));
    return names;
}

void ScriptingWindow::navigationEntryClicked(int group, int entry)
{
    if (group == ScriptsGroup) {
        runScript(m_navigationBar->entryCaption(ScriptsGroup, entry));
    } else if (group == ToolsGroup) {
        // A tool is a command done at once, not a choice that stays.
        m_navigationBar->setSelectedEntry(ToolsGroup, -1);
        if (entry == CopyTool)
            copyToClipboard();
        else if (entry == ClearTool)
            clearSourceOutput();
    }
}

// Reads the script, runs it to its end and then shows the result from the top. If the file cannot
// be read, the user gets an error and no run starts; the source pane may have been cleared by
// then, but the messages of the last run stay.
void ScriptingWindow::runScript(const QString &caption)
{
    if (m_clearSourceOutput->isChecked())
        clearSourceOutput();
    const QString path = QDir(m_scriptsFolder).filePath(caption);
    QString source;
    QString error;
    if (!TextFile::readText(path, source, error)) {
        m_dialogs.error(
            this, tr("Error"),
            tr("The script \"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    m_outputList->clear();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Returns only when the worker thread has ended, so the panes can be completed right after it.
    runOffThisThread(caption, source);
    // Fetches what the script wrote after the last tick of the timer, which has stopped with the
    // run.
    showPendingLines();
    QApplication::restoreOverrideCursor();
    // The generated file from its start, and how the run ended.
    m_sourcePane->moveCursor(QTextCursor::Start);
    m_outputList->scrollToBottom();
}

// Runs the script on a worker thread while this thread goes on painting and answering it. The
// timers, flag, hooks, text and form are all locals that the worker or the lambdas hold by
// reference, so this method must not return before the worker has ended. Both ways out of the
// event loop, the script's end and the program's quitting, therefore pass through a wait for the
// worker.
void ScriptingWindow::runOffThisThread(const QString &caption, const QString &source)
{
    // The stop offer comes after the given time of running; time spent
    // answering the script's questions does not count.
    QTimer stopOffer;
    stopOffer.setSingleShot(true);
    stopOffer.setInterval(m_stopQuestionAfterMs);
    // Set on the window's thread and read on the script's through the interrupted hook, hence
    // atomic.
    std::atomic<bool> stopRequested{false};

    GeneratorHooks hooks;
    // What the script writes reaches the window's thread in batches; the
    // window keeps it, so it counts against the script's memory.
    m_pendingSource.setWritersWait(true);
    // Switched on for each run, because quitting during a run switches it off.
    m_pendingOutput.setWritersWait(true);
    hooks.sourceLine = [this](const std::string &line) { m_pendingSource.add(QString::fromStdString(line)); };
    hooks.output = [this](const std::string &entry) { m_pendingOutput.add(QString::fromStdString(entry)); };
    hooks.outputIsKept = true;
    hooks.memoryBudget = m_scriptMemoryBudget;
    // The input box is the window's, so the script's thread waits for its
    // answer. Once the script is to stop it asks no more.
    hooks.readln = [this, &stopOffer, &stopRequested](const std::string &question) {
        std::string answer;
        // Waits until the window's thread has run the lambda, so the references to question and
        // answer stay good. This must be called from the worker only: from the window's own thread
        // it would wait for itself.
        QMetaObject::invokeMethod(
            this,
            [&] {
                if (stopRequested)
                    return;
                stopOffer.stop();
                answer = askForLine(QString::fromStdString(question)).toStdString();
                // Begins a whole new interval; the time the script ran before the question is not
                // carried over.
                stopOffer.start();
            },
            Qt::BlockingQueuedConnection);
        return answer;
    };
    hooks.interrupted = [&stopRequested] { return stopRequested.load(); };

    // Converted before the worker starts and kept until after it ends, as the worker only holds a
    // reference.
    const std::string utf8Source = source.toStdString();
    // Holds a reference to the live model, not a snapshot, so the worker reads the same form the
    // designer shows. That is why user input is kept out of the event loop below.
    const ModelScriptForm form(m_form);
    GeneratorOutcome outcome = GeneratorOutcome::Executed;
    qCInfo(scriptHostLog) << "running" << caption << "on form" << m_form.formName();
    const std::unique_ptr<QThread> worker(QThread::create(
        [&utf8Source, &form, &hooks, &outcome] { outcome = runGenerator(utf8Source, form, hooks); }));
    // Runs on the window's thread from within the event loop below. After a Yes the timer stays
    // off, so the user is not asked twice while the script winds down; after a No the question
    // returns when the interval has passed again.
    connect(&stopOffer, &QTimer::timeout, this, [&] {
        // The timer may come due just as the script ends.
        if (worker->isFinished())
            return;
        if (userStopsScript(caption)) {
            qCInfo(scriptHostLog) << "the user stops" << caption;
            stopRequested = true;
        } else
            stopOffer.start();
    });
    // Limits the panes to about ten updates a second, however many lines the script writes. Each
    // update also empties the queues and so lets a waiting writer go on.
    constexpr int ShowWrittenEveryMs = 100;
    QTimer showWritten;
    showWritten.setInterval(ShowWrittenEveryMs);
    connect(&showWritten, &QTimer::timeout, this, &ScriptingWindow::showPendingLines);
    QEventLoop untilTheScriptEnds;
    // The loop lives on this thread, so the worker's signal arrives as a queued quit. It is not
    // lost even if the script ends before exec has begun.
    connect(worker.get(), &QThread::finished, &untilTheScriptEnds, &QEventLoop::quit);
    stopOffer.start();
    showWritten.start();
    worker->start();
    // Painting, timers and the script's calls go on; clicks and keys wait,
    // so the form the script reads does not change under it.
    untilTheScriptEnds.exec(QEventLoop::ExcludeUserInputEvents);
    if (!worker->isFinished()) {
        // The application is quitting and runs no more event loops: the
        // script stops, what it writes meanwhile waits for no window, and a
        // question it asks is answered empty at once.
        stopRequested = true;
        m_pendingSource.setWritersWait(false);
        m_pendingOutput.setWritersWait(false);
        constexpr int QuestionCheckMs = 50;
        // Waits for the worker in steps of 50 ms and between them delivers the calls queued to
        // this window. A script blocked in a question depends on that: a plain wait would leave
        // each thread waiting for the other. With stopRequested set the call returns an empty
        // answer without a dialog, and the script can go on to its stop. Only queued calls are
        // delivered, no other events.
        while (!worker->wait(QDeadlineTimer(QuestionCheckMs)))
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    // The finished signal comes while the thread is still winding down, and a QThread must not be
    // destroyed before it has ended. The wait also makes the outcome written by the worker
    // readable here.
    worker->wait();
    qCInfo(scriptHostLog) << caption
                          << (outcome == GeneratorOutcome::Executed        ? "ran to its end"
                              : outcome == GeneratorOutcome::CompileFailed ? "did not compile"
                                                                           : "stopped with an error");
}

// Runs on the window's thread. A cancelled box gives the same empty string as an empty answer, so
// the script cannot tell them apart.
QString ScriptingWindow::askForLine(const QString &question)
{
    // Brings the panes up to date first, since the question may refer to what the script has just
    // written.
    showPendingLines();
    QString answer;
    return m_dialogs.textInput(this, question, QString(), answer) ? answer : QString();
}

void ScriptingWindow::showPendingLines()
{
    m_sourcePane->appendLines(m_pendingSource.take());
    const QStringList entries = m_pendingOutput.take();
    // Leaves the list alone when nothing new has come, so that an idle tick does not pull it back
    // to its end.
    if (!entries.isEmpty()) {
        m_outputList->addItems(entries);
        m_outputList->scrollToBottom();
    }
}

// Asks with the panes up to date, so the user can judge from the output whether the script is
// getting anywhere. Yes is the default answer.
bool ScriptingWindow::userStopsScript(const QString &caption)
{
    showPendingLines();
    // Takes off the wait cursor that runScript set, and puts it back after the answer. The two
    // calls must stay paired, or the restore at the end of runScript would no longer match.
    QApplication::restoreOverrideCursor();
    const bool stop =
        m_dialogs.question(this, tr("Script running"),
                           tr("The script \"%1\" is still running. Do you want to stop it?").arg(caption),
                           Dialogs::DefaultAnswer::Yes);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return stop;
}

void ScriptingWindow::copyToClipboard()
{
    // The text a generated file holds, so that pasting the pane equals generating.
    std::vector<std::string> lines;
    // The pane's lines go through generatedText, which decides how they are joined, so line ends
    // are not chosen here.
    for (const QString &line : m_sourcePane->lines())
        lines.push_back(line.toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(generatedText(lines)));
}

void ScriptingWindow::clearSourceOutput()
{
    m_sourcePane->clear();
}

// Records the keys each action has now as the ones to give back later, so the actions must exist
// and still carry their own keys when this is called. The present focus is applied at once,
// because the event filter reports only changes.
void ScriptingWindow::setClipboardActions(QAction *copy, QAction *cut, QAction *paste)
{
    m_clipboardActions = {{copy, copy->shortcuts(), QKeySequence(QStringLiteral("Ctrl+1"))},
                          {cut, cut->shortcuts(), QKeySequence(QStringLiteral("Ctrl+2"))},
                          {paste, paste->shortcuts(), QKeySequence(QStringLiteral("Ctrl+3"))}};
    setClipboardShortcuts(m_sourcePane->hasFocus());
}

// Watches without consuming: the event goes on to the pane, which needs it for its own focus
// handling.
bool ScriptingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sourcePane && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setClipboardShortcuts(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

// With the focus in the pane, copy answers to Ctrl+1 alone; when the focus leaves, it gets back
// the full list recorded by setClipboardActions. Before that call the list of actions is empty and
// nothing happens.
void ScriptingWindow::setClipboardShortcuts(bool paneHasFocus)
{
    // All of an action's keys move away, the platform's alternates (Shift+Del,
    // Ctrl+Ins, Shift+Ins) too, so that every one of them reaches the pane.
    for (const ClipboardAction &clipboard : std::as_const(m_clipboardActions)) {
        if (clipboard.action)
            clipboard.action->setShortcuts(paneHasFocus ? QList<QKeySequence>{clipboard.whilePaneHasFocus}
                                                        : clipboard.ownKeys);
    }
}
