/*
 * Starts the real program as a child process, once for each data row, and checks its exit code and
 * what it prints. The rows give the arguments, whether a usable display platform is set, and the
 * expected beginnings of the output. The test itself runs without a GUI application, so it needs
 * no display either.
 */
#include <QProcess>
#include <QtTest>

// lumora's options, as a user tries them in a terminal: help and version
// need no display, wrong words end the program with status 1.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDisplay"); // the offscreen platform
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outStart");
        QTest::addColumn<QByteArray>("errStart");
        const QByteArray usage("Usage: ");
        // Just the start of the help text is compared, so its options can change without breaking
        // the row.
        QTest::newRow("--help without a display")
            << QStringList{QStringLiteral("--help")} << false << 0 << usage << QByteArray();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << 0 << usage << QByteArray();
        QTest::newRow("--version without a display") << QStringList{QStringLiteral("--version")} << false << 0
                                                     << QByteArray("lumora 1.0\n") << QByteArray();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << true << 1 << QByteArray()
                                        << QByteArray("Unknown option 'bogus'.");
        QTest::newRow("two paths") << QStringList{QStringLiteral("a.qvp"), QStringLiteral("b.qvp")} << true
                                   << 1 << QByteArray() << QByteArray("lumora: one path to open, not 2\n");
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDisplay);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outStart);
        QFETCH(QByteArray, errStart);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables go in every row, so the desktop the test runs on cannot lend the program
        // a display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With xcb and no DISPLAY a GUI application cannot start, so these rows pass only if the
        // program answers before it needs one.
        if (withDisplay)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMORA_PROGRAM), arguments);
        // False when the program cannot be started or still runs after 60 seconds, for instance
        // because it opened its window instead of ending.
        QVERIFY(process.waitForFinished(60000));
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        // Every text starts with an empty one, so the second condition is what makes an empty
        // outStart demand that nothing was printed.
        QVERIFY2(out.startsWith(outStart) && outStart.isEmpty() == out.isEmpty(), out.constData());
        QVERIFY2(err.contains(errStart), err.constData()); // after any remark of Qt
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
