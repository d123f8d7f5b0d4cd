/*
 * Builds a window that lists script files, runs the clicked one on a thread of its own and shows
 * what it generates. A click leads to runScript, which reads the file, starts the thread and stays
 * in a local event loop until the script has ended. Generated lines gather in a list behind a lock
 * and reach the pane when flushSourceLines runs; output entries and questions cross over as calls
 * queued to the window's thread. Stopping is cooperative: a timer offers it, and the answer sets a
 * flag that the run asks for through a hook.
 */
#include "scriptwindow/CreateSourceWindow.h"

#include "designer/model/ProgramFolder.h"
#include "designer/model/TextFile.h"
#include "scripting/GeneratorRun.h"
#include "scriptwindow/SourceEditor.h"
#include "widgets/Dialogs.h"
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
#include <QMutexLocker>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

QString scriptsFolderBesideTheProgram()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("Scripts"));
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

TFoCreate::TFoCreate(const FormModel &form, Dialogs &dialogs, QWidget *parent)
    : TFoCreate(form, dialogs, Options(), parent)
{
}

// An empty folder in the options stands for the Scripts folder beside the program.
TFoCreate::TFoCreate(const FormModel &form, Dialogs &dialogs, Options options, QWidget *parent)
    : QWidget(parent, Qt::Window), m_form(form), m_dialogs(dialogs),
      m_scriptsFolder(options.scriptsFolder.isEmpty() ? scriptsFolderBesideTheProgram()
                                                      : options.scriptsFolder),
      m_stopQuestionAfterMs(options.stopQuestionAfterMs)
{
    setObjectName(QStringLiteral("FoCreate"));
    setWindowTitle(QStringLiteral("Create source code"));
    resize(627, 510);

    m_navigationBar = new NavigationBar;
    m_navigationBar->setObjectName(QStringLiteral("dxNavBar1"));
    // The other methods address the groups through ScriptsGroup, ToolsGroup and SettingsGroup, so
    // the order in which groups are added has to agree with those constants.
    m_navigationBar->addGroup(QStringLiteral("Scripts"));
    m_navigationBar->addGroup(QStringLiteral("Tools"));
    // navigationEntryClicked tells the tools apart by their position, CopyTool and ClearTool, so a
    // new or moved entry needs a matching constant.
    m_navigationBar->addEntry(ToolsGroup, QIcon(QStringLiteral(":/icons/clipboard-copy.svg")),
                              QStringLiteral("Copy to clipboard"));
    m_navigationBar->addEntry(ToolsGroup, QIcon(QStringLiteral(":/icons/clear-output.svg")),
                              QStringLiteral("Clear source output"));
    m_navigationBar->addGroup(QStringLiteral("Settings"));
    m_clearSourceOutput = new QCheckBox(QStringLiteral("Clear source output"));
    m_clearSourceOutput->setObjectName(QStringLiteral("CheckBox1"));
    m_clearSourceOutput->setChecked(true);
    m_navigationBar->addGroupWidget(SettingsGroup, m_clearSourceOutput);
    m_navigationBar->setMinimumWidth(150);
    connect(m_navigationBar, &NavigationBar::entryClicked, this, &TFoCreate::navigationEntryClicked);

    m_sourcePane = new SourceEditor;
    m_sourcePane->setObjectName(QStringLiteral("PlusMemo1"));
    m_sourcePane->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    // Lets Qt pick another fixed-width font where Courier New is not installed.
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(13);
    m_sourcePane->setFont(courier);
    // Sends the pane's focus changes through eventFilter, which moves the clipboard shortcuts.
    m_sourcePane->installEventFilter(this);

    auto *sideBySide = new QSplitter(Qt::Horizontal);
    sideBySide->addWidget(m_navigationBar);
    sideBySide->addWidget(m_sourcePane);
    // When the window grows, the added width goes to the source pane and the navigation bar keeps
    // its size.
    sideBySide->setStretchFactor(1, 1);
    // 150 and 477 add up to the window's initial width of 627.
    sideBySide->setSizes({150, 477});

    auto *aboveOutput = new QSplitter(Qt::Vertical);
    aboveOutput->addWidget(sideBySide);
    aboveOutput->addWidget(createOutputArea());
    aboveOutput->setStretchFactor(0, 1);
    aboveOutput->setSizes({350, 94});

    auto *status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(aboveOutput, 1);
    layout->addWidget(status);

    m_stopOffer = new QTimer(this);
    // Fires once per start, so whoever wants a further offer has to start it again, as
    // askOnWindowThread and offerToStop do.
    m_stopOffer->setSingleShot(true);
    connect(m_stopOffer, &QTimer::timeout, this, &TFoCreate::offerToStop);
    // Fills the Scripts group, so it has to come after the navigation bar is made.
    scanScripts();
}

