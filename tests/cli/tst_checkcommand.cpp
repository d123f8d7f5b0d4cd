/*
 * Runs the built lumora-cli with its check command and compares standard output, standard error
 * and exit status with what a build script can rely on. check() starts the program inside the
 * fixture folder and returns a CheckRun for the test methods to inspect; they share no changing
 * state, so their order does not matter. The _data methods fill tables of arguments and expected
 * text, and Qt Test calls the method of the same stem once per row. The statuses keep the cases
 * apart: 0 for no warning, 1 for warnings, 3 for arguments that cannot be used.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The fixture: a project with one form for each rule, and a clean one.
const QString FixtureFolder = QStringLiteral(LUMORA_SOURCE_DIR "/tests/cli/check");

// The exit code stays -1 when the program did not end normally. The tests expect 0, 1 or 3, so
// such a run cannot pass for a real result.
struct CheckRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Blocks until the program ends, for at most 60 seconds, and decodes both channels as UTF-8. The
// word check is put in front, so callers pass just what follows it.
CheckRun check(const QStringList &arguments)
{
    QProcess process;
    // The tests pass paths relative to this folder, and the expected lines start with the same
    // relative paths, such as project/forms/clean.form. Another working folder would break both.
    process.setWorkingDirectory(FixtureFolder);
    process.start(QStringLiteral(LUMORA_CLI), QStringList{QStringLiteral("check")} + arguments);
    CheckRun run;
    // The wait also fails when the program could not be started, and the second test catches a
    // crash. Either way the caller gets the defaults, and the QProcess destructor ends a program
    // that is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Relative to the fixture folder, which check() makes the working folder: "clean" gives
// project/forms/clean.form. It serves both as an argument and as the path expected in the output.
QString formPath(const QString &name)
{
    return QStringLiteral("project/forms/%1.form").arg(name);
}

} // namespace

// lumora-cli check, as a build script starts it: the real program in a process.
class TestCheckCommand : public QObject {
    Q_OBJECT

private slots:
    void reportsEachRule_data()
    {
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QStringList>("lines");
        // The first list holds form names without folder or suffix, the second the complete
        // expected lines in the order they are printed.
        const auto row = [](const char *name, const QStringList &forms, const QStringList &lines) {
            QTest::newRow(name) << forms << lines;
        };
        // No expected lines also means that reportsEachRule expects status 0 here.
        row("a clean form", {QStringLiteral("clean")}, {});
        row("values a phone refuses", {QStringLiteral("refused-value")},
            {QStringLiteral(
                 "project/forms/refused-value.form:3: warning: Age, Text \"ten\": does not fit NUMERIC; "
                 "\"\" written instead"),
             QStringLiteral(
                 "project/forms/refused-value.form:3: warning: Age, MaxSize \"0\": not positive; 100 "
                 "written instead"),
             QStringLiteral("project/forms/refused-value.form:4: warning: Banner, Layout \"LAYOUT_SHRINK | "
                            "LAYOUT_EXPAND\": LAYOUT_SHRINK and LAYOUT_EXPAND together, which a phone "
                            "refuses; Item.LAYOUT_SHRINK written instead")});
        // ImageList holds several names separated by commas, and each is looked up by itself: of
        // logo.png,en.png just en.png is reported, because project/res has a logo.png.
        row("pictures missing from res", {QStringLiteral("missing-picture")},
            {QStringLiteral("project/forms/missing-picture.form:3: warning: Banner, Image \"banner.png\": no "
                            "picture banner.png in res/"),
             QStringLiteral(
                 "project/forms/missing-picture.form:4: warning: Flags, ImageList \"logo.png,en.png\": "
                 "no picture en.png in res/")});
        // The file exists but differs in case, so this expects a text of its own instead of the
        // "no picture" one above.
        row("a picture in another letter case", {QStringLiteral("letter-case")},
            {QStringLiteral("project/forms/letter-case.form:3: warning: Logo, Image \"LOGO.PNG\": res/ holds "
                            "LOGO.PNG only as logo.png, and a phone finds pictures by their exact name")});
        row("no EXIT command", {QStringLiteral("no-exit")},
            {QStringLiteral("project/forms/no-exit.form:2: warning: NoExit: no EXIT command: the user cannot "
                            "leave the MIDlet")});
        row("a time zone other than GMT", {QStringLiteral("time-zone")},
            {QStringLiteral(
                "project/forms/time-zone.form:3: warning: Meeting, TimeZone \"Europe/Berlin\": CLDC "
                "1.1 promises only GMT; a phone without this zone uses GMT")});
        row("an empty and an unknown date mode", {QStringLiteral("date-mode")},
            {QStringLiteral("project/forms/date-mode.form:3: warning: Empty, Mode \"\": no mode; "
                            "DateField.DATE_TIME written instead"),
             QStringLiteral(
                 "project/forms/date-mode.form:4: warning: Unknown, Mode \"WEEK\": unknown name WEEK; "
                 "DateField.DATE_TIME written instead")});
        row("item names opening the form replaces", {QStringLiteral("item-names")},
            {QStringLiteral("project/forms/item-names.form:3: warning: StringItem1, Name \"bird count\": not "
                            "a Java identifier, so opening the form names the item StringItem1"),
             QStringLiteral("project/forms/item-names.form:5: warning: StringItem2, Name \"Score\": an "
                            "earlier item has this name, so opening the form names the item StringItem2")});
        // "Save!" and "Save?" differ only in a character that the Java name drops, so both give
        // cmdSave. The later command gets the suffix: command 3 becomes cmdSave_2.
        row("captions giving one Java name", {QStringLiteral("command-names")},
            {QStringLiteral(
                "project/forms/command-names.form:5: warning: command 3 \"Save?\", Caption \"Save?\": "
                "gives the Java name cmdSave, as command 2 \"Save!\" does; cmdSave_2 written "
                "instead")});
        // The clash shows only when both forms are checked in one run, hence two arguments. The
        // space and the hyphen both become an underscore, and the warning falls on the second form
        // alone.
        row("form names giving one class", {QStringLiteral("same-class-1"), QStringLiteral("same-class-2")},
            {QStringLiteral(
                "project/forms/same-class-2.form:2: warning: Same-Name, Name \"Same-Name\": gives "
                "the class Same_Name, as form \"Same Name\" gives Same_Name")});
    }

    // Passes the forms of a row in one call, so rules that compare forms with each other can
    // apply.
    void reportsEachRule()
    {
        QFETCH(QStringList, forms);
        QFETCH(QStringList, lines);
        QStringList arguments;
        for (const QString &form : forms)
            arguments << formPath(form);
        const CheckRun run = check(arguments);
        // Compared first, so that a run which failed outright shows the program's own message in
        // the test log.
        QCOMPARE(run.errors, QString());
        // The last line ends with a newline, which would leave an empty part at the end, and a
        // clean form prints nothing. Skipping empty parts makes both match the lists in the table.
        QCOMPARE(run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
        // A warning is enough for status 1, so a build script can stop on it without reading the
        // text.
        QCOMPARE(run.exitCode, lines.isEmpty() ? 0 : 1);
    }

    // The project, by its folder or its file, checks every form in the
    // explorer's order: each rule's form once.
    void checksEveryFormOfAProject_data()
    {
        QTest::addColumn<QString>("project");
        // Both rows must give the same result: the folder leads to the project file inside it.
        QTest::newRow("folder") << QStringLiteral("project");
        QTest::newRow("project file") << QStringLiteral("project/Checked.qvp");
    }

    void checksEveryFormOfAProject()
    {
        QFETCH(QString, project);
        const CheckRun run = check({project});
        QCOMPARE(run.exitCode, 1);
        // Gathers the file names in the order they first appear, so the comparison below tests the
        // order of the forms and not the text of their warnings.
        QStringList files;
        for (const QString &line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The text before the first colon is the path: "project/forms/date-mode.form:3:
            // warning: ..." gives project/forms/date-mode.form. This works because the relative
            // paths hold no colon.
            const QString file = line.section(QLatin1Char(':'), 0, 0);
            // Forms with several warnings, such as refused-value with three, count once.
            if (!files.contains(file))
                files << file;
        }
        // The forms clean and same-class-1 are absent because they cause no warning. The
        // parentheses around the list keep the preprocessor from taking its commas for further
        // macro arguments. A new fixture form with a warning needs an entry here and changes the
        // count in writesJsonForTools.
        QCOMPARE(
            files,
            (QStringList{formPath(QStringLiteral("command-names")), formPath(QStringLiteral("date-mode")),
                         formPath(QStringLiteral("item-names")), formPath(QStringLiteral("letter-case")),
                         formPath(QStringLiteral("missing-picture")), formPath(QStringLiteral("no-exit")),
                         formPath(QStringLiteral("refused-value")), formPath(QStringLiteral("same-class-2")),
                         formPath(QStringLiteral("time-zone"))}));
    }

    // Checks that the JSON form carries the same findings as the text form, split into fields, and
    // leaves the exit status unchanged.
    void writesJsonForTools()
    {
        const CheckRun run =
            check({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("project")});
        QCOMPARE(run.exitCode, 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray problems = document.object().value(QStringLiteral("problems")).toArray();
        // The sum of the lines expected in reportsEachRule_data: three for refused-value, two each
        // for missing-picture, date-mode and item-names, and one each for letter-case, no-exit,
        // time-zone, command-names and same-class-2.
        QCOMPARE(problems.size(), 14);
        // The explorer's order puts command-names first, so this is the cmdSave clash from the
        // table above, with the quotation marks gone from the value but kept in the owner.
        const QJsonObject first = problems.first().toObject();
        QCOMPARE(first.value(QStringLiteral("file")).toString(), formPath(QStringLiteral("command-names")));
        QCOMPARE(first.value(QStringLiteral("line")).toInt(), 5);
        QCOMPARE(first.value(QStringLiteral("kind")).toString(), QStringLiteral("name-clash"));
        QCOMPARE(first.value(QStringLiteral("owner")).toString(), QStringLiteral("command 3 \"Save?\""));
        QCOMPARE(first.value(QStringLiteral("property")).toString(), QStringLiteral("Caption"));
        QCOMPARE(first.value(QStringLiteral("value")).toString(), QStringLiteral("Save?"));
        QCOMPARE(first.value(QStringLiteral("written")).toString(), QStringLiteral("cmdSave_2"));

        const CheckRun clean =
            check({QStringLiteral("--format"), QStringLiteral("json"), formPath(QStringLiteral("clean"))});
        QCOMPARE(clean.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(clean.output.toUtf8())
                     .object()
                     .value(QStringLiteral("problems"))
                     .toArray()
                     .size(),
                 0);
    }

    // The messages are fragments, looked for anywhere in standard error, so the words around them
    // may change without breaking a row.
    void refusesUnusableArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing to check")
            << QStringList() << QStringLiteral("a project or a form file is needed");
        QTest::newRow("unknown format")
            << QStringList{QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("project")}
            << QStringLiteral("--format takes text or json");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fix"), QStringLiteral("project")}
                                        << QStringLiteral("unknown option --fix");
        // The fragment ends after the colon: the path must be named, while the reason that follows
        // is left open.
        QTest::newRow("missing form") << QStringList{formPath(QStringLiteral("missing"))}
                                      << QStringLiteral("project/forms/missing.form: ");
        QTest::newRow("folder without a project file")
            << QStringList{QStringLiteral("project/forms")} << QStringLiteral("no project file");
        // The picture exists and can be read, so this refusal is about the kind of file and not
        // about a missing one.
        QTest::newRow("not a project file")
            << QStringList{QStringLiteral("project/res/logo.png")} << QStringLiteral("not a project file");
        QTest::newRow("no such project")
            << QStringList{QStringLiteral("elsewhere")} << QStringLiteral("no such project file or folder");
        QTest::newRow("a device") << QStringList{QStringLiteral("/dev/null")}
                                  << QStringLiteral("neither a project file nor a folder");
    }

    // A named pipe is never opened: that would wait for a writer for good.
    void refusesANamedPipe()
    {
        QTemporaryDir folder;
        // The name ends in .qvp like a real project file, so the refusal has to come from the kind
        // of file and not from its suffix.
        const QString pipe = folder.filePath(QStringLiteral("pipe.qvp"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // If the program opened the pipe, it would hang until check() gives up after 60 seconds,
        // and the status would be -1 instead of 3.
        const CheckRun run = check({pipe});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.errors.contains(QStringLiteral("neither a project file nor a folder")),
                 qPrintable(run.errors));
    }

    void refusesUnusableArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CheckRun run = check(arguments);
        QCOMPARE(run.exitCode, 3);
        // Standard output stays empty, so a tool that reads it never takes an error message for a
        // finding.
        QCOMPARE(run.output, QString());
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    }
};

// Creates a QCoreApplication, which is enough to drive QProcess and needs no display. The moc file
// is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
