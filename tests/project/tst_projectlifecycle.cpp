/*
 * Checks how projects are created, opened, closed and watched on disk, using real files in one
 * temporary folder. Before each test and each data row, init() empties that folder and builds new
 * settings and project parts, so nothing carries over. A test writes its fixture, queues answers
 * for the scripted dialogs, calls the lifecycle, and then compares files, tree lines, statuses,
 * caption and recorded dialogs. Answers must be queued before the call that asks for them; a
 * question or file chooser with no answer queued counts as No or cancelled. Most checks compare
 * whole lists, so an extra message or status fails the test as surely as a missing one.
 */
#include "project/ProjectParts.h"
#include "support/TemporarySettings.h"
#include "toolwindows/PropertyGrid.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exact bytes a newly created Form1.form must hold, CRLF line ends included. Tests also write
// it as a ready-made form file, whatever the file is called, so the form inside is named Form1
// even in Second.form.
const QByteArray NewForm1 =
    "# Quorvex File - do not "
    "change.\r\nRIZEZirorezObject#Type:Form#Name:Form1#Label:Form1#FormTickerText:#\r\n";

} // namespace

class TestProjectLifecycle : public QObject {
    Q_OBJECT

private:
    // Held by pointer, unlike the folder below, so that each test can start with empty settings
    // and an empty recent list.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ProjectParts> m_parts;
    // One folder for the whole run: its path stays the same while init() replaces its contents.
    QTemporaryDir m_dir;

