#include "app/Program.h"
#include "designer/DesignerCanvas.h"
#include "designer/model/ProgramFolder.h"
#include "mainwindow/MainWindow.h"
#include "project/ProjectState.h"
#include "scriptwindow/ScriptingWindow.h"
#include "scriptwindow/SourceEditor.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"
#include "support/MainWindowDriver.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandDialog.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/ProjectExplorer.h"
#include "widgets/GradientHeader.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <optional>

namespace {

// What one generator wrote in the scripting window, the answers its
// questions got there, and the text "Copy to clipboard" gave.
struct GeneratorRun {
    QStringList source;
    QStringList answers;
    QString copied;
};

// The answers the questions of a generator get, in turn (the manifest asks for
// the vendor and the version).
const QStringList Answers = {QStringLiteral("ACME"), QStringLiteral("2.1")};

// The lines of a text whose every line ends with a line break.
QStringList linesOf(const QByteArray &text)
{
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// lumora-cli with these arguments and standard input; its standard output,
// none when it fails.
std::optional<QByteArray> runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess cli;
    cli.start(QStringLiteral(LUMORA_CLI), arguments);
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        qWarning("lumora-cli %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 cli.readAllStandardError().constData());
        return std::nullopt;
    }
    return cli.readAllStandardOutput();
}

} // namespace

