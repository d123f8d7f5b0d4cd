/*
 * Starts the built lumora-cli with chosen arguments and checks exactly what reaches standard
 * output and standard error, and with which exit status. run() does this in a temporary folder
 * that initTestCase fills with a small script, an empty form and a named pipe, and returns an
 * Outcome. Most tests take their rows from a _data method; the one for a copy without modules
 * drives its own QProcess, because it starts another executable. The folder is shared by the whole
 * class, so files written by one test are still there for the next.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Raw bytes, not decoded text, so comparisons also catch a changed line end or a stray byte.
struct Outcome {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

} // namespace

// lumora-cli as a build pipeline runs it: a clean environment, nothing on
// standard error but the command's own messages.
class TestCliOutput : public QObject {
    Q_OBJECT

private:
    // Full path of a file in the shared folder, for the test's own file access. The program gets
    // most names in relative form, since it runs in that folder.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Runs lumora-cli with only `environment` set, which is empty by default.
    Outcome run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Lets the rows use bare names such as hello.pas, and makes the messages show those same
        // names instead of a temporary path that differs from run to run.
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(LUMORA_CLI), arguments);
        // Also false when the program could not be started. The status -1 is expected by no test,
        // and "did not finish" then appears in the failed comparison as the reason. The second
        // wait lets the killed process end before its object is destroyed.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, "did not finish"};
        }
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // Created with the test object and removed with it, including everything the program wrote
    // there.
    QTemporaryDir m_dir;

private slots:
    // Qt Test calls this once before the other tests and runs none of them if a check here fails,
    // so they can take these files for granted.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile script(path(QStringLiteral("hello.pas")));
        // The file objects are local: their destructors flush and close the files before the first
        // test starts the program.
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write("begin\n  Writeln('hello');\nend.\n") > 0);
        QFile form(path(QStringLiteral("empty.form")));
        // Just the header line, without any item: the smallest form that the render rows draw
        // successfully.
        QVERIFY(form.open(QIODevice::WriteOnly) && form.write("# Quorvex File - do not change.\r\n") > 0);
        // A pipe with the suffix of a form, so endlessInputIsRefused can tell whether the program
        // looks at the kind of file before opening it.
        QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.form"))).constData(), 0600), 0);
    }

    void successWritesOnlyItsOwnMessages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<QStringList>("environment");
        // Hides the method run() inside this function, which only fills the table.
        const QStringList run{QStringLiteral("run"), QStringLiteral("hello.pas")};
        const QStringList render{QStringLiteral("render"), QStringLiteral("empty.form"), QStringLiteral("-o"),
                                 QStringLiteral("empty.png")};
        // The run's messages are the scripting window's.
        const QByteArray runMessages(
            "Source script succesfully compiled\nSource script succesfully executed\n");
        // The script's own output and the messages about compiling and running it go to different
        // channels, so the output can be piped into a file without the messages.
        QTest::newRow("run, clean environment")
            << run << QByteArray("hello\n") << runMessages << QStringList();
        // A successful render prints nothing at all; its result is the picture file.
        QTest::newRow("render, clean environment") << render << QByteArray() << QByteArray() << QStringList();
        // A desktop session's platform, but no display to go with it.
        QTest::newRow("render, platform without display")
            << render << QByteArray() << QByteArray() << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    }

    void successWritesOnlyItsOwnMessages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(QStringList, environment);
        // Starts empty, so a row's variables are the whole environment of the child: with
        // QT_QPA_PLATFORM=xcb it gets no DISPLAY from the session that runs the tests.
        QProcessEnvironment variables;
        // Splits at the first equals sign: "QT_QPA_PLATFORM=xcb" gives the name QT_QPA_PLATFORM
        // and the value xcb. Further equals signs would stay in the value.
        for (const QString &variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        const Outcome outcome = run(arguments, variables);
        // Standard error comes first because an unexpected message there usually explains the
        // other two differences.
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, 0);
    }

    // Help and version go to standard output with status 0; wrong words to
    // standard error with the usage and status 3.
    void helpVersionAndWrongWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Beginnings only, so help texts can grow. An empty beginning has a stricter meaning: that
        // channel must stay empty.
        QTest::addColumn<QByteArray>("outStart");
        QTest::addColumn<QByteArray>("errStart");
        const QByteArray overview("lumora-cli runs the generator scripts");
        // Reaches from the usage line to the first word of the description, which shows that the
        // full help was printed and not the usage alone.
        const QByteArray runHelp("usage: lumora-cli run SCRIPT.pas [--form FILE.form [--project DIR]] "
                                 "[--timeout SECONDS]\n\nRuns");
        const QByteArray renderHelp(
            "usage: lumora-cli render FILE.form -o PREVIEW.png [--project DIR] [--view design|phone] "
            "[--device WxH]\n\nDraws");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << overview << QByteArray();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << overview << QByteArray();
        QTest::newRow("help") << QStringList{QStringLiteral("help")} << 0 << overview << QByteArray();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QByteArray("lumora-cli 1.0\n") << QByteArray();
        QTest::newRow("help run") << QStringList{QStringLiteral("help"), QStringLiteral("run")} << 0
                                  << runHelp << QByteArray();
        QTest::newRow("run --help") << QStringList{QStringLiteral("run"), QStringLiteral("--help")} << 0
                                    << runHelp << QByteArray();
        // The request for help wins over the script: hello.pas is not run, or its output would not
        // begin with the usage.
        QTest::newRow("run with a script, -h")
            << QStringList{QStringLiteral("run"), QStringLiteral("hello.pas"), QStringLiteral("-h")} << 0
            << runHelp << QByteArray();
        // Described without loading the render module.
        QTest::newRow("render --help") << QStringList{QStringLiteral("render"), QStringLiteral("--help")} << 0
                                       << renderHelp << QByteArray();
        QTest::newRow("nothing") << QStringList() << 3 << QByteArray() << QByteArray("usage:\n");
        // An error in the first word is followed by the general usage, one in the options of run,
        // further down, by the usage of run alone.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 3 << QByteArray()
                                        << QByteArray("lumora-cli: unknown option '--bogus'\nusage:\n");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("bogus")} << 3 << QByteArray()
                                         << QByteArray("lumora-cli: unknown command 'bogus'\nusage:\n");
        QTest::newRow("help on an unknown command")
            << QStringList{QStringLiteral("help"), QStringLiteral("bogus")} << 3 << QByteArray()
            << QByteArray("lumora-cli: unknown command 'bogus'\nusage:\n");
        QTest::newRow("unknown option of run")
            << QStringList{QStringLiteral("run"), QStringLiteral("hello.pas"), QStringLiteral("--bogus")} << 3
            << QByteArray() << QByteArray("lumora-cli run: unknown option --bogus\nusage: lumora-cli run");
    }

    void helpVersionAndWrongWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outStart);
        QFETCH(QByteArray, errStart);
        const Outcome outcome = run(arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.out.startsWith(outStart), outcome.out.constData());
        // Every byte array starts with an empty one, so the check above says nothing when outStart
        // is empty. This one closes the gap: output where none is expected fails, and so does
        // missing output. The same pair follows for standard error.
        QVERIFY2(outStart.isEmpty() == outcome.out.isEmpty(), outcome.out.constData());
        QVERIFY2(outcome.err.startsWith(errStart), outcome.err.constData());
        QVERIFY2(errStart.isEmpty() == outcome.err.isEmpty(), outcome.err.constData());
    }

    // Endless input is refused with one clear line, never read to the end.
    void endlessInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        // Scripts are limited by size and not by kind of file, so a device is read until it passes
        // 64 MiB and is then refused.
        QTest::newRow("script") << QStringList{QStringLiteral("run"), QStringLiteral("/dev/zero")}
                                << QByteArray("lumora-cli: /dev/zero: the file is larger than 64 MiB\n");
        // Forms are read from regular files only.
        QTest::newRow("form to run a script on")
            << QStringList{QStringLiteral("run"), QStringLiteral("hello.pas"), QStringLiteral("--form"),
                           QStringLiteral("/dev/urandom")}
            << QByteArray("lumora-cli: /dev/urandom: the file is not a regular file\n");
        QTest::newRow("form to render")
            << QStringList{QStringLiteral("render"), QStringLiteral("/dev/zero"), QStringLiteral("-o"),
                           QStringLiteral("zero.png")}
            << QByteArray("lumora-cli render: cannot read /dev/zero: the file is not a regular file\n");
        // Nobody ever writes into it: reading it would wait for good.
        QTest::newRow("form to render, a named pipe")
            << QStringList{QStringLiteral("render"), QStringLiteral("pipe.form"), QStringLiteral("-o"),
                           QStringLiteral("zero.png")}
            << QByteArray("lumora-cli render: cannot read pipe.form: the file is not a regular file\n");
    }

    void endlessInputIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        // A program that read on without end would come back after 60 seconds as -1 and "did not
        // finish", so the test ends in any case.
        const Outcome outcome = run(arguments);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.exitCode, 3);
        // The render rows name zero.png as their output; a refused form must not leave a picture
        // behind, not even an empty one.
        QVERIFY(!QFile::exists(path(QStringLiteral("zero.png"))));
    }

    // The program without its modules: scripts run without a form, and the
    // commands that need a module say what is missing.
    void aCopyWithoutItsModules()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("alone")));
        const QString copy = path(QStringLiteral("alone/lumora-cli"));
        // QFile::copy keeps the permissions, so the copy can be executed. It refuses to overwrite,
        // which is no trouble in a fresh temporary folder.
        QVERIFY(QFile::copy(QStringLiteral(LUMORA_CLI), copy));
        // One object serves three starts in turn, and each must have finished before the next,
        // since QProcess does not start a second program while one is running. Unlike run(), this
        // passes on the environment of the test itself.
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(copy, {QStringLiteral("run"), QStringLiteral("hello.pas")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("hello\n"));
        // The same script as before, now with a form: the module is needed from here on. The
        // program must stop before running the script, so hello may not appear.
        process.start(copy, {QStringLiteral("run"), QStringLiteral("hello.pas"), QStringLiteral("--form"),
                             QStringLiteral("empty.form")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        // Only the beginning is compared, because the loader's reason after the colon depends on
        // the system and the path.
        QVERIFY2(process.readAllStandardError().startsWith(
                     "lumora-cli: empty.form: cannot load the form module: "),
                 "the message names what is missing");
        process.start(copy, {QStringLiteral("render"), QStringLiteral("empty.form"), QStringLiteral("-o"),
                             QStringLiteral("alone.png")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QVERIFY2(
            process.readAllStandardError().startsWith("lumora-cli render: cannot load the render module: "),
            "the message names what is missing");
        // The failure has to come before the output file is created.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("alone.png"))));
    }

    // A preview that cannot be written fails with the system's reason; the
    // device is written to, never replaced by a file.
    void aFailedWriteIsReported()
    {
        // A Linux device that can be opened normally but answers each write with "no space left".
        // It brings about a full disk without filling one, and other systems skip the test.
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full here");
        const Outcome outcome = run({QStringLiteral("render"), QStringLiteral("empty.form"),
                                     QStringLiteral("-o"), QStringLiteral("/dev/full")});
        QCOMPARE(outcome.err,
                 QByteArray("lumora-cli render: cannot write /dev/full: No space left on device\n"));
        QCOMPARE(outcome.exitCode, 3);
        // A program that wrote a temporary file and renamed it over the target would turn the
        // device into a regular file, given the rights to do so, as when the tests run as root.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
};

// The test itself needs no display either, so it can run on the same bare machines as the program.
QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
