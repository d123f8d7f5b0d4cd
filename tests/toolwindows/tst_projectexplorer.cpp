/*
 * Drives a ProjectExplorer over real files in a temporary folder and checks its tree, its actions,
 * its signals and the files left on disk. Before each test init() writes two forms and two
 * pictures and adds them to a new explorer; cleanup() takes both down again. Dialogs go to a
 * FakeDialogs: a test queues the answers, triggers the action, then compares the recorded
 * messages. Signal spies must exist before the step they watch, and where they are created decides
 * which selections they count.
 */
#include "designer/model/TextFile.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"
#include "toolwindows/ProjectExplorer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

} // namespace

// Holds the state shared by the tests. The explorer works with m_dialogs and with the files under
// m_dir, so both are declared before it and outlive it.
class TestProjectExplorer : public QObject {
    Q_OBJECT

private:
    // Answers wait in questionAnswers and fileAnswers; what was displayed collects in shown as
    // "kind|title|text", in the order it appeared.
    FakeDialogs m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProjectExplorer> m_explorer;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QTreeWidget *tree() const { return m_explorer->tree(); }
    QTreeWidgetItem *root() const { return tree()->topLevelItem(0); }
    // Looks through the whole tree for an exact text and returns the first match, or null when
    // there is none. The text must be the present one: after a rename the old name finds nothing.
    QTreeWidgetItem *find(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Types a new text into a node as the user does; false when the node cannot be edited.
    bool typeInto(QTreeWidgetItem *node, const QString &text)
    {
        tree()->setCurrentItem(node);
        tree()->editItem(node);
        // The open editor is a line edit inside the viewport; for a node that cannot be edited
        // none is created, and the search gives null.
        auto *editor = tree()->viewport()->findChild<QLineEdit *>();
        if (!editor)
            return false;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits once the key is handled
        return true;
    }
    // Sorted by name, so expected lists are alphabetical, unlike formNames() and imageNames(),
    // which follow the order of the nodes. A folder that does not exist gives an empty list.
    QStringList filesIn(const QString &folder) const
    {
        return QDir(path(folder)).entryList(QDir::Files, QDir::Name);
    }

private slots:
    void init()
    {
        // Drops messages and unused answers of the previous test; rename(), for one, queues an
        // answer even for forms, which ask no question.
        m_dialogs = FakeDialogs();
        m_dir = std::make_unique<QTemporaryDir>();
        for (const char *file : {"forms/Form1.form", "forms/B.form", "res/logo.png", "res/other.png"})
            writeFile(path(QLatin1String(file)), file);
        m_explorer = std::make_unique<ProjectExplorer>(m_dialogs);
        m_explorer->setFolders(path(QStringLiteral("forms/")), path(QStringLiteral("res/")));
        m_explorer->setProjectOpen(true);
        // Form1 is added before B on purpose for the checks: a tree sorted by name would give the
        // opposite order and fail them.
        m_explorer->addForm(QStringLiteral("Form1.form"));
        m_explorer->addForm(QStringLiteral("B.form"));
        m_explorer->addPicture(QStringLiteral("logo.png"));
        m_explorer->addPicture(QStringLiteral("other.png"));
        m_explorer->show();
    }

    void cleanup()
    {
        // The explorer goes before the folder it works on is deleted.
        m_explorer.reset();
        m_dir.reset();
    }

    void theTreeAndItsFixedNodes()
    {
        QCOMPARE(m_explorer->windowTitle(), QStringLiteral("Project"));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(root()->text(0), QStringLiteral("Project"));
        QCOMPARE(root()->child(0)->text(0), QStringLiteral("Forms"));
        QCOMPARE(root()->child(1)->text(0), QStringLiteral("Images"));
        QCOMPARE(m_explorer->formNames(),
                 (QStringList{QStringLiteral("Form1.form"), QStringLiteral("B.form")}));
        QCOMPARE(m_explorer->imageNames(),
                 (QStringList{QStringLiteral("logo.png"), QStringLiteral("other.png")}));
        // The project node and the two folder nodes must refuse editing, so typeInto() has to
        // return false for them.
        for (const QString &fixed :
             {QStringLiteral("Project"), QStringLiteral("Forms"), QStringLiteral("Images")})
            QVERIFY2(!typeInto(find(fixed), QStringLiteral("New")), qPrintable(fixed));
        QCOMPARE(root()->text(0), QStringLiteral("Project"));

        // Building the base tree again must replace the old one: the forms and pictures are gone,
        // and the root has two children, not four.
        m_explorer->createBaseTree();
        QCOMPARE(m_explorer->formNames(), QStringList());
        QCOMPARE(m_explorer->imageNames(), QStringList());
        QCOMPARE(root()->childCount(), 2);
    }

    // Deleting needs a form to be selected. Adding a picture is possible from the Images node as
    // well as from a picture below it. Selecting a form is also what opens it; the other nodes
    // open nothing.
    void selectionDecidesTheMenuAndOpensForms_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("deleteForm");
        QTest::addColumn<bool>("addImage");
        QTest::addColumn<bool>("opens");
        QTest::newRow("project") << QStringLiteral("Project") << false << false << false;
        QTest::newRow("forms") << QStringLiteral("Forms") << false << false << false;
        QTest::newRow("form") << QStringLiteral("B.form") << true << false << true;
        QTest::newRow("images") << QStringLiteral("Images") << false << true << false;
        QTest::newRow("image") << QStringLiteral("logo.png") << false << true << false;
    }

