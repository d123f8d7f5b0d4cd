/*
 * Runs the whole program with scripted dialogs and takes projects on disk through their life:
 * creation, switching and renaming forms, saving, closing and reopening. Answers are queued in the
 * fake dialogs before the action that asks for them, and the messages shown are read back
 * afterwards. The tests work on temporary folders and compare file contents as well as titles,
 * headers and explorer nodes. Destroying the Program and calling start again stands for quitting
 * and launching anew, with the settings carrying over what must be remembered.
 */
#include "app/Program.h"
#include "designer/DesignerCanvas.h"
#include "mainwindow/MainWindow.h"
#include "project/NewFormDialog.h"
#include "project/NewProjectDialog.h"
#include "project/ProjectState.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"
#include "support/MainWindowDriver.h"
#include "support/TemporarySettings.h"
#include "toolwindows/ProjectExplorer.h"
#include "widgets/GradientHeader.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The project commands of the main window's menus, tried as a user goes
// through them: create, add a form, save, open, close, reopen from the list.
class TestProjectCommands : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so recent projects and last open forms outlast a restart
    // of the program within a test.
    TemporarySettings m_settings;
    // Declared before m_program and so destroyed after it. The running program uses this very
    // object, which is why answers queued after start still reach it.
    FakeDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    // Belongs to m_program. After a reset it dangles until start fetches the new window, so
    // nothing may use it in between.
    MainWindow *m_window = nullptr;

    void start()
    {
        m_program = std::make_unique<Program>(m_dialogs, Program::Options{0});
        m_program->start();
        m_window = m_program->mainWindow();
        m_window->show();
    }
    // Looks an action up by its object name. A name that does not exist gives null, and the
    // callers use the result without a check.
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QString::fromLatin1(name));
    }
    // Opens a form as the user does, with a click on its node in the project explorer.
    void openForm(const QString &fileName) const
    {
        // QCOMPARE in a helper returns from the helper alone: the failure is recorded, but the
        // calling test goes on.
        MainWindowDriver(*m_window).clickNode(fileName);
        QCOMPARE(QFileInfo(m_window->document().filePath()).fileName(), fileName);
    }
    // Renames a form as the user does, typing the new name into its node.
    QTreeWidgetItem *renameFormNode(const QString &fileName, const QString &newName) const
    {
        QTreeWidget *tree = m_window->explorerWindow()->tree();
        // Form nodes lie below the project's root, hence the recursive search. A match must exist,
        // since first() on an empty list is not allowed.
        QTreeWidgetItem *node = tree->findItems(fileName, Qt::MatchExactly | Qt::MatchRecursive).first();
        tree->editItem(node);
        // While a node is edited, the tree keeps its line edit as a child of the viewport.
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        // The QtTest checks return without a value and so would not compile in this function;
        // qFatal ends the run instead.
        if (!editor)
            qFatal("no editor on the node %s", qPrintable(fileName));
        editor->setText(newName);
        MainWindowDriver::pressReturn(editor);
        // This is the pointer found before the rename, so a caller can check that the same node
        // now carries the new text.
        return node;
    }