// The typical piece of work, start to end, on the program as the user starts
// it: a new project, a text field inserted and dragged above another item,
// its label typed, a command added, the form saved, every shipped generator
// run and its source copied; the project closed and, after a restart,
// reopened from the recent list with the form as it was saved; then
// lumora-cli gives the same source and the same preview from the saved file.
class TestTypicalWork : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home; // the program sees no one's documents or settings
    TemporarySettings m_settings;
    FakeDialogs m_dialogs;
    std::unique_ptr<Program> m_program;

    MainWindow &window() const { return *m_program->mainWindow(); }
    MainWindowDriver user() const { return MainWindowDriver(window()); }
    const FormModel &form() const { return window().document().model(); }
    QAction *action(const char *name) const
    {
        auto *found = window().findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }
    // The messages and questions shown since the last call.
    QStringList takeShown() { return std::exchange(m_dialogs.shown, {}); }

    void startProgram()
    {
        m_program = std::make_unique<Program>(m_dialogs, Program::Options{0});
        m_program->start();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    void quitProgram()
    {
        m_dialogs.questionAnswers.enqueue(true);
        action("actExit")->trigger();
        QVERIFY(!window().isVisible());
        QCOMPARE(takeShown(), QStringList{QStringLiteral("question|Quit|Do you want to quit the program? "
                                                         "The currrent form will be saved first.")});
        m_program.reset();
    }

    // "Create new project...", the folder chosen with the dialog's folder button.
    void createProject(const QString &name, const QString &folder)
    {
        action("actNewProject")->trigger();
        auto *dialog = window().findChild<QDialog *>(QStringLiteral("newProjectDialog"));
        QVERIFY(dialog && dialog->isVisible());
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")), name);
        m_dialogs.folderAnswers.enqueue(folder);
        dialog->findChild<QToolButton *>(QStringLiteral("chooseFolderButton"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("createButton"))->click();
        QVERIFY(!dialog->isVisible());
    }

    // Picks the palette entry and presses below the items, which appends the
    // new item; still holding the button, drags it onto the item at `target`.
    void insertAndDrag(ControlsPalette::Entry entry, int target)
    {
        const QPoint onTarget = user().middleOf(target);
        const QPoint belowItems(20, form().items().at(form().itemCount() - 1).bottom + 2);
        user().pick(entry);
        QWidget *preview = window().designer();
        QTest::mousePress(preview, Qt::LeftButton, {}, belowItems);
        QTest::mouseMove(preview, onTarget);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, onTarget);
    }

    // Types the value into the property sheet's row of that caption.
    void typeProperty(const QString &caption, const QString &value)
    {
        auto *editor = user().openEditor<QLineEdit>(caption);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, value);
        MainWindowDriver::pressReturn(editor);
    }

    // Adds a command to the form on the commands page, through its dialog.
    void addCommand(const QString &caption, int priority, const QString &type)
    {
        user().pressBelowItems(); // the form is selected: its commands are shown
        QTabWidget *tabs = window().propertiesWindow()->tabs();
        tabs->setCurrentIndex(1);
        auto *dialog = window().findChild<CommandDialog *>(QStringLiteral("FoAddCommand"));
        QVERIFY(dialog);
        QTimer::singleShot(0, dialog, [&] {
            dialog->findChild<QLineEdit *>(QStringLiteral("captionEdit"))->setText(caption);
            dialog->findChild<QSpinBox *>(QStringLiteral("prioritySpin"))->setValue(priority);
            dialog->findChild<QComboBox *>(QStringLiteral("typeCombo"))->setCurrentText(type);
            dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
        });
        auto *add = window().findChild<QToolButton *>(QStringLiteral("btnAddCommand"));
        QVERIFY(add->isVisible() && add->isEnabled());
        add->click();
    }

    // Runs every generator the scripting window lists, answering its
    // questions, and copies each result to the clipboard.
    void runEveryGenerator(QMap<QString, GeneratorRun> &runs)
    {
        action("actScripting")->trigger();
        ScriptingWindow *scripting = m_program->scriptingWindow();
        QVERIFY(scripting->isVisible());
        const QStringList scripts = scripting->scriptNames();
        for (int i = 0; i < scripts.size(); ++i) {
            m_dialogs.textAnswers.clear();
            m_dialogs.textAnswers.append(Answers);
            scripting->navigationBar()->clickEntry(0, i);
            const QListWidget *output = scripting->outputList();
            QVERIFY2(output->item(output->count() - 1)->text() ==
                         QStringLiteral("Source script succesfully executed"),
                     qPrintable(scripts.at(i)));
            const qsizetype asked = takeShown().filter(QStringLiteral("input|")).size();

            scripting->navigationBar()->clickEntry(1, 0); // "Copy to clipboard"
            const QStringList source = scripting->sourcePane()->lines();
            QVERIFY2(!source.join(QString()).trimmed().isEmpty(), qPrintable(scripts.at(i)));
            // Every line ends with a line feed, as in a generated file.
            const QString copied = QGuiApplication::clipboard()->text();
            QCOMPARE(copied, source.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            runs.insert(scripts.at(i), {source, Answers.mid(0, asked), copied});
        }
        m_dialogs.textAnswers.clear();
        scripting->close();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path())); // lumora-cli warns without one
    }

    void fromANewProjectToGeneratedSource()
    {
        QTemporaryDir projectFolder;
        const QString formFile = projectFolder.filePath(QStringLiteral("forms/Form1.form"));
        const QString projectFile = projectFolder.filePath(QStringLiteral("Demo.qvp"));
        const QStringList itemsInOrder{QStringLiteral("TextField1"), QStringLiteral("StringItem1")};
        startProgram();

        // A new project in an empty folder: the explorer lists its first form, which opens.
        createProject(QStringLiteral("Demo"), projectFolder.path());
        QCOMPARE(window().explorerWindow()->formNames(), QStringList{QStringLiteral("Form1.form")});
        QCOMPARE(window().document().filePath(), formFile);
        QCOMPARE(window().header()->text(), QStringLiteral("Form1.form"));
        QCOMPARE(form().formName(), QStringLiteral("Form1"));

        // A string item, then a text field dragged above it, its label typed and a command added.
        user().pick(ControlsPalette::Text);
        user().pressBelowItems();
        insertAndDrag(ControlsPalette::Edit, 0);
        QCOMPARE(form().itemNames(), itemsInOrder);
        QCOMPARE(user().selectedProperty(QStringLiteral("Name")), QStringLiteral("TextField1"));
        typeProperty(QStringLiteral("Label"), QStringLiteral("Your name"));
        QCOMPARE(form().items().at(0).label, QStringLiteral("Your name"));
        addCommand(QStringLiteral("Send"), 1, QStringLiteral("OK"));
        const QTreeWidget *commands = window().propertiesWindow()->commandsPage()->commandsList();
        QCOMPARE(commands->topLevelItemCount(), 1);
        QCOMPARE(commands->topLevelItem(0)->text(CommandsPage::CaptionColumn), QStringLiteral("Send"));

        action("actSave")->trigger();
        const QStringList saved = form().lines();
        QCOMPARE(linesOf(readFile(formFile).replace("\r\n", "\n")), saved);
        QCOMPARE(takeShown(), QStringList{QStringLiteral("chooseFolder|Location of project folder|")});

        // Every shipped generator, run on the form and copied.
        QMap<QString, GeneratorRun> generated;
        runEveryGenerator(generated);
        if (QTest::currentTestFailed())
            return;
        QStringList shipped = QDir(programFolder() + QStringLiteral("/Scripts"))
                                  .entryList({QStringLiteral("*.pas")}, QDir::Files);
        shipped.sort();
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(generated.keys(), shipped);
        QString allSource;
        for (const GeneratorRun &run : std::as_const(generated))
            allSource += run.source.join(QLatin1Char('\n'));
        QVERIFY(allSource.contains(QStringLiteral("new TextField(\"Your name\"")));
        QVERIFY(allSource.contains(QStringLiteral("new Command(\"Send\"")));
        QVERIFY(allSource.contains(QStringLiteral("MIDlet-Vendor: ACME"))); // a question answered

        // Closed, then opened with "Open project", which keeps it among the
        // recent projects; the program ends.
        m_dialogs.questionAnswers.enqueue(true);
        action("actCloseProject")->trigger();
        QCOMPARE(takeShown(),
                 QStringList{QStringLiteral("question|Close project|Do you want to close the project? "
                                            "The current form will be saved first.")});
        QCOMPARE(form().itemCount(), 0);
        QCOMPARE(window().explorerWindow()->formNames(), QStringList());
        m_dialogs.fileAnswers.enqueue(projectFile);
        action("actOpenProject")->trigger();
        QCOMPARE(form().lines(), saved);
        QCOMPARE(takeShown(), QStringList{QStringLiteral("openFile|Open project|Telvanic project (*.qvp)")});
        quitProgram();

        // Started again and reopened from the recent list: the form as saved.
        startProgram();
        QAction *recent = action("actRecent1");
        QVERIFY(recent->isVisible());
        recent->trigger();
        QCOMPARE(window().document().filePath(), formFile);
        QCOMPARE(form().itemNames(), itemsInOrder);
        QCOMPARE(form().items().at(0).label, QStringLiteral("Your name"));
        const FormCommand send = form().findCommand(QStringLiteral("Send"));
        QCOMPARE(send.priority, QStringLiteral("1"));
        QCOMPARE(send.ctype, QStringLiteral("OK"));
        QCOMPARE(form().lines(), saved);
        QCOMPARE(takeShown(), QStringList());

        // lumora-cli on the saved file: the source the window wrote, and the
        // preview the designer shows.
        for (auto run = generated.cbegin(); run != generated.cend(); ++run) {
            const QString script = programFolder() + QStringLiteral("/Scripts/") + run.key();
            const QByteArray answers = run->answers.join(QLatin1Char('\n')).toUtf8() + '\n';
            const std::optional<QByteArray> source =
                runCli({QStringLiteral("run"), script, QStringLiteral("--form"), formFile}, answers);
            QVERIFY2(source, qPrintable(run.key()));
            QCOMPARE(linesOf(*source), run->source);
            QCOMPARE(QString::fromUtf8(*source), run->copied);
        }
        const QString picture = projectFolder.filePath(QStringLiteral("preview.png"));
        QVERIFY(runCli({QStringLiteral("render"), formFile, QStringLiteral("-o"), picture}));
        window().designer()->repaint();
        const QImage shown = window().designer()->previewImage();
        QCOMPARE(shown.size(), QSize(FormModel::InitialWidth, FormModel::InitialHeight));
        QCOMPARE(QImage(picture).convertToFormat(shown.format()), shown);
    }

    void cleanup() { m_program.reset(); }
};

QTEST_MAIN(TestTypicalWork)
#include "tst_typicalwork.moc"
