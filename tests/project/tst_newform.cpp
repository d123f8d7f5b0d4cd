/*
 * Checks how a new form's file comes into being, once through the dialog and once through
 * NewForm::addNewForm directly. The dialog checks the name, writes the file, adds it to the
 * explorer and selects it there, which sends formSelected. When a step is refused, the dialog
 * stays open and the folder and the explorer stay as they were. Each test has its own temporary
 * folder and an explorer that already lists one form.
 */
#include "project/NewForm.h"
#include "project/NewFormDialog.h"
#include "project/ProjectParts.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"
#include "toolwindows/ProjectExplorer.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestNewForm : public QObject {
    Q_OBJECT

private:
    FakeDialogs m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProjectExplorer> m_explorer;
    std::unique_ptr<NewFormDialog> m_dialog;

    // An empty name gives the forms folder itself, with its trailing slash.
    QString formPath(const QString &name) const { return m_dir->filePath(QStringLiteral("forms/") + name); }
    void createForm(const QString &name)
    {
        // Does what a user does, so the result depends on the button: a disabled one ignores the
        // click. Afterwards the dialog is hidden if the form was created and still visible if not.
        m_dialog->show();
        m_dialog->nameField()->setText(name);
        QTest::mouseClick(m_dialog->createButton(), Qt::LeftButton);
    }

