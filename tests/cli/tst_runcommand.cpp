/*
 * Starts the command-line program as a child process on small Pascal scripts and checks its exit
 * code and output. The scripts go to a temporary folder, and the tests that stop a running script
 * first wait for its first line of output. Exit code 0 stands for a script that ended normally, 2
 * for one that failed or was stopped, and 3 for a refused argument. The waits for output and for
 * the end are limited to 20 seconds, so a program that hangs fails its test.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// lumora-cli run stops a script that does not end, on Ctrl+C or after the
// timeout, gives scripts a stack for deep recursion, and writes Write's
// pieces as one line.
class TestRunCommand : public QObject {
    Q_OBJECT

private:
    // Writes the source to a newly numbered file and returns its path, or an empty string if
    // opening or writing fails. The file is closed, and so flushed, as the function returns,
    // before the program is started on it.
    QString writeScript(const QByteArray &source)
    {
        const QString path = m_dir.filePath(QStringLiteral("script%1.pas").arg(++m_scripts));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
            return QString();
        return path;
    }

    // Starts `lumora-cli run ARGUMENTS` and waits until it has written its
    // first line, so that the script is running.
    bool startRun(QProcess &process, const QStringList &arguments)
    {
        process.start(QStringLiteral(LUMORA_CLI), QStringList{QStringLiteral("run")} + arguments);
        // Without the wait for output, a signal could arrive before the script runs. The text is
        // not read here, so a test can still compare the output as a whole at the end.
        return process.waitForStarted() && process.waitForReadyRead(20000);
    }

    QTemporaryDir m_dir;
    // Raised before use, giving script1.pas, script2.pas and so on, so that no script overwrites
    // an earlier one.
    int m_scripts = 0;
    const QByteArray m_endless = "begin\n  Writeln('started');\n  while True do ;\nend.\n";

private slots:
    void timeoutStopsTheScript()
    {
        const QString script = writeScript(m_endless);
        QProcess process;
        QVERIFY(startRun(process, {script, QStringLiteral("--timeout"), QStringLiteral("0.5")}));
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("started\n"));
        QVERIFY(process.readAllStandardError().contains(
            "Error while executing script: Runtime error (3:3): Script stopped by the host"));
    }

    void ctrlCStopsTheScript()
    {
        const QString script = writeScript(m_endless);
        QProcess process;
        QVERIFY(startRun(process, {script}));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(20000));
        // The default action of SIGINT ends a process by signal, which QProcess reports as
        // CrashExit. NormalExit shows that the program caught the signal and left by itself.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("Script stopped by the host"));
    }

    void stopEndsAWaitOrALongBuiltin_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("byCtrlC");
        QTest::addColumn<QByteArray>("error");
        const QByteArray readln = "begin\n  Writeln('started');\n  Writeln(Readln('Name?'));\nend.\n";
        const QByteArray builtins = "var s: string;\n"
                                    "begin\n"
                                    "  Writeln('started');\n"
                                    "  while True do s := StringOfChar('x', 16000000);\n"
                                    "end.\n";
        QTest::newRow("Readln, timeout")
            << readln << false << QByteArray("Runtime error (3:11): Script stopped");
        QTest::newRow("Readln, Ctrl+C")
            << readln << true << QByteArray("Runtime error (3:11): Script stopped");
        QTest::newRow("long built-ins, timeout")
            << builtins << false << QByteArray("Runtime error (4:22): Script stopped");
        QTest::newRow("long built-ins, Ctrl+C")
            << builtins << true << QByteArray("Runtime error (4:22): Script stopped");
    }

    // A script waiting for input (standard input stays open) or spending its
    // time in built-in calls stops as one in a loop does.
    void stopEndsAWaitOrALongBuiltin()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, byCtrlC);
        QFETCH(QByteArray, error);
        QStringList arguments{writeScript(source)};
        if (!byCtrlC)
            arguments << QStringLiteral("--timeout") << QStringLiteral("0.5");
        QProcess process;
        QVERIFY(startRun(process, arguments));
        if (byCtrlC)
            QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        // The prompt Name? must not turn up on standard output, which holds the first line alone.
        QCOMPARE(process.readAllStandardOutput(), QByteArray("started\n"));
        QVERIFY2(process.readAllStandardError().contains(error), error.constData());
    }

    void unusableTimeoutIsRefused_data()
    {
        QTest::addColumn<QString>("timeout");
        for (const char *timeout : {"0", "-1", "soon"})
            QTest::newRow(timeout) << QString::fromLatin1(timeout);
    }

    void unusableTimeoutIsRefused()
    {
        QFETCH(QString, timeout);
        QProcess process;
        // Started directly, because startRun would wait for a first line that a refused run does
        // not print. If the option were ignored, the endless script would outlast the wait below.
        process.start(QStringLiteral(LUMORA_CLI),
                      {QStringLiteral("run"), writeScript(m_endless), QStringLiteral("--timeout"), timeout});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 3);
        QVERIFY(process.readAllStandardError().contains("--timeout needs a positive number of seconds"));
    }

    void deepRecursionRuns()
    {
        // At the deepest point 200,001 calls are nested, for n from 200000 down to 0. The sum is
        // 200000 * 200001 / 2 = 20,000,100,000, too large for 32 bits, hence the Int64 result.
        const QString script = writeScript("function Sum(n: Integer): Int64;\n"
                                           "begin\n"
                                           "  if n = 0 then Result := 0 else Result := n + Sum(n - 1);\n"
                                           "end;\n"
                                           "begin\n"
                                           "  Writeln(IntToStr(Sum(200000)));\n"
                                           "end.\n");
        QProcess process;
        // The first line is already the result, so this wait has to cover the whole recursion.
        QVERIFY(startRun(process, {script}));
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("20000100000\n"));
    }

    // What Write leaves without a line end joins the next Writeln, and is
    // still written when the script ends, or fails, before one.
    void writtenPiecesMakeOneLine_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("joined by Writeln")
            << QByteArray("begin Write('a'); Write('b', 1); Writeln('c') end.") << 0 << QByteArray("ab1c\n");
        // 2:3 writes the number 2 in a field three wide, hence two spaces before it.
        QTest::newRow("left at the end")
            << QByteArray("begin Writeln('x'); Write('y', 2:3) end.") << 0 << QByteArray("x\ny  2\n");
        // z is still unassigned when it divides; the run must fail with code 2 and yet deliver the
        // piece, closed by a line end.
        QTest::newRow("left before an error")
            << QByteArray("var z: Integer; begin Write('before '); z := 1 div z end.") << 2
            << QByteArray("before \n");
    }

    void writtenPiecesMakeOneLine()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QProcess process;
        process.start(QStringLiteral(LUMORA_CLI), {QStringLiteral("run"), writeScript(source)});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(process.readAllStandardOutput(), output);
    }
};

// No GUI application is needed, since the tests only start and watch child processes.
QTEST_GUILESS_MAIN(TestRunCommand)
#include "tst_runcommand.moc"
