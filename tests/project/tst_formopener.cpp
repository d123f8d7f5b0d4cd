/*
 * Checks against real files how a form travels between the document and the disk: when another
 * form is selected, when another program touches the file, when reading or writing fails, and when
 * the form is renamed or deleted. Every test starts with project P loaded, A.form open and B.form
 * beside it. The tests act mainly through the explorer's tree and then compare the document, the
 * file, the selected node and the dialogs that were shown. Answers to questions are queued before
 * the step that asks.
 */
#include "project/ProjectParts.h"
#include "support/TemporarySettings.h"
#include "toolwindows/PropertyGrid.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

class TestFormOpener : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ProjectParts> m_parts;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    FormDocument &document() const { return m_parts->document; }
    const FormModel &model() const { return m_parts->model(); }
    // Changing the current item sends the same selection signals as a click, so the whole chain of
    // saving the old form and reading the new one runs inside this call.
    void select(const QString &form) const
    {
        m_parts->explorer->tree()->setCurrentItem(m_parts->formNode(form));
    }
    void insertTextField() const { document().insertItem(ItemType::TextField); }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_parts = std::make_unique<ProjectParts>();
        m_dir = std::make_unique<QTemporaryDir>();
        const QString project = writeProject(
            m_dir->path(), QStringLiteral("P"),
            {{QStringLiteral("A.form"), newFormFile("A")}, {QStringLiteral("B.form"), newFormFile("B")}});
        // Written before the project is loaded, so that the tree gets the image node a later test
        // selects.
        writeFile(path(QStringLiteral("res/logo.png")), "png");
        QVERIFY(m_parts->lifecycle->loadProject(project));
        // Loading opens the first form by itself; the tests rely on A.form being the open one.
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("forms/A.form")));
    }

    void cleanup()
    {
        // The order matters: the objects that watch and write the files go first, then the folder,
        // and the settings last.
        m_parts.reset();
        m_dir.reset();
        m_settings.reset();
    }

    void switchingFormsKeepsEveryEdit()
    {
        insertTextField();
        select(QStringLiteral("B.form"));
        QCOMPARE(model().formName(), QStringLiteral("B"));
        // B.form has no items, so a count other than 0 would mean that A's text field was carried
        // over.
        QCOMPARE(model().itemCount(), 0);
        QCOMPARE(m_parts->header, QStringLiteral("B.form"));
        select(QStringLiteral("A.form"));
        // The field was never saved by hand; it is back because leaving A.form wrote it and
        // returning read it again.
        QCOMPARE(model().itemCount(), 1);
        QCOMPARE(model().copyItem(0).name, QStringLiteral("TextField1"));
        // One for loading the project in init, one for B.form and one for the return to A.form.
        QCOMPARE(m_parts->presses, 3);
        QVERIFY(m_parts->dialogs.shown.isEmpty());
    }

    void aValueStillBeingTypedGoesWithTheFormItLeaves()
    {
        m_parts->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_parts->window));
        PropertyGrid *grid = m_parts->properties->grid();
        // Column 1 holds the value. The editor is a child of the grid's viewport, where the next
        // line finds it.
        grid->editItem(grid->topLevelItem(grid->rowOf(QStringLiteral("Label"))), 1);
        auto *editor = grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Changes the text in the editor only. No Return key follows, so the document does not
        // know the value until the switch commits it.
        editor->setText(QStringLiteral("Typed"));

        select(QStringLiteral("B.form"));
        QCOMPARE(model().formName(), QStringLiteral("B"));
        // The value has to be committed before A.form is saved and before B.form replaces the
        // model; otherwise it would be lost or end up in B.
        QVERIFY(readFile(path(QStringLiteral("forms/A.form"))).contains("#Label:Typed#"));
    }

    // Another program changes or deletes the open form's file: the user is
    // told and chooses, and a question that destroys edits defaults to No.
    void theOpenFileChangedByAnotherProgram_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("label");     // shown afterwards; empty when the form is closed
        QTest::addColumn<QByteArray>("onDisk"); // the label in the file afterwards, empty when none
        const QString changed = QStringLiteral("File changed");
        const QString deleted = QStringLiteral("File deleted");
        // An empty question means that no dialog may appear. The answer is still queued in this
        // row but stays unused.
        QTest::newRow("changed, no edits: reloaded")
            << false << false << false << QString() << QStringLiteral("Other") << QByteArray("Other");
        QTest::newRow("changed, edits, reload")
            << true << false << true << changed << QStringLiteral("Other") << QByteArray("Other");
        QTest::newRow("changed, edits, keep mine")
            << true << false << false << changed << QStringLiteral("Edited") << QByteArray("Edited");
        QTest::newRow("deleted, saved again")
            << true << true << true << deleted << QStringLiteral("Edited") << QByteArray("Edited");
        // The form is closed and the file stays away, so both the label and the content on disk
        // are expected empty.
        QTest::newRow("deleted, closed") << true << true << false << deleted << QString() << QByteArray();
    }

    void theOpenFileChangedByAnotherProgram()
    {
        QFETCH(bool, edited);
        QFETCH(bool, deleted);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(QString, label);
        QFETCH(QByteArray, onDisk);
        const QString file = path(QStringLiteral("forms/A.form"));
        if (edited)
            document().setFormLabel(QStringLiteral("Edited"));
        // Queued before the file is touched, because the question comes up later, from within the
        // event loop that the QTRY checks run.
        m_parts->dialogs.questionAnswers.enqueue(answer);

        if (deleted)
            QVERIFY(QFile::remove(file));
        else
            writeFile(file, QByteArray(newFormFile("A")).replace("#Label:A#", "#Label:Other#"));
        // Replacing the whole "#Label:A#" leaves the form's name alone, so only the label tells
        // the two versions apart.
        if (question.isEmpty()) {
            QTRY_COMPARE(model().formLabel(), label);
            QVERIFY(m_parts->dialogs.shown.isEmpty());
        } else {
            QTRY_COMPARE(m_parts->dialogs.shown.size(), 1);
            QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("question|") + question));
            // Reloading throws the user's edits away and so defaults to No. Saving a deleted file
            // again loses nothing, so that question is not in the list.
            QCOMPARE(m_parts->dialogs.noByDefault,
                     question == QStringLiteral("File changed") ? QStringList{question} : QStringList());
        }
        QCOMPARE(model().formLabel(), label);
        QCOMPARE(m_parts->document.filePath(), label.isEmpty() ? QString() : file);
        // The tree shows the form that is open, and no other.
        QTRY_COMPARE(m_parts->selectedNode(),
                     label.isEmpty() ? nullptr : m_parts->formNode(QStringLiteral("A.form")));

        // A save writes what the user chose to keep, and asks nothing more.
        QVERIFY(m_parts->forms->save());
        // Gives the watcher time to notice the save. It must not take the program's own write for
        // a foreign change and ask a second time.
        QTest::qWait(400);
        QCOMPARE(m_parts->dialogs.shown.size(), question.isEmpty() ? 0 : 1);
        // In the closed row no form is open, so the save above succeeds without writing and must
        // not bring the file back.
        if (onDisk.isEmpty())
            QVERIFY(!QFileInfo::exists(file));
        else
            QVERIFY(readFile(file).contains(QByteArray("#Label:").append(onDisk).append('#')));
    }

    // A change not yet noticed when the user saves is put to the user first.
    void aSaveNeverWritesOverAnotherProgramsChangeUnasked_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("reload") << true << QByteArray("Other");
        QTest::newRow("keep mine") << false << QByteArray("Edited");
    }

    void aSaveNeverWritesOverAnotherProgramsChangeUnasked()
    {
        QFETCH(bool, answer);
        QFETCH(QByteArray, onDisk);
        const QString file = path(QStringLiteral("forms/A.form"));
        document().setFormLabel(QStringLiteral("Edited"));
        // No event loop runs between this write and the save, so the watcher cannot have reported
        // the change; save() has to find it by itself.
        writeFile(file, QByteArray(newFormFile("A")).replace("#Label:A#", "#Label:Other#"));
        m_parts->dialogs.questionAnswers.enqueue(answer);

        // True for both answers: after a reload the form and its file agree, so the save counts as
        // done although the edit is gone.
        QVERIFY(m_parts->forms->save());
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("question|File changed")));
        QVERIFY(readFile(file).contains(QByteArray("#Label:").append(onDisk).append('#')));
    }

    void theSavedFormByteForByte()
    {
        QVERIFY(m_parts->forms->save());
        // The new form's two lines are followed by 32 command lines, one for each slot even when
        // it is empty, which makes 34 lines.
        QByteArray expected = newFormFile("A");
        for (int slot = 0; slot < 32; ++slot)
            expected += "RIZEZirorezObject#Type:Command#Caption:#Priority:#CType:#\r\n";
        QCOMPARE(readFile(path(QStringLiteral("forms/A.form"))), expected);
    }

    void selectingOtherNodesSavesNothingAndReselectingReadsTheFormBack()
    {
        document().setFormLabel(QStringLiteral("Edited"));
        QTreeWidget *tree = m_parts->explorer->tree();
        // The root, the forms group, the images group and an image: none of them is a form, so the
        // open form stays open and unsaved.
        for (QTreeWidgetItem *node :
             {tree->topLevelItem(0), tree->topLevelItem(0)->child(0), tree->topLevelItem(0)->child(1),
              m_parts->imageNode(QStringLiteral("logo.png"))}) {
            tree->setCurrentItem(node);
            // Still exactly the bytes from init. A save would have added the command lines and the
            // new label.
            QCOMPARE(readFile(path(QStringLiteral("forms/A.form"))), newFormFile("A"));
        }
        // Cleared by hand, so that the flag checked at the end can only have been set by selecting
        // the form again.
        document().modelForLayout().setFormSelected(false);
        select(QStringLiteral("A.form"));
        QCOMPARE(model().formLabel(), QStringLiteral("Edited"));
        QVERIFY(readFile(path(QStringLiteral("forms/A.form"))).contains("#Label:Edited#"));
        QVERIFY(model().isFormSelected());
    }

    void aFileOfOnlyTheHeaderLineOpensAsAnEmptyForm()
    {
        // A.form gets an item and a command, so anything that opening B.form fails to reset would
        // show up in the checks below.
        insertTextField();
        document().addCommand({QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("EXIT")});
        writeFile(path(QStringLiteral("forms/B.form")), "# Quorvex File - do not change.\r\n");
        select(QStringLiteral("B.form"));
        QCOMPARE(model().itemCount(), 0);
        QCOMPARE(model().formName(), QString());
        QCOMPARE(model().formLabel(), QString());
        QCOMPARE(model().tickerText(), QString());
        QCOMPARE(model().indexOfCommand(QStringLiteral("Exit")), FormModel::NoCommandIndex);
    }

    void aFormThatCannotBeReadLeavesTheShownFormInItsOwnFile()
    {
        insertTextField();
        // The file has to go first, since a folder cannot be made where a file of that name
        // stands.
        QVERIFY(QFile::remove(path(QStringLiteral("forms/B.form"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("forms/B.form")))); // a folder cannot be read as a form

        QVERIFY(!m_parts->forms->openForm(QStringLiteral("B.form")));
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("error|Error|Cannot open file")));
        QCOMPARE(model().formName(), QStringLiteral("A"));
        QCOMPARE(m_parts->header, QStringLiteral("A.form"));
        QCOMPARE(m_parts->selectedNode(), m_parts->formNode(QStringLiteral("A.form")));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("forms/A.form")));
        // After the failed opening the document must still point to A.form; had the path already
        // moved on to B.form, this save would go to the wrong place.
        QVERIFY(m_parts->forms->save());
        QVERIFY(readFile(path(QStringLiteral("forms/A.form"))).contains("#Type:TextField#"));
    }

    void aFormThatCannotBeSavedKeepsItOpen()
    {
        // The folder "gone" does not exist, so saving has to fail. Switching saves the open form
        // first, and that failure must stop the switch before B.form is read.
        m_parts->document.setFilePath(path(QStringLiteral("gone/A.form")));
        document().setFormLabel(QStringLiteral("Edited"));
        select(QStringLiteral("B.form"));
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("error|Error|Cannot create file")));
        QCOMPARE(model().formName(), QStringLiteral("A"));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("gone/A.form")));
        // The tree shows the form that stayed open, not the one clicked.
        QCOMPARE(m_parts->selectedNode(), m_parts->formNode(QStringLiteral("A.form")));
    }

    void anInterruptedSaveLeavesTheOldFileWhole()
    {
#ifdef Q_OS_UNIX
        // Makes the file far larger than the limit below; the 32 empty command lines alone take 32
        // * 59 = 1888 bytes.
        for (int i = 0; i < 50; ++i)
            insertTextField();
        // The file size limit stops the write part-way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again. With the signal ignored, a write past the limit fails with an error
        // instead of ending the process.
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = m_parts->forms->save();
        // Put back before the first check, because a failing check leaves the function at once and
        // the limit would then apply to all later tests.
        setrlimit(RLIMIT_FSIZE, &previous);

        QVERIFY(!saved);
        QCOMPARE(readFile(path(QStringLiteral("forms/A.form"))), newFormFile("A"));
        // The folder may hold nothing but the two forms, so a partly written temporary file must
        // be gone as well.
        QCOMPARE(QDir(path(QStringLiteral("forms"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("A.form"), QStringLiteral("B.form")}));
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("error|Error|Cannot create file")));
#else
        QSKIP("needs a file size limit");