private slots:
    void init()
    {
        m_dialogs = FakeDialogs();
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(formPath(QString()));
        m_explorer = std::make_unique<ProjectExplorer>(m_dialogs);
        m_explorer->setFolders(formPath(QString()), m_dir->filePath(QStringLiteral("res/")));
        // Listed in the explorer only, with no file on disk, so the checks on the folder's content
        // see just what a test has written.
        m_explorer->addForm(QStringLiteral("Open.form"));
        m_dialog = std::make_unique<NewFormDialog>(*m_explorer, m_dialogs);
    }

    void cleanup()
    {
        // The dialog was given a reference to the explorer and has to go before it; the folder
        // goes last.
        m_dialog.reset();
        m_explorer.reset();
        m_dir.reset();
    }

    void theButtonNeedsAName()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New Form"));
        QCOMPARE(m_dialog->size(), QSize(333, 156));
        QVERIFY(!m_dialog->createButton()->isEnabled());
        m_dialog->nameField()->setText(QStringLiteral("M"));
        QVERIFY(m_dialog->createButton()->isEnabled());
        // The button has to follow every change of the text, not just the first letter typed.
        m_dialog->nameField()->clear();
        QVERIFY(!m_dialog->createButton()->isEnabled());
    }

    void createsTheFileAndOpensIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("formName");
        QTest::newRow("plain") << QStringLiteral("Main") << QStringLiteral("Main.form") << QByteArray("Main");
        // A name typed with the extension gets it only once.
        QTest::newRow("with the extension")
            << QStringLiteral("Main.form") << QStringLiteral("Main.form") << QByteArray("Main");
        // The extension is recognized in any case and written in lower case: "Main.FORM" becomes
        // "Main.form".
        QTest::newRow("with the extension in capitals")
            << QStringLiteral("Main.FORM") << QStringLiteral("Main.form") << QByteArray("Main");
        // The same letters serve as file name and, in UTF-8, as the name inside the file.
        QTest::newRow("accents") << QStringLiteral("Écran") << QStringLiteral("Écran.form")
                                 << QStringLiteral("Écran").toUtf8();
    }

    void createsTheFileAndOpensIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, formName);
        // Has to exist before the form is created, since it records only signals sent after it was
        // connected.
        QSignalSpy opened(m_explorer.get(), &ProjectExplorer::formSelected);
        createForm(name);
        // Name and label in the file come without the extension, while the explorer lists the full
        // file name.
        QCOMPARE(readFile(formPath(file)), newFormFile(formName));
        QCOMPARE(m_explorer->formNames(), (QStringList{QStringLiteral("Open.form"), file}));
        // The new form is selected, which opens it, once the dialog is closed.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), file);
        QCOMPARE(m_explorer->tree()->selectedItems().size(), 1);
        QCOMPARE(m_explorer->tree()->selectedItems().first()->text(0), file);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("exists") << QStringLiteral("Main")
                                << QStringLiteral(
                                       "A form with the name Main.form already exists. Choose another "
                                       "name.");
        // Taken as a path, this name would put the form into a folder below the forms folder.
        QTest::newRow("separator") << QStringLiteral("sub/Main")
                                   << QStringLiteral(
                                          "The name \"sub/Main\" cannot be used: names may not contain "
                                          "\"/\".");
        // "#" separates the fields of a form file, so a name that contains it would be cut in two
        // when read.
        QTest::newRow("#") << QStringLiteral("Ma#in")
                           << QStringLiteral(
                                  "The name \"Ma#in\" cannot be used: names may not contain \"#\".");
        // The expected message is the same on every platform, so ":" is refused where the file
        // system would allow it too.
        QTest::newRow("Windows character")
            << QStringLiteral("Ma:in")
            << QStringLiteral("The name \"Ma:in\" cannot be used: names may not contain \":\".");
        // No single character is at fault here, so the message gives a different reason.
        QTest::newRow("dots") << QStringLiteral("...")
                              << QStringLiteral("The name \"...\" cannot be used: it is not a file name.");
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The file is on disk but unknown to the explorer, so the first row passes only if the
        // dialog looks in the folder and not just in the list.
        writeFile(formPath(QStringLiteral("Main.form")), "kept");

        createForm(name);
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral("information|Information|") + message});
        QVERIFY(m_dialog->isVisible());
        // The name stays in the field so that the user can correct it instead of typing it again.
        QCOMPARE(m_dialog->nameField()->text(), name);
        QCOMPARE(m_explorer->formNames(), QStringList{QStringLiteral("Open.form")});
        // Folders are listed as well, so a "sub" folder left behind by "sub/Main" would be
        // noticed.
        QCOMPARE(QDir(formPath(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Main.form")});
        QCOMPARE(readFile(formPath(QStringLiteral("Main.form"))), QByteArray("kept"));
    }

    void theDialogKeepsTheLastName()
    {
        createForm(QStringLiteral("Main"));
        // The same dialog object is shown a second time; with the name still in the field the
        // button is usable at once.
        m_dialog->show();
        QCOMPARE(m_dialog->nameField()->text(), QStringLiteral("Main"));
        QVERIFY(m_dialog->createButton()->isEnabled());
    }

    void addNewFormAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("No") << false << QByteArray("kept");
        // The name inside the file comes from the path: "Form1.form" gives "Form1".
        QTest::newRow("Yes") << true << newFormFile("Form1");
    }

    void addNewFormAsksBeforeReplacing()
    {
        QFETCH(bool, answer);
        QFETCH(QByteArray, content);
        const QString path = formPath(QStringLiteral("Form1.form"));
        writeFile(path, "kept");
        m_dialogs.questionAnswers.enqueue(answer);

        const NewForm::Result result = NewForm::addNewForm(m_dialogs, nullptr, path);
        // A No is not a failure: Kept tells the caller that the old file is still there, Failed is
        // left for a write that did not work.
        QCOMPARE(result, answer ? NewForm::Result::Written : NewForm::Result::Kept);
        QCOMPARE(m_dialogs.shown,
                 QStringList{
                     QStringLiteral("question|File Exists|A file Form1.form already exists. Overwrite it?")});
        QCOMPARE(m_dialogs.noByDefault, QStringList{QStringLiteral("File Exists")});
        QCOMPARE(readFile(path), content);
    }

    // A form file of that name that is a link out of the project is never
    // written through, not even when the user agrees to replace it.
    void addNewFormNeverWritesThroughALinkOutOfTheProject_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nothing yet") << false;
    }

    void addNewFormNeverWritesThroughALinkOutOfTheProject()
    {
        QFETCH(bool, targetExists);
        // A second temporary folder, so that the link's target really lies outside the project.
        const QTemporaryDir outsideProject;
        const QString outside = outsideProject.filePath(QStringLiteral(".profile"));
        if (targetExists)
            writeFile(outside, "export PATH\n");
        const QString path = formPath(QStringLiteral("Form1.form"));
        QVERIFY(QFile::link(outside, path));
        // A link to nothing counts as a missing file in an existence check, so only the row with a
        // target queues an answer to the overwrite question.
        if (targetExists)
            m_dialogs.questionAnswers.enqueue(true);

        QCOMPARE(NewForm::addNewForm(m_dialogs, nullptr, path), NewForm::Result::Failed);
        // The last dialog is the one that counts, because with an existing target the question
        // comes before the error.
        QVERIFY2(m_dialogs.shown.last().endsWith(QStringLiteral("the file is a link to a file outside the "
                                                                "project folder")),
                 qPrintable(m_dialogs.shown.last()));
        QCOMPARE(readFile(outside), targetExists ? QByteArray("export PATH\n") : QByteArray());
        // Content alone cannot tell a missing file from an empty one, so this also checks that a
        // target that was not there has not been created.
        QCOMPARE(QFileInfo::exists(outside), targetExists);
    }

    void aFormThatCannotBeWrittenKeepsTheDialogOpen()
    {
        // Without its folder the file cannot be created, although the name itself is fine.
        QDir(formPath(QString())).removeRecursively();
        createForm(QStringLiteral("Main"));
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY(m_dialogs.shown.first().startsWith(QStringLiteral("error|Error|Cannot create file")));
        QVERIFY(m_dialog->isVisible());
        // The form may be added to the explorer only after its file has been written, or the list
        // would name a form that does not exist.
        QCOMPARE(m_explorer->formNames(), QStringList{QStringLiteral("Open.form")});
    }
};

QTEST_MAIN(TestNewForm)
#include "tst_newform.moc"
