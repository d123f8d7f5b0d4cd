/*
 * Turns script files on disk into data-driven tests. programs_data() adds one row per script;
 * programs() takes its path, has transcript() compile and run it in a new engine, and compares the
 * result with the expected text beside it. The transcript is grouped by kind, not by time: output
 * is held back until the run has ended, and a run-time error comes last.
 */
#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/NativeStack.h"
#include "scripting/engine/ScriptEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtTest>

// Every NAME.pas under programs/ is compiled and run; what it produces must
// equal NAME.out: the compile messages, the Writeln lines, then the run-time
// error if one stopped it. Readln answers from NAME.in. Each runs on a stack
// as large as the hosts give scripts, so deep recursion is tested as users
// get it.
class EngineProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void programs_data();
    void programs();
};

namespace {

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Drops only the empty piece after a final newline: "a\n" gives one line, "a\n\n" gives two. A
// file that cannot be read gives no lines at all.
QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList transcript(const QString &scriptPath)
{
    const QString base = scriptPath.chopped(4);
    QStringList input = linesOf(readUtf8(base + QStringLiteral(".in")));
    std::vector<std::string> written;

    script::ScriptEngine engine;
    engine.setCompileHandler([&](script::ScriptEngine &e) {
        script::registerConsoleRoutines(e, {[&](const std::string &line) { written.push_back(line); },
                                            [&](const std::string &) {
                                                // Input that has run out, or was never there,
                                                // answers with an empty string, so reading too much
                                                // does not fail here.
                                                return input.isEmpty() ? std::string()
                                                                       : input.takeFirst().toStdString();
                                            },
                                            [](const std::string &) {}});
    });
    QStringList lines;
    const bool compiled = engine.compile(readUtf8(scriptPath).toStdString());
    for (const auto &message : engine.messages())
        lines << QString::fromStdString(message.toString());
    if (compiled) {
        // The size declared to the engine and the size of the stack it runs on must be kept the
        // same.
        engine.setNativeStackSize(script::ScriptStackSize);
        bool finished = false;
        script::runWithStack(script::ScriptStackSize, [&] { finished = engine.run(); });
        for (const auto &line : written)
            lines << QString::fromStdString(line);
        if (!finished)
            lines << QString::fromStdString(engine.runtimeError().toString());
    }
    return lines;
}

} // namespace

void EngineProgramsTest::programs_data()
{
    QTest::addColumn<QString>("script");
    const QDir root(QStringLiteral(LUMORA_ENGINE_PROGRAMS));
    // The empty name is the root folder itself. Subfolders other than the one named are not
    // searched.
    for (const QString &folder : {QString(), QStringLiteral("handwritten")}) {
        const QDir dir(root.filePath(folder));
        for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.pas")}, QDir::Files, QDir::Name)) {
            const QString name = root.relativeFilePath(file.filePath());
            QTest::newRow(qPrintable(name)) << file.filePath();
        }
    }
}

void EngineProgramsTest::programs()
{
    QFETCH(QString, script);
    const QString expectedPath = script.chopped(4) + QStringLiteral(".out");
    QVERIFY2(QFile::exists(expectedPath), qPrintable(expectedPath));
    QCOMPARE(transcript(script).join(QLatin1Char('\n')),
             linesOf(readUtf8(expectedPath)).join(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(EngineProgramsTest)
#include "tst_engine_programs.moc"
