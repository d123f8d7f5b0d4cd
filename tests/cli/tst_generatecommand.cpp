/*
 * Runs lumora-cli generate on a fixture project and inspects the files it leaves, the paths it
 * prints and its exit status. generate() starts the program in a temporary folder and returns an
 * Outcome; writeScript() and outputFolderWithAFile() prepare input and a folder already in use;
 * filesBelow() and contentOf() read back the result. The tests share the temporary folder, so a
 * counter gives repeated rows their own output folders. Successful runs are checked for content
 * and order, failing ones for leaving no trace.
 */
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults do not prevent the brace lists that generate() returns: the type is still an
// aggregate, filled in the order status, output, errors.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Has to be an absolute path, because the program is started in the temporary folder and not in
// the source tree.
const QString Fixture = QStringLiteral(LUMORA_SOURCE_DIR "/tests/cli/generate-project");

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that leftovers with a leading dot are noticed. Folders
    // themselves are not listed, so an empty one does not show, and a folder that does not exist
    // gives an empty list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order; sorting lets the tests compare with a fixed list.
    files.sort();
    return files;
}

// A file that cannot be opened gives a marker text, so that a failed comparison shows the
// difference between a missing file and an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// lumora-cli generate on a project of two forms: every form through every
// generator into a folder per form, and nothing written when a run fails.
class TestGenerateCommand : public QObject {
    Q_OBJECT

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Puts the word generate in front of the arguments and waits for at most 60 seconds. Relative
    // paths in the arguments refer to the temporary folder.
    Outcome generate(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(LUMORA_CLI), QStringList{QStringLiteral("generate")} + arguments);
        // False for a program that never started as well as for one that hangs. No test expects
        // -1, so either case fails with "did not finish" as its error text.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, "did not finish"};
        }
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // Returns the full path for use after --script, or an empty string when the file could not be
    // written completely. An existing file is overwritten, so the rows of a table can reuse one
    // name.
    QString writeScript(const QString &name, const QByteArray &source)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
            return QString();
        return file.fileName();
    }

    // A folder the user keeps other files in.
    QString outputFolderWithAFile()
    {
        // The number grows with each call, out1 and then out2, so no row finds the files of an
        // earlier one.
        const QString out = path(QStringLiteral("out%1").arg(++m_outputs));
        // Start is also the name of a form in the fixture, so the user's file lies in the very
        // folder the generators write to.
        QDir().mkpath(out + QStringLiteral("/Start"));
        QFile kept(out + QStringLiteral("/Start/notes.txt"));
        // Four is the length of "mine"; a shorter write counts as a failure and gives an empty
        // path.
        if (!kept.open(QIODevice::WriteOnly) || kept.write("mine") != 4)
            return QString();
        return out;
    }

    QTemporaryDir m_dir;
    // Shared by the output folders and by the project folders of
    // formNamesThatLeaveNoFolderAreRefused, which is why their numbers can have gaps.
    int m_outputs = 0;

