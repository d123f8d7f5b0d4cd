/*
 * Triggers the Generate all forms action of a real MainWindow and checks the dialogs it shows and
 * the files it leaves in a temporary folder. Each test starts from a fresh window, scripting
 * window and folder, copies the sample project in and opens it. Answers are queued in m_dialogs
 * before the action is triggered, because the questions are asked while trigger() runs;
 * m_dialogs.shown then tells in order what was shown. The progress bar is reached by a zero timer
 * started beforehand, which fires inside that same call.
 */
#include "designer/DesignerCanvas.h"
#include "mainwindow/MainWindow.h"
#include "project/ProjectLifecycle.h"
#include "project/ProjectState.h"
#include "scriptwindow/ScriptingWindow.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Create > Generate all forms..., as a user goes through it on a project of
// two forms: a folder, the manifest's two questions, a progress bar that can
// be cancelled, and the files of every form; the same generation as
// `lumora-cli generate`.
class TestGenerateAllForms : public QObject {
    Q_OBJECT

private:
    // Declared before the windows that use it, so it is destroyed after them.
    FakeDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ScriptingWindow> m_scripting;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QAction *generateAll() const { return m_window->findChild<QAction *>(QStringLiteral("actGenerateAll")); }

    // The project of the command-line tests, copied: opening it may write to it.
    void openProject()
    {
        // Relative names are kept: forms/Start.form lands at project/forms/Start.form, the same
        // place beside Demo.qvp.
        for (const char *file : {"Demo.qvp", "forms/Start.form", "forms/Settings.form", "res/stars.png"}) {
            const QString name = QString::fromLatin1(file);
            writeFile(path(QStringLiteral("project/") + name),
                      readFile(QStringLiteral(LUMORA_SOURCE_DIR "/tests/cli/generate-project/") + name));
        }
        QVERIFY(m_window->lifecycle().openGivenPath(path(QStringLiteral("project/Demo.qvp"))));
        // Drops what opening showed, so that the tests can count entries from the first.
        m_dialogs.shown.clear();
    }

private slots:
    void init()
    {
        m_dialogs = FakeDialogs();
        // The project state is shared by the whole process, so without this it would carry over
        // from the test before.
        projectState() = ProjectState();
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<MainWindow>(m_dialogs);
        ScriptingWindow::Options options;
        options.scriptsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/Scripts");
        // Works on the designer's own model, so the main window has to exist first.
        m_scripting = std::make_unique<ScriptingWindow>(m_window->designer()->model(), m_dialogs, options);
        m_window->setScriptingWindow(m_scripting.get());
        m_window->show();
    }

    void cleanup()
    {
        // The main window was given a plain pointer to the scripting window, so it goes while that
        // one still exists.
        m_window.reset();
        m_scripting.reset();
    }

    void inTheCreateMenuWithAProjectOpen()
    {
        QAction *action = generateAll();
        QVERIFY(action);
        QVERIFY(m_window->findChild<QMenu *>(QStringLiteral("menuCreate"))->actions().contains(action));
        QVERIFY(!action->isEnabled());
        openProject();
        QVERIFY(action->isEnabled());
    }

    void writesEveryFormIntoTheChosenFolder()
    {
        openProject();
        const QString out = path(QStringLiteral("generated"));
        m_dialogs.folderAnswers.enqueue(out);
        m_dialogs.textAnswers << QStringLiteral("ACME Mobile") << QStringLiteral("2.1");
        bool progressShown = false;
        // Fires at the first turn of the event loop inside trigger(), while the progress bar is
        // up. Its maximum of 6 is two forms times three files: the form's class, its MIDlet and
        // its manifest.
        QTimer::singleShot(0, m_window.get(), [this, &progressShown] {
            auto *progress = m_window->findChild<QProgressDialog *>(QStringLiteral("generationProgress"));
            progressShown = progress && progress->isVisible() && progress->maximum() == 6;
        });
        generateAll()->trigger();
        QVERIFY(progressShown);
        QCOMPARE(
            m_dialogs.shown.mid(0, 3),
            (QStringList{
                QStringLiteral("chooseFolder|Generate all forms into|"),
                QStringLiteral("input|Generate all forms|MIDlet-Vendor (empty: the generator's default)"),
                QStringLiteral("input|Generate all forms|MIDlet-Version (empty: the generator's default)")}));
        QCOMPARE(m_dialogs.startFolders, QStringList{projectState().folder});
        // Entry 3 follows the folder and the two manifest questions; value() gives an empty string
        // when the list is shorter, so the check then fails with the list printed.
        QVERIFY2(m_dialogs.shown.value(3).startsWith(
                     QStringLiteral("information|Generate all forms|6 files written into ")),
                 qPrintable(m_dialogs.shown.join(QLatin1Char('\n'))));
        // The generator's warning about the Settings form is shown with it.
        QVERIFY(m_dialogs.shown.value(3).contains(QStringLiteral("Warning: TextField1, MaxSize \"abc\"")));
        QVERIFY(readFile(out + QStringLiteral("/Start/MANIFEST.MF")).contains("MIDlet-Vendor: ACME Mobile"));
        QVERIFY(readFile(out + QStringLiteral("/Start/Start.java")).contains("loadImage(\"/stars.png\")"));
        for (const char *file : {"Settings/Settings.java", "Settings/SettingsMIDlet.java",
                                 "Settings/MANIFEST.MF", "Start/StartMIDlet.java"})
            QVERIFY2(QFileInfo::exists(out + QLatin1Char('/') + QString::fromLatin1(file)), file);

        // The next time starts where the last one ended.
        m_dialogs.startFolders.clear();
        // No folder answer is left in the queue, so this run stops at the folder dialog; only the
        // folder it starts from matters.
        generateAll()->trigger();
        QCOMPARE(m_dialogs.startFolders, QStringList{out});
    }

    void cancelLeavesTheFolderAsItWas()
    {
        openProject();
        const QString out = path(QStringLiteral("cancelled"));
        m_dialogs.folderAnswers.enqueue(out);
        m_dialogs.textAnswers << QString::fromLatin1("") << QString::fromLatin1("");
        // Cancel has to come from a timer, as trigger() does not return until the generation has
        // ended.
        QTimer::singleShot(0, m_window.get(), [this] {
            if (auto *progress = m_window->findChild<QProgressDialog *>(QStringLiteral("generationProgress")))
                progress->cancel();
        });
        generateAll()->trigger();
        QCOMPARE(m_dialogs.shown.last(),
                 QStringLiteral("information|Generate all forms|Cancelled: %1 is left as it was.")
                     .arg(QDir::toNativeSeparators(out)));
        QVERIFY(!QFileInfo::exists(out));
        // Hidden entries are listed too, so a dotted work folder left beside the target would also
        // fail the test.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("project")});
    }

    void noFolderChosenWritesNothing()
    {
        openProject();
        generateAll()->trigger(); // the folder dialog is cancelled
        // The whole list is compared: neither the manifest questions nor a closing message may
        // follow.
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral("chooseFolder|Generate all forms into|")});
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("project")});
    }
};

QTEST_MAIN(TestGenerateAllForms)
#include "tst_generateallforms.moc"