    // Takes relative paths only: QTemporaryDir::filePath() returns an empty string for an absolute
    // one. A trailing slash is kept, so path("p/") can be compared directly with the project
    // folder in the state.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Runs creation in its two steps. prepareCreate() may refuse, and then createProject() is not
    // called; a false result therefore comes from the preparation alone, before the project is
    // written.
    bool create(const QString &name, const QString &location)
    {
        if (!m_parts->lifecycle->prepareCreate(name, location))
            return false;
        m_parts->lifecycle->createProject(name, location);
        return true;
    }

private slots:
    void init()
    {
        // The settings come before the parts, so that whatever the parts read or store while they
        // are built goes to the temporary settings.
        m_settings = std::make_unique<TemporarySettings>();
        m_parts = std::make_unique<ProjectParts>();
        QVERIFY(m_dir.isValid());
        // Qt Test calls init() before each data row as well, so this also clears the files of the
        // previous row. removeRecursively() deletes the folder itself, which is why it is made
        // again under the same path.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void cleanup()
    {
        // The reverse of init(): the parts go while the temporary settings are still in place.
        m_parts.reset();
        m_settings.reset();
    }

    void createsAProjectInAnEmptyFolder()
    {
        QVERIFY(create(QStringLiteral("Demo"), m_dir.path()));

        // The project file has three CRLF lines: the marker, the project name and the language,
        // which is Java for a new project.
        QCOMPARE(readFile(path(QStringLiteral("Demo.qvp"))),
                 QByteArray("QuorvexProject\r\nDemo\r\nJava\r\n"));
        QCOMPARE(readFile(path(QStringLiteral("forms/Form1.form"))), NewForm1);
        // Exactly two entries: no images folder is made, although the tree shows an Images node.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Demo.qvp"), QStringLiteral("forms")}));
        QCOMPARE(m_parts->dialogs.shown, QStringList());
        // The root shows the project's name.
        QCOMPARE(m_parts->treeLines(),
                 (QStringList{QStringLiteral("Demo"), QStringLiteral("Forms"), QStringLiteral("  Form1.form"),
                              QStringLiteral("Images")}));
        // The new form is not just listed but selected and opened; the document path, form name
        // and header below confirm it.
        QCOMPARE(m_parts->selectedNode(), m_parts->formNode(QStringLiteral("Form1.form")));

        // The location was passed without a trailing separator, and both the state and the model
        // hold it with one.
        const QString folder = m_dir.path() + QLatin1Char('/');
        QCOMPARE(m_parts->state.folder, folder);
        QCOMPARE(m_parts->model().projectPath(), folder);
        QCOMPARE(m_parts->state.name, QStringLiteral("Demo"));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("forms/Form1.form")));
        QCOMPARE(m_parts->model().formName(), QStringLiteral("Form1"));
        QCOMPARE(m_parts->header, QStringLiteral("Form1.form"));
        // Opening the first form counts as one press; a second would mean the form was opened
        // twice.
        QCOMPARE(m_parts->presses, 1);
        // A created project keeps the plain caption and enters the recent list.
        QCOMPARE(m_parts->caption, QStringLiteral("Base"));
        QCOMPARE(m_parts->statuses, QList<int>{ProjectLifecycle::ProjectOpen});
        // Opened by the same two names under which the recent list is stored; "File1" is its
        // newest entry.
        QSettings settings(QStringLiteral("Varnholt"), QStringLiteral("Lumora"));
        QCOMPARE(settings.value(QStringLiteral("File1")).toString(), path(QStringLiteral("Demo.qvp")));
    }

    void createProjectMessages_data()
    {
        QTest::addColumn<QString>("location"); // relative to the temporary folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("forms"); // the form nodes afterwards
        QTest::addColumn<bool>("created");

        const QString information = QStringLiteral("information|Information|");
        // The location begins with "/", so the test passes it on as it stands. Its three
        // characters are refused by the same length check as "/ab" would be.
        QTest::newRow("location of three characters")
            << QStringLiteral("///") << QStringLiteral("Demo") << QStringList()
            << QStringList{information + QStringLiteral("Choose a valid project path.")} << QStringList()
            << false;
        // An empty location means the temporary folder itself, so only the name can be at fault in
        // this row.
        QTest::newRow("folder separator in the name")
            << QString() << QStringLiteral("a/b") << QStringList()
            << QStringList{information +
                           QStringLiteral("The name \"a/b\" cannot be used: names may not contain "
                                          "\"/\".")}
            << QStringList() << false;
        // A project name enters no form line: "#" is a character like any other.
        QTest::newRow("# in the name") << QString() << QStringLiteral("a#b") << QStringList() << QStringList()
                                       << QStringList{QStringLiteral("Form1.form")} << true;
        // ".." contains no separator and so passes the check of the row above, but it names a
        // folder entry and is refused with a message of its own.
        QTest::newRow("name of dots")
            << QString() << QStringLiteral("..") << QStringList()
            << QStringList{information +
                           QStringLiteral("The name \"..\" cannot be used: it is not a file name.")}
            << QStringList() << false;
        // Form1.form is in the way, so the overwrite question comes first. No answer is queued,
        // which means No: the old file stays and joins the project. A.form is listed too, without
        // a message naming it.
        QTest::newRow("forms already there")
            << QString() << QStringLiteral("Demo")
            << QStringList{QStringLiteral("forms/A.form"), QStringLiteral("forms/Form1.form")}
            << QStringList{QStringLiteral(
                               "question|File Exists|A file Form1.form already exists. Overwrite it?"),
                           information + QStringLiteral("The file Form1.form has been added to the project.")}
            << QStringList{QStringLiteral("A.form"), QStringLiteral("Form1.form")} << true;
        // Z.form does not clash with Form1.form, so nothing is asked. The new form has to go into
        // the existing "Forms" folder rather than a second one spelled "forms".
        QTest::newRow("forms folder spelled Forms")
            << QString() << QStringLiteral("Demo") << QStringList{QStringLiteral("Forms/Z.form")}
            << QStringList{information + QStringLiteral("The file Z.form has been added to the project.")}
            << QStringList{QStringLiteral("Form1.form"), QStringLiteral("Z.form")} << true;
        // The pictures lie in "res" below the location. Only logo.png may become an image node,
        // and with no forms there beforehand no message is shown.
        QTest::newRow("pictures, location without separator")
            << QStringLiteral("sub/dir") << QStringLiteral("Demo")
            << QStringList{QStringLiteral("sub/dir/res/logo.png"), QStringLiteral("sub/dir/res/notes.txt")}
            << QStringList() << QStringList{QStringLiteral("Form1.form")} << true;
    }

    void createProjectMessages()
    {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, forms);
        QFETCH(bool, created);
        // Each fixture file holds "kept", so any overwriting shows up in the comparison further
        // down.
        for (const QString &file : existing)
            writeFile(path(file), "kept");
        // path() would turn "///" into an empty string, and the row would then test an empty
        // location instead.
        const QString folder = location.startsWith(QLatin1Char('/')) ? location : path(location);

        QCOMPARE(create(name, folder), created);
        QCOMPARE(m_parts->dialogs.shown, shown);
        QCOMPARE(m_parts->explorer->formNames(), forms);
        // A status is reported exactly when a project was created; a refusal reports none.
        QCOMPARE(m_parts->statuses.isEmpty(), !created);
        if (!created)
            return;
        QCOMPARE(m_parts->state.folder, withTrailingSeparator(folder));
        for (const QString &file : existing)
            QCOMPARE(readFile(path(file)), QByteArray("kept")); // the overwrite question was answered No
        // Only the picture row has something to check here; the other rows have no image files.
        if (existing.contains(QStringLiteral("sub/dir/res/logo.png")))
            QCOMPARE(m_parts->explorer->imageNames(), QStringList{QStringLiteral("logo.png")});
        // At most one spelling of the forms folder may exist. In the "Forms" row a second folder
        // would split the project's forms between the two.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("forms"))) ||
                !QFileInfo::exists(path(QStringLiteral("Forms"))));
    }

    void creatingAProjectSavesTheOpenFormFirst()
    {
        // writeProject() returns the path of the project file, ready for loadProject().
        const QString first = writeProject(path(QStringLiteral("one")), QStringLiteral("One"),
                                           {{QStringLiteral("A.form"), newFormFile("A")}});
        QVERIFY(m_parts->lifecycle->loadProject(first));
        // The edit exists only in memory. Creating project Two replaces the open document, so the
        // label would be lost if the form of project One were not written first.
        m_parts->document.setFormLabel(QStringLiteral("Edited"));

        QVERIFY(create(QStringLiteral("Two"), path(QStringLiteral("two"))));
        QVERIFY(readFile(path(QStringLiteral("one/forms/A.form"))).contains("#Label:Edited#"));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("two/forms/Form1.form")));
    }

    void aFormThatCannotBeSavedStopsTheCreation()
    {
        // The folder "missing" does not exist, so the form cannot be written there and the save
        // fails.
        m_parts->document.setFilePath(path(QStringLiteral("missing/A.form")));
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        // The save is part of the preparation: create() stops before createProject(), which is why
        // the demo folder must not exist afterwards.
        QVERIFY(!create(QStringLiteral("Demo"), path(QStringLiteral("demo"))));
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("error|Error|Cannot create file")));
        // The unsaved form stays open under its old path, so the edit is not lost.
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("missing/A.form")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("demo"))));
    }

    void loadProject_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");

        const QString notAProject = QStringLiteral("error|Error|Cannot open file");
        // A missing file is told apart from an unreadable project: an information dialog, though
        // titled "Error", instead of the error dialog.
        QTest::newRow("missing file")
            << QByteArray() << false << QStringLiteral("information|Error|The file does not exist.")
            << QString() << QString();
        QTest::newRow("other first line")
            << QByteArray("Project\r\nP\r\nJava\r\n") << false << notAProject << QString() << QString();
        // The marker line is compared exactly. One blank after it is enough to refuse the file.
        QTest::newRow("marker with a trailing blank") << QByteArray("QuorvexProject \r\nP\r\nJava\r\n")
                                                      << false << notAProject << QString() << QString();
        QTest::newRow("three lines") << QByteArray("QuorvexProject\r\nP\r\nJava\r\n") << true << QString()
                                     << QStringLiteral("P") << QStringLiteral("Java");
        // Line feeds are accepted as well as CRLF, the last line needs no line end, and the
        // language is taken over as written.
        QTest::newRow("line feeds, other language")
            << QByteArray("QuorvexProject\nP q\nPascal") << true << QString() << QStringLiteral("P q")
            << QStringLiteral("Pascal");
        // The marker alone makes a project. Name and language stay empty, and the caption becomes
        // "Base - " with nothing after the dash.
        QTest::newRow("marker only") << QByteArray("QuorvexProject\r\n") << true << QString() << QString()
                                     << QString();
    }

    void loadProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opened);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QFETCH(QString, language);
        const QString file = path(QStringLiteral("p/P.qvp"));
        // Empty content means that no file is written, not that an empty file is.
        if (!content.isEmpty())
            writeFile(file, content);

        QCOMPARE(m_parts->lifecycle->loadProject(file), opened);
        // The number is checked before first() is used, since first() on an empty list is not
        // allowed.
        QCOMPARE(m_parts->dialogs.shown.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QVERIFY2(m_parts->dialogs.shown.first().startsWith(shown),
                     qPrintable(m_parts->dialogs.shown.first()));
        QCOMPARE(m_parts->state.name, name);
        QCOMPARE(m_parts->state.language, language);
        QCOMPARE(m_parts->state.folder, opened ? path(QStringLiteral("p/")) : QString());
        // A loaded project puts its name in the caption, unlike a created one. After a failed load
        // the caption stays plain.
        QCOMPARE(m_parts->caption, opened ? QStringLiteral("Base - ") + name : QStringLiteral("Base"));
    }

    void ampersandsInThePath_data()
    {
        QTest::addColumn<QString>("existing"); // the project file on disk; empty: none
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("folder"); // the folder opened; empty: the open fails

        // An ampersand that belongs to the folder name must survive: "R&D/P.qvp" opens from
        // "R&D/".
        QTest::newRow("a real ampersand")
            << QStringLiteral("R&D/P.qvp") << QStringLiteral("R&D/P.qvp") << QStringLiteral("R&D/");
        // Only "RD" exists on disk, so the path is found once the ampersand is dropped, and the
        // state holds the folder that exists, "RD/", not the one asked for.
        QTest::newRow("a stray ampersand")
            << QStringLiteral("RD/P.qvp") << QStringLiteral("R&D/P.qvp") << QStringLiteral("RD/");
        QTest::newRow("neither exists") << QString() << QStringLiteral("R&D/P.qvp") << QString();
    }

    void ampersandsInThePath()
    {
        QFETCH(QString, existing);
        QFETCH(QString, asked);
        QFETCH(QString, folder);
        if (!existing.isEmpty())
            writeFile(path(existing), "QuorvexProject\r\nP\r\nJava\r\n");

        QCOMPARE(m_parts->lifecycle->loadProject(path(asked)), !folder.isEmpty());
        QCOMPARE(m_parts->state.folder, folder.isEmpty() ? QString() : path(folder));
        // When neither spelling exists, the user gets a single message, not one for each attempt.
        QCOMPARE(m_parts->dialogs.shown,
                 folder.isEmpty() ? QStringList{QStringLiteral("information|Error|The file does not exist.")}
                                  : QStringList());
    }

    void openProjectStoresOnlyProjectsThatOpened_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QString>("stored");

        QTest::newRow("project") << QByteArray("QuorvexProject\r\nP\r\nJava\r\n")
                                 << QList<int>{ProjectLifecycle::ProjectOpen} << QStringLiteral("p/P.qvp");
        QTest::newRow("not a project") << QByteArray("nothing") << QList<int>{} << QString();
    }

    void openProjectStoresOnlyProjectsThatOpened()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, statuses);
        QFETCH(QString, stored);
        writeFile(path(QStringLiteral("p/P.qvp")), content);
        // The path the user picks in the file chooser that openProject() shows.
        m_parts->dialogs.fileAnswers.enqueue(path(QStringLiteral("p/P.qvp")));

        m_parts->lifecycle->openProject();
        // Only the first entry is compared: for the file that is no project, an error message
        // follows the chooser.
        QCOMPARE(m_parts->dialogs.shown.first(),
                 QStringLiteral("openFile|Open project|Telvanic project (*.qvp)"));
        QCOMPARE(m_parts->statuses, statuses);
        QSettings settings(QStringLiteral("Varnholt"), QStringLiteral("Lumora"));
        // The settings are new for each row, so a missing "File1" reads as an empty string and
        // shows that nothing was stored.
        QCOMPARE(settings.value(QStringLiteral("File1")).toString(),
                 stored.isEmpty() ? QString() : path(stored));
    }

    // A path given at start: a project file, a project folder or a form in
    // a project's forms folder. Fixture: p/P.qvp with forms/Form1.form and
    // forms/Second.form, two/A.qvp and two/B.qvp, none/ and loose/Loose.form.
    void openGivenPath_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("dialogAnswer");  // the project chosen from several
        QTest::addColumn<QString>("projectFolder"); // empty: nothing opens
        QTest::addColumn<QString>("openForm");
        QTest::addColumn<QString>("shown"); // the start of the one dialog shown, if any

        const QString opened = QStringLiteral("p/");
        // A project file opens with its first form: Form1.form comes before Second.form.
        QTest::newRow("project file")
            << QStringLiteral("p/P.qvp") << QString() << opened << QStringLiteral("Form1.form") << QString();
        QTest::newRow("project folder")
            << QStringLiteral("p") << QString() << opened << QStringLiteral("Form1.form") << QString();
        QTest::newRow("project folder with a trailing slash")
            << QStringLiteral("p/") << QString() << opened << QStringLiteral("Form1.form") << QString();
        // A form path opens the project around it, then the form that was asked for instead of the
        // first one.
        QTest::newRow("form file") << QStringLiteral("p/forms/Second.form") << QString() << opened
                                   << QStringLiteral("Second.form") << QString();
        // With A.qvp and B.qvp side by side the choice is left to the user. Folder "two" has no
        // forms, so no form is expected to open.
        QTest::newRow("folder with two projects, one chosen")
            << QStringLiteral("two") << QStringLiteral("two/B.qvp") << QStringLiteral("two/") << QString()
            << QStringLiteral("openFile|Open project|Telvanic project (*.qvp)");
        QTest::newRow("folder with two projects, none chosen")
            << QStringLiteral("two") << QString() << QString() << QString()
            << QStringLiteral("openFile|Open project|Telvanic project (*.qvp)");
        // The expected text ends at the opening quote because the message goes on with the
        // temporary path, which differs from run to run.
        QTest::newRow("folder without a project") << QStringLiteral("none") << QString() << QString()
                                                  << QString() << QStringLiteral("error|Error|The folder \"");
        // Loose.form exists, but it does not lie in a project's forms folder, so there is no
        // project to open it with.
        QTest::newRow("form outside a project")
            << QStringLiteral("loose/Loose.form") << QString() << QString() << QString()
            << QStringLiteral("error|Error|The form \"");
        QTest::newRow("missing path") << QStringLiteral("p/Missing.qvp") << QString() << QString()
                                      << QString() << QStringLiteral("error|Error|\"");
        // A file that exists but is no form is tried as a project file, and fails on its first
        // line even inside a project's folder.
        QTest::newRow("a file that is no project")
            << QStringLiteral("p/forms/notes.txt") << QString() << QString() << QString()
            << QStringLiteral("error|Error|Cannot open file");
    }

    void openGivenPath()
    {
        QFETCH(QString, given);
        QFETCH(QString, dialogAnswer);
        QFETCH(QString, projectFolder);
        QFETCH(QString, openForm);
        QFETCH(QString, shown);
        const QByteArray project = "QuorvexProject\r\nP\r\nJava\r\n";
        writeFile(path(QStringLiteral("p/P.qvp")), project);
        writeFile(path(QStringLiteral("p/forms/Form1.form")), NewForm1);
        // Same content as Form1.form, so the form name could not tell the two apart; the test
        // compares the document path instead.
        writeFile(path(QStringLiteral("p/forms/Second.form")), NewForm1);
        writeFile(path(QStringLiteral("p/forms/notes.txt")), "notes");
        writeFile(path(QStringLiteral("two/A.qvp")), project);
        writeFile(path(QStringLiteral("two/B.qvp")), project);
        QVERIFY(QDir().mkpath(path(QStringLiteral("none"))));
        writeFile(path(QStringLiteral("loose/Loose.form")), NewForm1);
        // Without an answer the chooser counts as cancelled, which is what the "none chosen" row
        // needs.
        if (!dialogAnswer.isEmpty())
            m_parts->dialogs.fileAnswers.enqueue(path(dialogAnswer));

        QCOMPARE(m_parts->lifecycle->openGivenPath(path(given)), !projectFolder.isEmpty());
        QCOMPARE(m_parts->state.folder, projectFolder.isEmpty() ? QString() : path(projectFolder));
        if (!openForm.isEmpty())
            QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("p/forms/") + openForm));
        QCOMPARE(m_parts->dialogs.shown.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QVERIFY2(m_parts->dialogs.shown.first().startsWith(shown),
                     qPrintable(m_parts->dialogs.shown.first()));
        // What opened enters the recent list, as after "Open project".
        QSettings settings(QStringLiteral("Varnholt"), QStringLiteral("Lumora"));
        const QString stored = settings.value(QStringLiteral("File1")).toString();
        if (projectFolder.isEmpty())
            QCOMPARE(stored, QString());
        else
            QCOMPARE(QFileInfo(stored).absolutePath() + QLatin1Char('/'), path(projectFolder));
    }

    void openProjectStartsInAFolderThatExists_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<QString>("project"); // the project loaded before; none when empty
        QTest::addColumn<bool>("projectRemoved");
        QTest::addColumn<QString>("start"); // relative to the home folder

        // The rows walk through the choices: the last project's folder while it exists, Documents
        // once that folder is gone or no project was loaded, and the home folder when there is no
        // Documents either.
        QTest::newRow("documents") << true << QString() << false << QStringLiteral("Documents");
        QTest::newRow("no documents folder") << false << QString() << false << QString();
        QTest::newRow("last project") << false << QStringLiteral("p") << false << QStringLiteral("p/");
        QTest::newRow("last project removed")
            << true << QStringLiteral("p") << true << QStringLiteral("Documents");
    }

    void openProjectStartsInAFolderThatExists()
    {
        QFETCH(bool, withDocuments);
        QFETCH(QString, project);
        QFETCH(bool, projectRemoved);
        QFETCH(QString, start);
        // The documents folder is looked up below the home folder, which the temporary folder stands in for.
        const QByteArray home = qgetenv("HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        // Runs on every way out, failed checks included. A null value means the variable was not
        // set at all; it is unset again then, since an empty value is not the same thing.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (configHome.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        });
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        // On Linux Qt finds the documents folder through a file in the configuration folder. With
        // this variable unset, that folder is looked up below the temporary home too, and the
        // machine's own setup cannot interfere.
        qunsetenv("XDG_CONFIG_HOME");
        if (withDocuments)
            QVERIFY(QDir().mkpath(path(QStringLiteral("Documents"))));
        if (!project.isEmpty()) {
            QVERIFY(m_parts->lifecycle->loadProject(writeProject(path(project), QStringLiteral("P"), {})));
            // The project is removed after loading, so its remembered folder no longer exists when
            // the chooser opens.
            if (projectRemoved)
                QVERIFY(QDir(path(project)).removeRecursively());
        }

        // No answer is queued, so nothing opens; the call matters only for the start folder it
        // hands to the chooser.
        m_parts->lifecycle->openProject();
        QCOMPARE(m_parts->dialogs.startFolders, QStringList{start.isEmpty() ? m_dir.path() : path(start)});
    }

    void opensFoldersAndFilesWhateverTheirCase()
    {
        // The last argument names the forms folder, here with a capital F; the pictures below go
        // into "RES".
        const QString project = writeProject(path(QStringLiteral("p")), QStringLiteral("P"),
                                             {{QStringLiteral("b.form"), newFormFile("B")},
                                              {QStringLiteral("A.form"), newFormFile("A")},
                                              {QStringLiteral("C.FORM"), newFormFile("C")}},
                                             QStringLiteral("Forms"));
        for (const char *picture : {"LOGO.PNG", "a.png", "notes.txt"})
            writeFile(path(QStringLiteral("p/RES/") + QLatin1String(picture)), "png");

        QVERIFY(m_parts->lifecycle->loadProject(project));
        // The order ignores case too. Sorting by character code would put C.FORM before b.form,
        // and LOGO.PNG before a.png.
        QCOMPARE(m_parts->explorer->formNames(),
                 (QStringList{QStringLiteral("A.form"), QStringLiteral("b.form"), QStringLiteral("C.FORM")}));
        QCOMPARE(m_parts->explorer->imageNames(),
                 (QStringList{QStringLiteral("a.png"), QStringLiteral("LOGO.PNG")}));
        // The form opened is the first in that order, and its path keeps the folder's real
        // spelling, "Forms".
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("p/Forms/A.form")));
        QCOMPARE(m_parts->model().formName(), QStringLiteral("A"));
        QVERIFY(m_parts->dialogs.shown.isEmpty());
    }

    // The form of the project that was open is saved, then closed: nothing of
    // it stays on screen to be saved into the other project's files.
    void aProjectWithoutFormsShowsNoForm()
    {
        QVERIFY(
            m_parts->lifecycle->loadProject(writeProject(path(QStringLiteral("one")), QStringLiteral("One"),
                                                         {{QStringLiteral("A.form"), newFormFile("A")}})));
        // An edit that must reach project One's file although project Two takes over.
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        writeFile(path(QStringLiteral("two/res/logo.png")), "png");
        QVERIFY(m_parts->lifecycle->loadProject(
            writeProject(path(QStringLiteral("two")), QStringLiteral("Two"), {})));

        QCOMPARE(m_parts->treeLines(), (QStringList{QStringLiteral("Two"), QStringLiteral("Forms"),
                                                    QStringLiteral("Images"), QStringLiteral("  logo.png")}));
        QVERIFY(readFile(path(QStringLiteral("one/forms/A.form"))).contains("#Label:Edited#"));
        QCOMPARE(m_parts->model().formName(), QString());
        QCOMPARE(m_parts->document.filePath(), QString());
        // The property sheet is emptied along with the form; rows left over would still belong to
        // project One.
        QCOMPARE(m_parts->properties->grid()->rowCount(), 0);
        QCOMPARE(m_parts->caption, QStringLiteral("Base - Two"));
        QVERIFY(m_parts->dialogs.shown.isEmpty());
    }

    // Opening a project that fails, for any reason, changes nothing: the open
    // project stays open and usable with its form.
    void aFailedOpenKeepsTheOpenProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("formSaves");
        QTest::newRow("no project file") << QByteArray() << true;
        QTest::newRow("not a project") << QByteArray("nothing") << true;
        // The project file in this row is valid, so only the failing save can stop the opening.
        // This is why the save has to succeed before the old project is given up.
        QTest::newRow("open form cannot be saved")
            << QByteArray("QuorvexProject\r\nOther\r\nJava\r\n") << false;
    }

    void aFailedOpenKeepsTheOpenProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, formSaves);
        QVERIFY(m_parts->lifecycle->loadProject(writeProject(
            path(QStringLiteral("p")), QStringLiteral("P"), {{QStringLiteral("A.form"), newFormFile("A")}})));
        // Tree and statuses are recorded before the failing call and compared afterwards, so any
        // change in between is noticed.
        const QStringList tree = m_parts->treeLines();
        const QList<int> statuses = m_parts->statuses;
        // "gone" is a folder that does not exist, so the open form cannot be saved there. The
        // other rows keep the real path, and the refusal must come from the project file.
        const QString formFile =
            path(formSaves ? QStringLiteral("p/forms/A.form") : QStringLiteral("gone/A.form"));
        m_parts->document.setFilePath(formFile);
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        const QString other = path(QStringLiteral("other/Other.qvp"));
        if (!content.isEmpty())
            writeFile(other, content);
        // The other folder exists with a forms folder in each row, so it looks like a project even
        // where its project file is missing.
        QDir().mkpath(path(QStringLiteral("other/forms")));

        QVERIFY(!m_parts->lifecycle->loadProject(other));
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QCOMPARE(m_parts->statuses, statuses);
        QCOMPARE(m_parts->treeLines(), tree);
        QCOMPARE(m_parts->caption, QStringLiteral("Base - P"));
        QCOMPARE(m_parts->state.name, QStringLiteral("P"));
        QCOMPARE(m_parts->document.filePath(), formFile);
        QCOMPARE(m_parts->model().formLabel(), QStringLiteral("Edited"));
        QCOMPARE(m_parts->selectedNode(), m_parts->formNode(QStringLiteral("A.form")));
    }

    void closeProject()
    {
        QVERIFY(m_parts->lifecycle->loadProject(writeProject(
            path(QStringLiteral("p")), QStringLiteral("P"), {{QStringLiteral("A.form"), newFormFile("A")}})));
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        const QString question = QStringLiteral(
            "question|Close project|Do you want to close the project? The current form will be saved first.");

        // Loading has already reported ProjectOpen; clearing the list leaves only what closing
        // reports.
        m_parts->statuses.clear();
        // First round, answered No: the file keeps its old content, the form stays open and no
        // status is reported. The edit remains in memory for the second round.
        m_parts->dialogs.questionAnswers.enqueue(false);
        m_parts->lifecycle->closeProject();
        QCOMPARE(m_parts->dialogs.shown, QStringList{question});
        // Yes loses nothing: the form is saved first.
        QCOMPARE(m_parts->dialogs.noByDefault, QStringList());
        QCOMPARE(readFile(path(QStringLiteral("p/forms/A.form"))), newFormFile("A"));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("p/forms/A.form")));
        QCOMPARE(m_parts->explorer->formNames(), QStringList{QStringLiteral("A.form")});
        QVERIFY(m_parts->statuses.isEmpty());

        m_parts->dialogs.questionAnswers.enqueue(true);
        m_parts->lifecycle->closeProject();
        // Second round, answered Yes. Closing reports NoProject once, and the tree falls back to
        // its bare nodes with "Project" as the root.
        QCOMPARE(m_parts->statuses, QList<int>{ProjectLifecycle::NoProject});
        QCOMPARE(m_parts->document.filePath(), QString());
        QCOMPARE(m_parts->treeLines(),
                 (QStringList{QStringLiteral("Project"), QStringLiteral("Forms"), QStringLiteral("Images")}));
        QCOMPARE(m_parts->model().formName(), QString());
        QCOMPARE(m_parts->caption, QStringLiteral("Base"));
        QCOMPARE(m_parts->header, QString());
        // The sheet is empty: no form is open.
        QCOMPARE(m_parts->properties->grid()->rowCount(), 0);
        QCOMPARE(m_parts->properties->itemChooser()->count(), 0);
        // The state still holds the name of the closed project, so a filled name does not mean
        // that a project is open.
        QCOMPARE(m_parts->state.name, QStringLiteral("P"));
        QVERIFY(readFile(path(QStringLiteral("p/forms/A.form"))).contains("#Label:Edited#"));
        // Nothing is written later: no form is open.
        writeFile(path(QStringLiteral("p/forms/A.form")), newFormFile("A"));
        // save() succeeds with nothing to do. Had the closed form kept its path, it would write
        // the label "Edited" over the file that was just put back.
        QVERIFY(m_parts->forms->save());
        QCOMPARE(readFile(path(QStringLiteral("p/forms/A.form"))), newFormFile("A"));

        // Without a form the question promises no save.
        QVERIFY(m_parts->lifecycle->loadProject(
            writeProject(path(QStringLiteral("empty")), QStringLiteral("Empty"), {})));
        // Both earlier questions are still in the list, and the next comparison expects the third
        // one alone.
        m_parts->dialogs.shown.clear();
        m_parts->lifecycle->closeProject();
        QCOMPARE(m_parts->dialogs.shown,
                 QStringList{QStringLiteral("question|Close project|Do you want to close the project?")});
    }

    void filesChangedOutsideAppearWithoutDisturbingTheOpenForm()
    {
        QVERIFY(m_parts->lifecycle->loadProject(writeProject(
            path(QStringLiteral("p")), QStringLiteral("P"),
            {{QStringLiteral("A.form"), newFormFile("A")}, {QStringLiteral("B.form"), newFormFile("B")}})));
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        // Counted after loading, so a form opened again by the refresh would show as a difference.
        const int presses = m_parts->presses;

        // One new form, one renamed form and one new picture, all made behind the program's back.
        writeFile(path(QStringLiteral("p/forms/C.form")), newFormFile("C"));
        QVERIFY(
            QFile::rename(path(QStringLiteral("p/forms/B.form")), path(QStringLiteral("p/forms/D.form"))));
        writeFile(path(QStringLiteral("p/res/logo.png")), "png");
        // File changes are noticed through the event loop, so the check is repeated while events
        // are handled, until the list matches or the time runs out. A plain QCOMPARE would look
        // too early.
        QTRY_COMPARE(
            m_parts->explorer->formNames(),
            (QStringList{QStringLiteral("A.form"), QStringLiteral("C.form"), QStringLiteral("D.form")}));
        QTRY_COMPARE(m_parts->explorer->imageNames(), QStringList{QStringLiteral("logo.png")});

        // The open form's own file goes: its node goes, the form stays open and unsaved.
        QVERIFY(QFile::remove(path(QStringLiteral("p/forms/A.form"))));
        // Waiting for the node to go proves that the refresh has happened; only then do the checks
        // below say anything about what it left alone.
        QTRY_COMPARE(m_parts->explorer->formNames(),
                     (QStringList{QStringLiteral("C.form"), QStringLiteral("D.form")}));
        QCOMPARE(m_parts->presses, presses);
        QCOMPARE(m_parts->model().formLabel(), QStringLiteral("Edited"));
        QCOMPARE(m_parts->document.filePath(), path(QStringLiteral("p/forms/A.form")));
        // The refresh must not write the open form back either: the removed file stays removed
        // until the form is saved.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("p/forms/A.form"))));
    }
};

// Runs the private slots in the order they are declared, with a QApplication in place for the
// widgets among the parts.
QTEST_MAIN(TestProjectLifecycle)
#include "tst_projectlifecycle.moc"