private slots:
    // Without --script the generators that come with the program run, three files for each of the
    // two forms. The test covers what is written, what is printed, the warnings and the user's own
    // file.
    void shippedGeneratorsWriteEveryForm()
    {
        const QString out = outputFolderWithAFile();
        const Outcome outcome =
            generate({Fixture, QStringLiteral("--out"), out, QStringLiteral("--vendor"),
                      QStringLiteral("ACME Mobile"), QStringLiteral("--version"), QStringLiteral("2.1")});
        QCOMPARE(outcome.exitCode, 0);
        // In the order of filesBelow(), which compares characters by their code: capitals come
        // before small letters, so notes.txt is last, and the dot in Start.java comes before the M
        // in StartMIDlet.java.
        const QStringList expected{QStringLiteral("Settings/MANIFEST.MF"),
                                   QStringLiteral("Settings/Settings.java"),
                                   QStringLiteral("Settings/SettingsMIDlet.java"),
                                   QStringLiteral("Start/MANIFEST.MF"),
                                   QStringLiteral("Start/Start.java"),
                                   QStringLiteral("Start/StartMIDlet.java"),
                                   QStringLiteral("Start/notes.txt")};
        QCOMPARE(filesBelow(out), expected);
        // What it wrote, one path a line, in the order of the forms and the scripts.
        QStringList printed;
        // A list of its own, since the printed order is not the sorted one: the manifest comes
        // last for each form here but first in the list above.
        for (const char *file :
             {"Settings/Settings.java", "Settings/SettingsMIDlet.java", "Settings/MANIFEST.MF",
              "Start/Start.java", "Start/StartMIDlet.java", "Start/MANIFEST.MF"})
            printed << QDir(out).filePath(QString::fromLatin1(file));
        // Each path ends with a newline, the last one included; join() puts newlines only between
        // the entries.
        QCOMPARE(QString::fromUtf8(outcome.out), printed.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // The generator's warnings name the form and the script.
        QVERIFY2(
            outcome.err.contains("Settings.form: MIDP 2.0 Form.pas: Warning: TextField1, MaxSize \"abc\""),
            outcome.err.constData());
        // New files were added to Start, but the folder was not replaced as a whole, which would
        // have lost this file.
        QCOMPARE(contentOf(out + QStringLiteral("/Start/notes.txt")), QByteArray("mine"));
        const QByteArray manifest = contentOf(out + QStringLiteral("/Start/MANIFEST.MF"));
        // The values of --vendor and --version have to arrive unchanged, and the newline in the
        // search text makes sure that nothing follows them on the line.
        QVERIFY2(manifest.contains("MIDlet-Vendor: ACME Mobile\n") &&
                     manifest.contains("MIDlet-Version: 2.1\n"),
                 manifest.constData());
        const QByteArray form = contentOf(out + QStringLiteral("/Start/Start.java"));
        QVERIFY2(form.contains("loadImage(\"/stars.png\")"), form.constData()); // as res/ spells it
        QVERIFY2(form.contains("cmdZurueck"), form.constData());
    }

    // One script and one form through both commands: generate stores in a file what run prints.
    // The bytes must match, so neither command may alter line ends or encoding on its own.
    void sameFilesAsRun()
    {
        const QString out = path(QStringLiteral("same"));
        QCOMPARE(generate({Fixture, QStringLiteral("--out"), out}).exitCode, 0);
        QProcess run;
        run.start(QStringLiteral(LUMORA_CLI),
                  {QStringLiteral("run"), QStringLiteral(LUMORA_SCRIPTS_DIR "/MIDP 2.0 Form.pas"),
                   QStringLiteral("--form"), Fixture + QStringLiteral("/forms/Start.form")});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(contentOf(out + QStringLiteral("/Start/Start.java")), run.readAllStandardOutput());
    }

    void failedRunLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        // The shared end of a script that names its file. A script passes the name in a SystemOut
        // message, in parentheses, while the text from Writeln becomes the content.
        const QByteArray names = "  SystemOut('Generated a file (' + GetFormName + '.txt)');\nend.\n";
        // Settings is handled before Start, so the first form succeeds and the failure comes with
        // a result already at hand, which must then be dropped. The 3 in the message is the script
        // line that calls GetControl(99).
        QTest::newRow("run-time error on one form")
            << QByteArray("begin\n  Writeln('x');\n  if GetFormName = 'Start' then GetControl(99);\n") + names
            << 2 << QByteArray("Start.form: script.pas: Error while executing script: Runtime error (3:");
        QTest::newRow("compile error")
            << QByteArray("begin\n  Writeln('x'\nend.\n") << 1 << QByteArray("script.pas: [Error] (3:1)");
        QTest::newRow("no file named")
            << QByteArray("begin\n  Writeln('x');\nend.\n") << 2 << QByteArray("names no file to write");
        // Seen from the folder of a form, two steps up lead out of the output folder into the
        // temporary folder, where the test looks for escaped.txt afterwards.
        QTest::newRow("a path for a name")
            << QByteArray("begin\n  SystemOut('Generated a file (../../escaped.txt)');\nend.\n") << 2
            << QByteArray("names the file \"../../escaped.txt\", which is no plain file name");
        QTest::newRow("a hidden name")
            << QByteArray("begin\n  SystemOut('Generated a file (.profile)');\nend.\n") << 2
            << QByteArray("which is no plain file name");
    }

    // Written into a folder beside the output folder first, and moved only
    // when every run succeeded: a failure leaves it as it was, and nothing
    // beside it.
    void failedRunLeavesTheFolderAsItWas()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const QString out = outputFolderWithAFile();
        const QString scriptPath = writeScript(QStringLiteral("script.pas"), script);
        // Taken after the output folder and the script exist, so both belong to the expected
        // state. Asking for hidden entries too makes a forgotten working folder visible even if
        // its name starts with a dot.
        const QStringList before =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const Outcome outcome =
            generate({Fixture, QStringLiteral("--out"), out, QStringLiteral("--script"), scriptPath});
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(message), outcome.err.constData());
        // Paths are printed for files that reached the output folder; after a failure there are
        // none, not even for the form that succeeded.
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(filesBelow(out), QStringList{QStringLiteral("Start/notes.txt")});
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("escaped.txt"))));
    }

    // A form's files go into a folder named as the form: a form file whose
    // name leaves no folder of its own is refused, and nothing is written.
    void formNamesThatLeaveNoFolderAreRefused_data()
    {
        QTest::addColumn<QString>("formFile");
        // The folder name is the file name without .form: "...form" leaves "..", the parent, and
        // "..form" leaves ".", the output folder itself.
        QTest::newRow("the parent folder") << QStringLiteral("...form");
        QTest::newRow("the output folder itself") << QStringLiteral("..form");
    }

    void formNamesThatLeaveNoFolderAreRefused()
    {
        QFETCH(QString, formFile);
        // A new number for each row; the parent folder below uses the same one, so project-3
        // belongs to parent-3.
        const QString project = path(QStringLiteral("project-%1").arg(++m_outputs));
        QVERIFY(QDir().mkpath(project + QStringLiteral("/forms")));
        QVERIFY(QFile::copy(Fixture + QStringLiteral("/Demo.qvp"), project + QStringLiteral("/Demo.qvp")));
        // The form's content is valid and taken from the fixture; its new name is the one thing
        // that can cause the refusal.
        QVERIFY(QFile::copy(Fixture + QStringLiteral("/forms/Start.form"),
                            project + QStringLiteral("/forms/") + formFile));
        // The output folder gets a parent of its own, because a file written to ".." would land
        // there. The temporary folder itself holds files of other tests and could not be expected
        // to be empty.
        const QString parent = path(QStringLiteral("parent-%1").arg(m_outputs));
        const QString out = parent + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        const Outcome outcome = generate({project, QStringLiteral("--out"), out});
        QCOMPARE(outcome.exitCode, 3);
        QVERIFY2(outcome.err.contains(QByteArray(formFile.toUtf8() + ": its files would go into")),
                 outcome.err.constData());
        QCOMPARE(filesBelow(parent), QStringList());
    }

    void scriptsRunInTheirOrder()
    {
        const QString out = path(QStringLiteral("ordered"));
        const QString first = writeScript(
            QStringLiteral("first.pas"),
            "begin\n  Writeln(GetFormName);\n  SystemOut('Generated names (names.txt)');\nend.\n");
        const QString second =
            writeScript(QStringLiteral("second.pas"), "begin\n  Writeln(IntToStr(GetCommandsCount));\n  "
                                                      "SystemOut('Generated count (count.txt)');\nend.\n");
        // One script stands before the project and one after --out: options may be placed on
        // either side, and the order of the --script options alone decides which runs first.
        const Outcome outcome = generate({QStringLiteral("--script"), first, Fixture, QStringLiteral("--out"),
                                          out, QStringLiteral("--script"), second});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(filesBelow(out),
                 (QStringList{QStringLiteral("Settings/count.txt"), QStringLiteral("Settings/names.txt"),
                              QStringLiteral("Start/count.txt"), QStringLiteral("Start/names.txt")}));
        // Content and file belong together per form and script: GetFormName gives Start in the
        // Start folder, and the second script counts the two commands of that form.
        QCOMPARE(contentOf(out + QStringLiteral("/Start/names.txt")), QByteArray("Start\n"));
        QCOMPARE(contentOf(out + QStringLiteral("/Start/count.txt")), QByteArray("2\n"));
        // Sorted by name, count.txt would come first, so this order can only stem from the order
        // of the scripts.
        QVERIFY(outcome.out.indexOf("names.txt") < outcome.out.indexOf("count.txt"));
    }

    // The rows that get as far as a usable --out name it x, and unusableArguments checks that no x
    // was created.
    void unusableArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no --out") << QStringList{Fixture} << QByteArray("a project and --out DIR are needed");
        QTest::newRow("no project") << QStringList{QStringLiteral("--out"), QStringLiteral("x")}
                                    << QByteArray("a project and --out DIR are needed");
        QTest::newRow("--out twice") << QStringList{Fixture, QStringLiteral("--out"), QStringLiteral("a"),
                                                    QStringLiteral("--out"), QStringLiteral("b")}
                                     << QByteArray("--out given twice");
        QTest::newRow("no project there")
            << QStringList{QStringLiteral("missing"), QStringLiteral("--out"), QStringLiteral("x")}
            << QByteArray("missing: ");
        QTest::newRow("missing script") << QStringList{Fixture, QStringLiteral("--out"), QStringLiteral("x"),
                                                       QStringLiteral("--script"), QStringLiteral("none.pas")}
                                        << QByteArray("none.pas: ");
        // The target exists but is a file, so the message is about its kind and not about a
        // missing folder.
        QTest::newRow("--out a file")
            << QStringList{Fixture, QStringLiteral("--out"), Fixture + QStringLiteral("/Demo.qvp")}
            << QByteArray("is not a folder");
    }

    void unusableArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Outcome outcome = generate(arguments);
        // Status 3 is reserved for unusable input and differs from 1 and 2, which report a script
        // that failed.
        QCOMPARE(outcome.exitCode, 3);
        QVERIFY2(outcome.err.contains(message), outcome.err.constData());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("x"))));
    }
};

// The tests only start processes and read files, so an application object without a user interface
// is enough.
QTEST_GUILESS_MAIN(TestGenerateCommand)
#include "tst_generatecommand.moc"