private slots:
    void init()
    {
        // Drops the answers and recorded messages of the test before, so that a leftover answer is
        // not given to the wrong question.
        m_dialogs = FakeDialogs();
        // The project state lives outside Program and would survive its end. It is reset before
        // start, so that the new window does not begin with the last test's project.
        projectState() = ProjectState();
        start();
    }

    void cleanup() { m_program.reset(); }

    void aProjectFromCreationToTheRecentList()
    {
        QTemporaryDir dir;
        const QString base = MainWindow::baseCaption();

        action("actNewProject")->trigger();
        // This dialog does not block: trigger returns while it is still open, and the test fills
        // it in from here.
        NewProjectDialog *newProject = m_window->newProjectDialog();
        QVERIFY(newProject->isVisible());
        newProject->nameField()->setText(QStringLiteral("Demo"));
        newProject->locationField()->setText(dir.path());
        newProject->createButton()->click();
        QVERIFY(!newProject->isVisible());
        QVERIFY(action("actNewForm")->isEnabled());
        // "[*]" is Qt's placeholder for the modified mark, which windowTitle returns as written.
        // After creation the title has no project name yet; opening the project below adds " -
        // Demo".
        QCOMPARE(m_window->windowTitle(), base + QStringLiteral("[*]"));
        QCOMPARE(m_window->header()->text(), QStringLiteral("Form1.form"));
        QVERIFY(m_window->document().isEditable());
        const QString projectFile = dir.filePath(QStringLiteral("Demo.qvp"));
        // The explorer's root shows the project's name.
        QTreeWidget *tree = m_window->explorerWindow()->tree();
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Demo"));
        // The new project is in the recent list at once.
        QVERIFY(action("actRecent1")->isVisible());
        QCOMPARE(action("actRecent1")->toolTip(), projectFile);

        // The new form dialog blocks inside trigger, so the steps that fill it in are queued
        // beforehand and run in the dialog's own event loop. Queued after the trigger, they would
        // come too late and the test would hang.
        QTimer::singleShot(0, m_window, [this] {
            NewFormDialog *newForm = m_window->newFormDialog();
            newForm->nameField()->setText(QStringLiteral("Second"));
            newForm->createButton()->click();
        });
        action("actNewForm")->trigger();
        // Form1.form came with the new project, so the added form makes two.
        QCOMPARE(m_window->explorerWindow()->formNames(),
                 (QStringList{QStringLiteral("Form1.form"), QStringLiteral("Second.form")}));
        // The new form is open, and shown as the open one.
        QCOMPARE(m_window->document().filePath(), dir.filePath(QStringLiteral("forms/Second.form")));
        QCOMPARE(m_window->header()->text(), QStringLiteral("Second.form"));
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Second.form"));
        QCOMPARE(m_window->designer()->model().formName(), QStringLiteral("Second"));
        openForm(QStringLiteral("Form1.form"));

        m_window->document().setFormLabel(QStringLiteral("Saved"));
        action("actSave")->trigger();
        // Reading the file itself shows that the label reached the disk and not just the model.
        QFile form(dir.filePath(QStringLiteral("forms/Form1.form")));
        QVERIFY(form.open(QIODevice::ReadOnly));
        QVERIFY(form.readAll().contains("#Label:Saved#"));

        // The file dialog is asked during the trigger, so its answer has to be waiting already.
        m_dialogs.fileAnswers.enqueue(projectFile);
        action("actOpenProject")->trigger();
        QCOMPARE(m_window->windowTitle(), base + QStringLiteral(" - Demo[*]"));
        // The created project is listed, as a project opened with "Open project" is.
        QVERIFY(action("actRecent1")->isVisible());
        QCOMPARE(action("actRecent1")->toolTip(), projectFile);

        // Closing the project asks a question first; true lets it go ahead.
        m_dialogs.questionAnswers.enqueue(true);
        action("actCloseProject")->trigger();
        QVERIFY(!action("actNewForm")->isEnabled());
        QVERIFY(!m_window->document().isEditable());
        QCOMPARE(m_window->explorerWindow()->formNames(), QStringList());
        // Without a project the root falls back to the plain text "Project".
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Project"));

        // The old program goes before the new one is made, so the recent entry checked next can
        // come from nothing but stored settings.
        m_program.reset();
        start();
        QAction *recent = action("actRecent1");
        QVERIFY(recent->isVisible());
        QCOMPARE(recent->toolTip(), projectFile);
        recent->trigger();
        QCOMPARE(m_window->windowTitle(), base + QStringLiteral(" - Demo[*]"));
        QVERIFY(action("actNewForm")->isEnabled());
        QCOMPARE(m_window->document().filePath(), dir.filePath(QStringLiteral("forms/Form1.form")));
        // The label was saved before the restart, so finding it here shows that the form was read
        // back from its file.
        QCOMPARE(m_window->designer()->model().formLabel(), QStringLiteral("Saved"));
    }

    // Switching forms writes the form that is left only when it holds changes:
    // a file another program wrote, or one whose change was undone, stays as it is.
    void switchingFormsWritesOnlyAChangedForm()
    {
        QTemporaryDir dir;
        const QString formA = dir.filePath(QStringLiteral("forms/A.form"));
        const QString formB = dir.filePath(QStringLiteral("forms/B.form"));
        // This file ends its lines with a bare line feed and holds a line that is no form object.
        // The test compares raw bytes, so a change of line ends alone would fail it.
        const QByteArray bytesA =
            "# Quorvex File - do not change.\nRIZEZirorezObject#Type:Form#Name:A#Label:A#"
            "FormTickerText:#\nwritten by another tool\n";
        const QByteArray bytesB = "# Quorvex File - do not change.\r\nRIZEZirorezObject#Type:Form#Name:B#"
                                  "Label:B#FormTickerText:#\r\n";
        writeFile(formA, bytesA);
        writeFile(formB, bytesB);
        writeFile(dir.filePath(QStringLiteral("Two.qvp")), "QuorvexProject\r\nTwo\r\nJava\r\n");
        m_dialogs.fileAnswers.enqueue(dir.filePath(QStringLiteral("Two.qvp")));
        action("actOpenProject")->trigger();
        // No form is remembered for this new folder, so the first one opens.
        QCOMPARE(m_window->document().filePath(), formA);

        openForm(QStringLiteral("B.form"));
        QCOMPARE(readFile(formA), bytesA);

        QGuiApplication::clipboard()->setText(QStringLiteral("RIZEZirorezObject#Type:Gauge#Label:Level#"));
        action("actPaste")->trigger();
        // Paste and undo bring B back to its unmodified state, so leaving it must not write the
        // file even though it was edited in between.
        action("actUndo")->trigger();
        openForm(QStringLiteral("A.form"));
        QCOMPARE(readFile(formB), bytesB);

        // The clipboard still holds the gauge line, so this paste changes A for good and the
        // switch has to write it.
        action("actPaste")->trigger();
        openForm(QStringLiteral("B.form"));
        QVERIFY(readFile(formA).contains("#Label:Level#"));
        // The full record of dialogs holds just the file dialog: switching forms neither asked nor
        // complained.
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral(
                                      "openFile|Open project|Telvanic project (*.qvp)")}); // nothing else
    }

    // Opens a project of two empty forms, A and B, with "Open project".
    QString openTwoForms(const QTemporaryDir &dir)
    {
        // Both forms get the label "x" and no items. The project file beside the forms folder
        // gives its name, Two, on its second line.
        for (const char *name : {"A", "B"}) {
            writeFile(dir.filePath(QStringLiteral("forms/%1.form").arg(QLatin1String(name))),
                      "# Quorvex File - do not change.\r\nRIZEZirorezObject#Type:Form#Name:" +
                          QByteArray(name) + "#Label:x#FormTickerText:#\r\n");
        }
        const QString projectFile = dir.filePath(QStringLiteral("Two.qvp"));
        writeFile(projectFile, "QuorvexProject\r\nTwo\r\nJava\r\n");
        // Queued right before the trigger that uses it up, so the helper can be called several
        // times in a test.
        m_dialogs.fileAnswers.enqueue(projectFile);
        action("actOpenProject")->trigger();
        return projectFile;
    }

    // A project opens with the form last open in it, as the user left it; the
    // first form when that one is gone. The root of the explorer shows the
    // name the project file gives.
    void aProjectReopensWithTheFormLastOpen_data()
    {
        QTest::addColumn<QString>("lastOpen");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("opened");
        QTest::newRow("second form") << QStringLiteral("B.form") << false << QStringLiteral("B.form");
        QTest::newRow("first form") << QStringLiteral("A.form") << false << QStringLiteral("A.form");
        QTest::newRow("second form gone") << QStringLiteral("B.form") << true << QStringLiteral("A.form");
        // No file is called Start.form at first. The test takes this name as the sign to rename
        // A.form, which is open, instead of clicking a node.
        QTest::newRow("renamed") << QStringLiteral("Start.form") << false << QStringLiteral("Start.form");
    }

    void aProjectReopensWithTheFormLastOpen()
    {
        QFETCH(QString, lastOpen);
        QFETCH(bool, deleted);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        const QString projectFile = openTwoForms(dir);
        QCOMPARE(m_window->explorerWindow()->tree()->topLevelItem(0)->text(0), QStringLiteral("Two"));
        if (lastOpen == QLatin1String("Start.form")) {
            renameFormNode(QStringLiteral("A.form"), QStringLiteral("Start"));
        } else {
            openForm(lastOpen);
        }
        // Another project open in between keeps its own.
        QTemporaryDir other;
        // This project has the same name and form names but lies in another folder. It must open
        // with A even when B was last open in the first one, so the memory cannot go by project
        // name.
        openTwoForms(other);
        QCOMPARE(QFileInfo(m_window->document().filePath()).fileName(), QStringLiteral("A.form"));

        // The program ends before the form is deleted, so the loss is first met when the project
        // is opened again.
        m_program.reset();
        if (deleted)
            QVERIFY(QFile::remove(dir.filePath(QStringLiteral("forms/")) + lastOpen));
        start();
        m_dialogs.fileAnswers.enqueue(projectFile);
        action("actOpenProject")->trigger();
        QCOMPARE(QFileInfo(m_window->document().filePath()).fileName(), opened);
        QCOMPARE(m_window->explorerWindow()->tree()->currentItem()->text(0), opened);
    }

    void theHeaderFollowsARenameOfTheOpenForm()
    {
        QTemporaryDir dir;
        openTwoForms(dir);
        QCOMPARE(m_window->header()->text(), QStringLiteral("A.form"));
        // A.form is the open form at this point, so the rename has to reach the document's path
        // and the header as well as the node.
        QTreeWidgetItem *node = renameFormNode(QStringLiteral("A.form"), QStringLiteral("Start"));
        QCOMPARE(node->text(0), QStringLiteral("Start.form"));
        QCOMPARE(m_window->document().filePath(), dir.filePath(QStringLiteral("forms/Start.form")));
        QCOMPARE(m_window->header()->text(), QStringLiteral("Start.form"));
        // The watcher's later look at the folder keeps it so.
        QTest::qWait(300);
        QCOMPARE(m_window->header()->text(), QStringLiteral("Start.form"));
        // Start.form stays ahead of B.form: a renamed form keeps its place and is not sorted in by
        // its new name.
        QCOMPARE(m_window->explorerWindow()->formNames(),
                 (QStringList{QStringLiteral("Start.form"), QStringLiteral("B.form")}));
    }

    // An item tool picked and then left for another form inserts nothing there.
    void anItemToolLeftPickedInsertsNothingIntoTheNextForm()
    {
        QTemporaryDir dir;
        openTwoForms(dir);
        MainWindowDriver driver(*m_window);
        driver.pick(ControlsPalette::Gauge);
        openForm(QStringLiteral("B.form"));
        QCOMPARE(m_window->document().model().itemCount(), 0);
        QVERIFY(!m_window->document().isModified());
        // Leaving the form also drops the picked tool, so the palette is back on its pointer and
        // the next press in B would not insert a gauge.
        QCOMPARE(driver.pickedEntry(), int(ControlsPalette::Pointer));
    }

    void aRecentProjectThatIsGoneLeavesNoProjectOpen()
    {
        // Puts a project file that does not exist into the stored recent list. The restart below
        // lets a new program read it.
        QSettings(QStringLiteral("Varnholt"), QStringLiteral("Lumora"))
            .setValue(QStringLiteral("File1"), QStringLiteral("/nowhere/Gone.qvp"));
        m_program.reset();
        start();
        action("actRecent1")->trigger();
        // The whole record is compared, so the message must come exactly once and alone.
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral("information|Error|The file does not exist.")});
        QVERIFY(!action("actNewForm")->isEnabled());
        // The failed entry stays in the list, so a project that is away for a while can still be
        // picked later.
        QVERIFY(action("actRecent1")->isVisible());
    }

    // Whatever leaves an edited form saves it first: opening another form,
    // closing the project, quitting. A form that cannot be saved stays open
    // with its edits, and the user is told why.
    void leavingAnEditedFormSavesIt_data()
    {
        QTest::addColumn<QString>("command"); // an action, or the node of another form
        QTest::addColumn<bool>("writable");
        // Three ways of leaving, each with a form that can be saved and one that cannot, give six
        // rows.
        for (const bool writable : {true, false}) {
            const char *failing = writable ? "" : ", cannot be saved";
            QTest::addRow("another form%s", failing) << QStringLiteral("B.form") << writable;
            QTest::addRow("close project%s", failing) << QStringLiteral("actCloseProject") << writable;
            QTest::addRow("quit%s", failing) << QStringLiteral("actExit") << writable;
        }
    }

    void leavingAnEditedFormSavesIt()
    {
        QFETCH(QString, command);
        QFETCH(bool, writable);
        QTemporaryDir dir;
        openTwoForms(dir);
        // missing-folder is not created, so writing the form there fails when the file is to be
        // created. The writable case keeps the path the form already has.
        const QString formFile =
            dir.filePath(writable ? QStringLiteral("forms/A.form") : QStringLiteral("missing-folder/A.form"));
        m_window->document().setFilePath(formFile);
        m_window->document().setFormLabel(QStringLiteral("Edited"));
        // Forgets the file dialog of openTwoForms, so that what is recorded from here on comes
        // from leaving the form.
        m_dialogs.shown.clear();
        m_dialogs.questionAnswers.enqueue(true); // closing and quitting ask first

        // The node is clicked directly because openForm would also check that the other form
        // opened, and in the failing rows it must not.
        if (command.endsWith(QStringLiteral(".form")))
            MainWindowDriver(*m_window).clickNode(command);
        else
            action(qPrintable(command))->trigger();
        // After a save that worked, the window may be closing, so this branch looks at the file
        // and the recorded messages alone.
        if (writable) {
            QVERIFY(readFile(formFile).contains("#Label:Edited#"));
            QVERIFY(m_dialogs.shown.filter(QStringLiteral("error|")).isEmpty());
            return;
        }
        // Checked first because last() needs a list with something in it.
        QVERIFY(!m_dialogs.shown.isEmpty());
        QVERIFY(m_dialogs.shown.last().startsWith(QStringLiteral("error|Error|Cannot create file")));
        QVERIFY(m_window->isVisible());
        QVERIFY(action("actCloseProject")->isEnabled());
        QCOMPARE(m_window->document().filePath(), formFile);
        QCOMPARE(m_window->document().model().formLabel(), QStringLiteral("Edited"));
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_window->header()->text(), QStringLiteral("A.form *"));
    }

    // Unsaved edits show as the "*" of the caption and beside the form's name
    // in the header, until saved or undone; without a form the header is empty.
    void unsavedEditsAreMarked()
    {
        QTemporaryDir dir;
        openTwoForms(dir);
        MainWindowDriver driver(*m_window);
        // Asks for the window's flag and the header's "*" together. marked and unmarked are not
        // opposites: if just one of the two marks changed, both would be false and the test would
        // fail.
        const auto marked = [this](const QString &form) {
            return m_window->isWindowModified() && m_window->header()->text() == form + QStringLiteral(" *");
        };
        const auto unmarked = [this](const QString &form) {
            return !m_window->isWindowModified() && m_window->header()->text() == form;
        };
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("[*]")));
        QVERIFY(unmarked(QStringLiteral("A.form")));
        driver.pick(ControlsPalette::Gauge);
        driver.pressBelowItems();
        QVERIFY(marked(QStringLiteral("A.form")));
        action("actUndo")->trigger();
        QVERIFY(unmarked(QStringLiteral("A.form")));
        action("actRedo")->trigger();
        QVERIFY(marked(QStringLiteral("A.form")));
        // The inserted gauge is part of the saved form now, so deleting it next counts as a new
        // change.
        action("actSave")->trigger();
        QVERIFY(unmarked(QStringLiteral("A.form")));

        driver.choose(QStringLiteral("Gauge1"));
        action("actDelete")->trigger();
        QVERIFY(marked(QStringLiteral("A.form")));
        // Opening B saves the edited A on the way, and the mark does not carry over to B.
        openForm(QStringLiteral("B.form"));
        QVERIFY(unmarked(QStringLiteral("B.form")));
        m_window->document().setFormLabel(QStringLiteral("Edited"));
        QVERIFY(marked(QStringLiteral("B.form")));
        m_dialogs.questionAnswers.enqueue(true);
        action("actCloseProject")->trigger();
        // With no form open the header text is empty and carries no "*".
        QVERIFY(unmarked(QString()));
        QVERIFY(readFile(dir.filePath(QStringLiteral("forms/B.form"))).contains("#Label:Edited#"));
    }

    void closingTheExplorerUnticksItsEntry()
    {
        // close() returns true when the window accepted the close; its menu entry has to follow,
        // although the action itself was not used.
        QVERIFY(m_window->explorerWindow()->close());
        QVERIFY(!action("actWindowsExplorer")->isChecked());
    }
};

QTEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