QWidget *TFoCreate::createHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("HeaderStrip"));
    // Without this a plain child widget does not paint its palette's Window colour, and the white
    // set below would not show.
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    header->setPalette(white);

    auto *picture = new QLabel;
    picture->setPixmap(QIcon(QStringLiteral(":/icons/scripting.svg")).pixmap(QSize(48, 48)));
    auto *text =
        new QLabel(QStringLiteral("Select a script and start it. You can copy the result to your favorite "
                                  "IDE using the clipboard. You can create your own scripts! See the help "
                                  "file for more details."));
    text->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->addWidget(boldLabel(QStringLiteral("Create the source code")));
    texts->addWidget(text);
    auto *layout = new QHBoxLayout(header);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return header;
}

QWidget *TFoCreate::createOutputArea()
{
    auto *title = new QLabel(QStringLiteral("Scripting output"));
    title->setAutoFillBackground(true);
    QPalette blue = title->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 160));
    blue.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(blue);
    title->setContentsMargins(4, 2, 4, 2);

    m_outputList = new QListWidget;
    m_outputList->setObjectName(QStringLiteral("ListBox1"));
    QPalette paleYellow = m_outputList->palette();
    paleYellow.setColor(QPalette::Base, QColor(255, 255, 225));
    m_outputList->setPalette(paleYellow);

    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(m_outputList, 1);
    return area;
}