    void selectionDecidesTheMenuAndOpensForms()
    {
        QFETCH(QString, node);
        QFETCH(bool, deleteForm);
        QFETCH(bool, addImage);
        QFETCH(bool, opens);
        // init() selects nothing, so both actions must start out disabled.
        QVERIFY(!m_explorer->deleteFormAction()->isEnabled());
        QVERIFY(!m_explorer->addImageAction()->isEnabled());
        QSignalSpy opened(m_explorer.get(), &ProjectExplorer::formSelected);
        tree()->setCurrentItem(find(node));
        QCOMPARE(m_explorer->deleteFormAction()->isEnabled(), deleteForm);
        QCOMPARE(m_explorer->addImageAction()->isEnabled(), addImage);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        // formSelected carries the file name as shown in the tree, for example "B.form", whereas
        // formFileRenamed carries full paths.
        if (opens)
            QCOMPARE(opened.first().first().toString(), node);
    }

    void selectFirstOpensTheFirstForm()
    {
        QSignalSpy opened(m_explorer.get(), &ProjectExplorer::formSelected);
        m_explorer->selectFirst();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("Form1.form"));
        // Without forms selectFirst() has nothing to open, so the count stays at 1.
        m_explorer->createBaseTree();
        m_explorer->selectFirst();
        QCOMPARE(opened.size(), 1);
    }

    // A form's node removed because its file went leaves nothing selected, so
    // that the tree can show the open form again once its file is back.
    void removingTheSelectedFormSelectsNothingElse()
    {
        // The test clicks at a position in the tree, so the window shown by init() must be on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_explorer.get()));
        QSignalSpy opened(m_explorer.get(), &ProjectExplorer::formSelected);
        QTreeWidgetItem *form1 =
            tree()->findItems(QStringLiteral("Form1.form"), Qt::MatchExactly | Qt::MatchRecursive).first();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(form1).center());
        QCOMPARE(opened.size(), 1);

        // A tree widget may move its current item to a neighbour when the current one is removed.
        // That must not select B.form here, as selecting a form opens it, and the count would rise
        // to 2.
        m_explorer->removeForm(QStringLiteral("Form1.form"));
        QVERIFY(tree()->selectedItems().isEmpty());
        QCOMPARE(opened.size(), 1);
        m_explorer->addForm(QStringLiteral("Form1.form"));
        m_explorer->showOpenForm(QStringLiteral("Form1.form"));
        QCOMPARE(tree()->selectedItems().size(), 1);
        QCOMPARE(tree()->selectedItems().first()->text(0), QStringLiteral("Form1.form"));
        QCOMPARE(opened.size(), 1); // shown, not opened again
    }

    // The node's own extension is appended unless the typed text already ends with it, compared by
    // letter case: "Start" becomes "Start.form", "Start.form" stays, and "Start.FORM" becomes
    // "Start.FORM.form". A refused or empty name puts the old text back and leaves the files as
    // they were.
    void rename_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("typed");
        // Counts for pictures, which ask before renaming. The form rows hold false and are renamed
        // all the same, which shows that forms do not ask.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("shown");     // the node's text afterwards
        QTest::addColumn<QStringList>("files"); // of the node's folder afterwards
        QTest::addColumn<QStringList>("messages");

        const QStringList forms{QStringLiteral("B.form"), QStringLiteral("Form1.form")};
        const QStringList images{QStringLiteral("logo.png"), QStringLiteral("other.png")};
        const QString question =
            QStringLiteral("question|Change filename|Do you really want to change the filename?");
        const QString information = QStringLiteral("information|Information|");
        QTest::newRow("form without extension")
            << QStringLiteral("Form1.form") << QStringLiteral("Start") << false
            << QStringLiteral("Start.form")
            << QStringList{QStringLiteral("B.form"), QStringLiteral("Start.form")} << QStringList();
        QTest::newRow("form with another letter case")
            << QStringLiteral("Form1.form") << QStringLiteral("Start.FORM") << false
            << QStringLiteral("Start.FORM.form")
            << QStringList{QStringLiteral("B.form"), QStringLiteral("Start.FORM.form")} << QStringList();
        QTest::newRow("form with extension")
            << QStringLiteral("Form1.form") << QStringLiteral("Start.form") << false
            << QStringLiteral("Start.form")
            << QStringList{QStringLiteral("B.form"), QStringLiteral("Start.form")} << QStringList();
        // "B" is completed to "B.form", a file init() has written, so the rename is refused and
        // both files remain.
        QTest::newRow("form onto an existing file")
            << QStringLiteral("Form1.form") << QStringLiteral("B") << false << QStringLiteral("Form1.form")
            << forms
            << QStringList{information +
                           QStringLiteral("The file Form1.form cannot be renamed to B.form: a file of "
                                          "that name already exists.")};
        // The message quotes "x/y.form", so the extension is already appended when the name is
        // checked.
        QTest::newRow("form with a separator")
            << QStringLiteral("Form1.form") << QStringLiteral("x/y") << false << QStringLiteral("Form1.form")
            << forms
            << QStringList{
                   information +
                   QStringLiteral("The name \"x/y.form\" cannot be used: names may not contain \"/\".")};
        // An empty text counts as no rename: the old name returns without a message.
        QTest::newRow("form emptied") << QStringLiteral("Form1.form") << QString() << false
                                      << QStringLiteral("Form1.form") << forms << QStringList();
        QTest::newRow("image, Yes") << QStringLiteral("logo.png") << QStringLiteral("banner") << true
                                    << QStringLiteral("banner.png")
                                    << QStringList{QStringLiteral("banner.png"), QStringLiteral("other.png")}
                                    << QStringList{question};
        // Another picture extension does not replace the old one; "banner.jpg" ends up as
        // "banner.jpg.png".
        QTest::newRow("image with another extension")
            << QStringLiteral("logo.png") << QStringLiteral("banner.jpg") << true
            << QStringLiteral("banner.jpg.png")
            << QStringList{QStringLiteral("banner.jpg.png"), QStringLiteral("other.png")}
            << QStringList{question};
        QTest::newRow("image, No") << QStringLiteral("logo.png") << QStringLiteral("banner") << false
                                   << QStringLiteral("logo.png") << images << QStringList{question};
        // The question comes before the check for an existing file, so the answer must be Yes to
        // reach the refusal, and two messages are expected in that order.
        QTest::newRow("image onto an existing file")
            << QStringLiteral("logo.png") << QStringLiteral("other") << true << QStringLiteral("logo.png")
            << images
            << QStringList{question,
                           information + QStringLiteral("The file logo.png cannot be renamed to "
                                                        "other.png: a file of that name already exists.")};
    }

    void rename()
    {
        QFETCH(QString, node);
        QFETCH(QString, typed);
        QFETCH(bool, answer);
        QFETCH(QString, shown);
        QFETCH(QStringList, files);
        QFETCH(QStringList, messages);
        const bool isForm = node.endsWith(QStringLiteral(".form"));
        // Kept as a pointer, because after a successful rename find(node) would no longer find the
        // item.
        QTreeWidgetItem *item = find(node);
        QSignalSpy renamed(m_explorer.get(), &ProjectExplorer::formFileRenamed);
        m_dialogs.questionAnswers.enqueue(answer);

        QVERIFY(typeInto(item, typed));
        QCOMPARE(item->text(0), shown);
        QCOMPARE(filesIn(isForm ? QStringLiteral("forms") : QStringLiteral("res")), files);
        QCOMPARE(m_dialogs.shown, messages);
        // The signal is due only when a form's text really changed. For "B" typed over Form1.form,
        // shown equals node, so none is expected.
        const bool formRenamed = isForm && shown != node;
        QCOMPARE(renamed.size(), formRenamed ? 1 : 0);
        if (formRenamed) {
            // The first argument is the old path and the second the new one, both in full.
            QCOMPARE(renamed.first().at(0).toString(), path(QStringLiteral("forms/") + node));
            QCOMPARE(renamed.first().at(1).toString(), path(QStringLiteral("forms/") + shown));
        }
    }

    void deleteForm_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("No") << false << true
                            << QStringList{QStringLiteral("Form1.form"), QStringLiteral("B.form")};
        QTest::newRow("Yes") << true << true << QStringList{QStringLiteral("Form1.form")};
        // A file that has already vanished must not block the deletion: the node still goes and
        // the signal is still sent.
        QTest::newRow("Yes, the file already gone")
            << true << false << QStringList{QStringLiteral("Form1.form")};
    }

    void deleteForm()
    {
        QFETCH(bool, answer);
        QFETCH(bool, fileThere);
        QFETCH(QStringList, forms);
        if (!fileThere)
            QFile::remove(path(QStringLiteral("forms/B.form")));
        tree()->setCurrentItem(find(QStringLiteral("B.form")));
        // Created after B.form was selected, so the opening caused by that selection is not
        // counted. A count of 0 below then means that the deletion itself opened no other form.
        QSignalSpy opened(m_explorer.get(), &ProjectExplorer::formSelected);
        QSignalSpy deleted(m_explorer.get(), &ProjectExplorer::formFileDeleted);
        m_dialogs.questionAnswers.enqueue(answer);

        m_explorer->deleteFormAction()->trigger();
        QCOMPARE(m_dialogs.shown,
                 QStringList{QStringLiteral("question|Delete file?|Do you really want to delete the file?")});
        QCOMPARE(m_explorer->formNames(), forms);
        // The file remains only if it was there and the answer was No: true for the first row,
        // false for the two others.
        QCOMPARE(QFileInfo::exists(path(QStringLiteral("forms/B.form"))), fileThere && !answer);
        QCOMPARE(deleted.size(), answer ? 1 : 0);
        QCOMPARE(opened.size(), 0);
        if (answer) {
            // After the deletion the selection rests on the Forms node, where there is no form to
            // delete and the action is therefore disabled.
            QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("Forms"));
            QVERIFY(!m_explorer->deleteFormAction()->isEnabled());
        }
    }

    void addImage()
    {
        // The source has the same file name as a picture already in the tree but other content, so
        // the check below can tell which one ended up in res/.
        writeFile(path(QStringLiteral("elsewhere/logo.png")), "new picture");
        // With the folder gone, the import has to create it again. other.png goes with it, which
        // is why logo.png is later the only file there, though the tree still lists both.
        QDir(path(QStringLiteral("res"))).removeRecursively();
        tree()->setCurrentItem(find(QStringLiteral("Images")));

        // The same picture is imported twice: res/ keeps a single file, while each import adds a
        // node, so two names become four.
        for (int i = 0; i < 2; ++i) {
            m_dialogs.fileAnswers.enqueue(path(QStringLiteral("elsewhere/logo.png")));
            m_explorer->addImageAction()->trigger();
        }
        QCOMPARE(m_dialogs.shown.first(), QStringLiteral("openFile|Import|PNG-File (*.png)"));
        QCOMPARE(filesIn(QStringLiteral("res")), QStringList{QStringLiteral("logo.png")});
        QCOMPARE(readFile(path(QStringLiteral("res/logo.png"))), QByteArray("new picture"));
        QCOMPARE(m_explorer->imageNames(),
                 (QStringList{QStringLiteral("logo.png"), QStringLiteral("other.png"),
                              QStringLiteral("logo.png"), QStringLiteral("logo.png")}));

        m_explorer->addImageAction()->trigger(); // cancelled
        m_dialogs.fileAnswers.enqueue(path(QStringLiteral("elsewhere/missing.png")));
        m_explorer->addImageAction()->trigger();
        // Two imports, the cancelled one and the missing file make four open dialogs, and the
        // error message is the fifth entry.
        QCOMPARE(m_dialogs.shown.size(), 5);
        QVERIFY(
            m_dialogs.shown.last().startsWith(QStringLiteral("error|Error|The picture missing.png cannot be "
                                                             "imported.")));
        // Neither the cancelled nor the failed import may leave a node behind.
        QCOMPARE(m_explorer->imageNames().size(), 4);
    }

    // An import never reads without limit nor writes through a link out of the
    // project; what was there stays, and the reason is told.
    void importRefuses_data()
    {
        // The source is the picked file, relative to the temporary folder; the reason is the end
        // of the error message.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason");
        QTest::newRow("larger than any input")
            << QStringLiteral("elsewhere/big.png") << QStringLiteral("the file is larger than 64 MiB");
        QTest::newRow("its name a link out of the project")
            << QStringLiteral("elsewhere/link.png")
            << QStringLiteral("the file is a link to a file outside the project folder");
    }

    void importRefuses()
    {
        QFETCH(QString, source);
        QFETCH(QString, reason);
        writeFile(path(QStringLiteral("elsewhere/link.png")), "new picture");
        const QTemporaryDir outsideProject; // the project is the folder of forms/ and res/
        const QString outside = outsideProject.filePath(QStringLiteral("outside.txt"));
        writeFile(outside, "outside");
        // The link sits at the destination, not at the source: elsewhere/link.png is an ordinary
        // file, and copying it to res/link.png would write through the link into outside.txt.
        QVERIFY(QFile::link(outside, path(QStringLiteral("res/link.png"))));
        QFile big(path(QStringLiteral("elsewhere/big.png")));
        // resize() gives the file its length without writing the content, one byte above the
        // limit, so the smallest size to be refused is tested.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(TextFile::MaxFileBytes + 1));
        big.close();
        tree()->setCurrentItem(find(QStringLiteral("Images")));

        m_dialogs.fileAnswers.enqueue(path(source));
        m_explorer->addImageAction()->trigger();
        // The open dialog and the error message, with no further question in between.
        QCOMPARE(m_dialogs.shown.size(), 2);
        QVERIFY2(m_dialogs.shown.last().endsWith(QStringLiteral("cannot be imported. ") + reason),
                 qPrintable(m_dialogs.shown.last()));
        // The file behind the link must keep its content, the large picture must not appear in
        // res/, and the tree must still list just the two pictures from init().
        QCOMPARE(readFile(outside), QByteArray("outside"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("res/big.png"))));
        QCOMPARE(m_explorer->imageNames().size(), 2);
    }

    void closingTheWindowSaysSo()
    {
        QSignalSpy closed(m_explorer.get(), &ToolWindow::closedByUser);
        // close() sends the same close event as the window's close button and returns true once it
        // is accepted; the window is then hidden, not destroyed, so it can still be queried.
        QVERIFY(m_explorer->close());
        QCOMPARE(closed.size(), 1);
        QVERIFY(m_explorer->isHidden());
    }
};

QTEST_MAIN(TestProjectExplorer)
#include "tst_projectexplorer.moc"