#endif
    }

    void renamingTheOpenFormMovesItsFile()
    {
        insertTextField();
        m_parts->explorer->show();
        QTreeWidget *tree = m_parts->explorer->tree();
        tree->editItem(m_parts->formNode(QStringLiteral("A.form")));
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Typed without an extension; the explorer is expected to add ".form".
        editor->setText(QStringLiteral("Start"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits once the key is handled

        // The renamed form keeps its place in front of B.form.
        QCOMPARE(m_parts->explorer->formNames(),
                 (QStringList{QStringLiteral("Start.form"), QStringLiteral("B.form")}));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("forms/Start.form")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("forms/A.form"))));
        // The save has to follow the document's new path. Written to the old one, it would bring
        // A.form back as a second copy.
        QVERIFY(m_parts->forms->save());
        QVERIFY(readFile(path(QStringLiteral("forms/Start.form"))).contains("#Type:TextField#"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("forms/A.form"))));
    }

    void deletingTheOpenFormWritesNothingIntoIt()
    {
        m_parts->dialogs.questionAnswers.enqueue(true);
        m_parts->explorer->deleteFormAction()->trigger();
        QCOMPARE(m_parts->dialogs.shown,
                 QStringList{QStringLiteral("question|Delete file?|Do you really want to delete the file?")});
        QCOMPARE(m_parts->dialogs.noByDefault, QStringList{QStringLiteral("Delete file?")});
        // The path has to be emptied together with the file, or the next save or switch would
        // create the deleted form again.
        QCOMPARE(m_parts->document.filePath(), QString());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("forms/A.form"))));
        QCOMPARE(m_parts->explorer->formNames(), QStringList{QStringLiteral("B.form")});
        QCOMPARE(m_parts->selectedNode()->text(0), QStringLiteral("Forms"));
        // The form is closed: nothing of it is left to edit or save.
        QCOMPARE(model().formName(), QString());
        QCOMPARE(model().itemCount(), 0);
        QCOMPARE(m_parts->properties->grid()->rowCount(), 0);
        // With no form open there is nothing to write, and that counts as success.
        QVERIFY(m_parts->forms->save());
        // Selecting a form normally saves the one it leaves; here there is none to save, and
        // A.form must stay deleted.
        select(QStringLiteral("B.form"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("forms/A.form"))));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("forms/B.form")));
    }
};

QTEST_MAIN(TestFormOpener)
#include "tst_formopener.moc"