// Adds an entry for each .pas file, hidden and system files included. The caption is the bare file
// name, and runScript joins it to the folder again, so it must not be shortened or decorated. A
// missing folder gives an empty list and so no entries.
void TFoCreate::scanScripts()
{
    // In the order the file system lists them, as the user sees them there.
    const QStringList scripts =
        QDir(m_scriptsFolder)
            .entryList({QStringLiteral("*.pas")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    const QIcon icon(QStringLiteral(":/icons/script.svg"));
    for (const QString &script : scripts)
        m_navigationBar->addEntry(ScriptsGroup, icon, script);
}

// Read back from the navigation bar, which holds the only list of scripts used here, so the names
// come in the order shown.
QStringList TFoCreate::scriptNames() const
{
    QStringList names;
    for (int i = 0; i < m_navigationBar->entryCount(ScriptsGroup); ++i)
        names.append(m_navigationBar->entryCaption(ScriptsGroup, i));
    return names;
}

void TFoCreate::navigationEntryClicked(int group, int entry)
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

// Readln: the dialog is the window's, so the script's thread waits for its answer.
QString TFoCreate::askOnWindowThread(const QString &question)
{
    // Has to run on the window's thread, as it touches the timer, the pane and a dialog. A
    // cancelled dialog gives the script an empty string, just as an empty answer does.
    auto ask = [this, &question] {
        m_stopOffer->stop(); // time spent answering is not running time
        // Shows what the script wrote before its question, which the user may need in order to
        // answer.
        flushSourceLines();
        QString answer;
        const bool confirmed = m_dialogs.textInput(this, question, QString(), answer);
        // Starts the whole interval again; the running time from before the question is not
        // carried over.
        m_stopOffer->start(m_stopQuestionAfterMs);
        return confirmed ? answer : QString();
    };
    // A blocking queued call to one's own thread would wait for itself for ever, so a caller
    // already on the window's thread asks directly.
    if (QThread::currentThread() == thread())
        return ask();
    QString answer;
    // Holds the script's thread until the window's thread has run the lambda, which is why it can
    // write to the local answer by reference.
    QMetaObject::invokeMethod(
        this, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

// Runs one script from reading its file to showing its last line, and returns only when its thread
// has ended. The hooks and the source are locals that the thread uses by reference, so no path may
// leave this method while the thread runs.
void TFoCreate::runScript(const QString &caption)
{
    if (m_clearSourceOutput->isChecked())
        clearSourceOutput();
    const QString path = QDir(m_scriptsFolder).filePath(caption);
    QString source;
    QString error;
    if (!TextFile::readText(path, source, error)) {
        m_dialogs.error(this, QStringLiteral("Error"),
                        QStringLiteral("The script \"%1\" cannot be read: %2")
                            .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // Comes after the read, so a script that cannot be read leaves the messages of the previous
    // run standing.
    m_outputList->clear();

    GeneratorHooks hooks;
    // The script runs on a thread of its own; what it writes reaches the
    // window's thread through these.
    hooks.sourceLine = [this](const QString &line) {
        // Called on the script's thread, which must not touch widgets; the line only joins the
        // batch that flushSourceLines shows later.
        const QMutexLocker locker(&m_pendingLock);
        m_pendingSourceLines.append(line);
    };
    hooks.output = [this](const QString &entry) {
        // Called from another thread than the window's, this is queued rather than run at once, so
        // the entry is captured by value to outlive the call.
        QMetaObject::invokeMethod(this, [this, entry] { addOutput(entry); });
    };
    hooks.readln = [this](const QString &question) { return askOnWindowThread(question); };
    hooks.interrupted = [this] { return m_stopRequested.load(); };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_runningScript = caption;
    // Both flags are set before the thread starts, so that a stop asked for in an earlier run does
    // not end this one.
    m_stopRequested = false;
    m_scriptRunning = true;
    const std::unique_ptr<QThread> worker(QThread::create([this, &source, &hooks] {
        runGenerator(source, m_form, hooks);
        // Cleared on the script's thread as soon as the run is over, so a stop offer coming due
        // before the event loop ends asks nothing.
        m_scriptRunning = false;
    }));
    QEventLoop untilTheScriptEnds;
    // Connected before the start. The loop belongs to the window's thread, so the quit is queued,
    // and a script that ends before exec begins still ends the loop.
    connect(worker.get(), &QThread::finished, &untilTheScriptEnds, &QEventLoop::quit);
    m_stopOffer->start(m_stopQuestionAfterMs);
    worker->start();
    // Painting, timers and the script's calls go on; clicks and keys wait,
    // so the form the script reads does not change under it.
    untilTheScriptEnds.exec(QEventLoop::ExcludeUserInputEvents);
    if (!worker->isFinished())
        m_stopRequested = true; // the application is quitting
    // The thread must have ended before its QThread object and the locals it refers to are
    // destroyed.
    worker->wait();
    m_stopOffer->stop();
    // Delivers the addOutput calls still queued, which would otherwise add their entries after the
    // list was scrolled to its end.
    QCoreApplication::sendPostedEvents(this); // the run's last output entries
    flushSourceLines();
    QApplication::restoreOverrideCursor();
    // The generated file from its start, and how the run ended.
    m_sourcePane->moveCursor(QTextCursor::Start);
    m_outputList->scrollToBottom();
}

void TFoCreate::addOutput(const QString &entry)
{
    m_outputList->addItem(entry);
}

// Swaps the batch out under the lock and appends it after unlocking, so the script's thread is not
// held up while the pane takes the text. Must be called on the window's thread.
void TFoCreate::flushSourceLines()
{
    QStringList lines;
    {
        const QMutexLocker locker(&m_pendingLock);
        lines.swap(m_pendingSourceLines);
    }
    m_sourcePane->appendLines(lines);
}

void TFoCreate::offerToStop()
{
    if (!m_scriptRunning)
        return;
    flushSourceLines();
    // Shows the normal pointer during the question. The wait cursor is set again afterwards, so
    // that the restore at the end of runScript finds its match.
    QApplication::restoreOverrideCursor();
    const bool stop = m_dialogs.question(
        this, QStringLiteral("Script running"),
        QStringLiteral("The script \"%1\" is still running. Do you want to stop it?").arg(m_runningScript));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only sets the flag; the script ends when the run next asks the interrupted hook. The timer
    // stays off then, while a No brings the question back after another full interval.
    if (stop)
        m_stopRequested = true;
    else
        m_stopOffer->start(m_stopQuestionAfterMs);
}

void TFoCreate::copyToClipboard()
{
    // Lines joined by CR LF, with none after the last.
    QGuiApplication::clipboard()->setText(m_sourcePane->lines().join(QStringLiteral("\r\n")));
}

void TFoCreate::clearSourceOutput()
{
    m_sourcePane->clear();
}

// Applies the shortcuts for the present focus at once, as the event filter sees only later
// changes.
void TFoCreate::setClipboardActions(QAction *copy, QAction *cut, QAction *paste)
{
    m_copy = copy;
    m_cut = cut;
    m_paste = paste;
    setClipboardShortcuts(m_sourcePane->hasFocus());
}

// Only watches: the event is passed on, so the pane still handles its focus changes itself.
bool TFoCreate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sourcePane && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setClipboardShortcuts(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

// While the pane has the focus the actions move to Ctrl+1, Ctrl+2 and Ctrl+3, which leaves Ctrl+C,
// Ctrl+X and Ctrl+V to the pane. Actions that are null, as before setClipboardActions, are passed
// over.
void TFoCreate::setClipboardShortcuts(bool paneHasFocus)
{
    const auto assign = [](QAction *action, const char *shortcut) {
        if (action)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    };
    assign(m_copy, paneHasFocus ? "Ctrl+1" : "Ctrl+C");
    assign(m_cut, paneHasFocus ? "Ctrl+2" : "Ctrl+X");
    assign(m_paste, paneHasFocus ? "Ctrl+3" : "Ctrl+V");
}
