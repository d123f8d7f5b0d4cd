/*
 * Runs small Pascal scripts in a ScriptingWindow and checks what reaches its source pane, its
 * output list, the clipboard and the dialogs. A test writes its scripts into a temporary folder,
 * opens a window on that folder, queues the dialog answers it needs and then runs a script; the
 * run is over when runScript returns, so results are read straight after it. Writeln text is
 * expected in the source pane, while SystemOut notes, compiler messages and the run's status lines
 * go to the output list. The folder, the form and the fake dialogs are shared members, brought
 * back to a known state before each test.
 */
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "scriptwindow/ScriptingWindow.h"
#include "scriptwindow/SourceEditor.h"
#include "support/FakeDialogs.h"
#include "support/Sanitizers.h"
#include "widgets/NavigationBar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QtTest>

namespace {

// Collects the list's texts from top to bottom, so tests can compare the order of the messages as
// well as their wording.
QStringList outputEntries(const ScriptingWindow &window)
{
    QStringList entries;
    for (int i = 0; i < window.outputList()->count(); ++i)
        entries << window.outputList()->item(i)->text();
    return entries;
}

} // namespace

// Qt Test calls init and cleanup around each data row too, so rows of one test cannot see each
// other's window, scripts or dialog record.
class TestScriptWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_scripts;
    // Serves only as XDG_RUNTIME_DIR for the command line process; init leaves it alone.
    QTemporaryDir m_runtime;
    FormModel m_form;
    // The window uses this very object: answers queued after openWindow still reach the script. It
    // is therefore declared before m_window, so that it is destroyed after it.
    FakeDialogs m_dialogs;
    std::unique_ptr<ScriptingWindow> m_window;

    // Replaces a script of the same name, since WriteOnly truncates. The text reaches the disk
    // when the QFile is destroyed on return, before a window can read it.
    void writeScript(const QString &name, const QByteArray &text)
    {
        QFile file(m_scripts.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Opens the window on m_scripts, replacing one already open. With stopQuestionAfterMs at 0 a
    // running script is questioned at once; tests in which no question may appear pass an hour
    // instead. Scripts are written before this call so that the window can list them.
    void openWindow(int stopQuestionAfterMs = 5000, size_t scriptMemoryBudget = 0)
    {
        ScriptingWindow::Options options;
        options.scriptsFolder = m_scripts.path();
        options.stopQuestionAfterMs = stopQuestionAfterMs;
        options.scriptMemoryBudget = scriptMemoryBudget;
        m_window = std::make_unique<ScriptingWindow>(m_form, m_dialogs, options);
    }

private slots:
    void init()
    {
        QVERIFY(m_scripts.isValid());
        // Removes the folder itself along with its contents, hence the mkpath that follows. This
        // also drops the link to /dev/zero that one test leaves as Endless.pas; a later test
        // writes a script of that name and would otherwise write through the link.
        QDir(m_scripts.path()).removeRecursively();
        QDir().mkpath(m_scripts.path());
        // A fresh object drops unused answers as well as the recorded dialogs, either of which
        // would upset the counts in the next test.
        m_dialogs = FakeDialogs();
        // Some tests load a form with controls, while others rely on GetControl(0) failing because
        // there are none.
        m_form.clearForm();
        // B is written before A, and readme.txt is there to be left out of the window's list.
        writeScript(QStringLiteral("B.pas"), "begin Writeln('b1'); Writeln('b2'); end.");
        writeScript(QStringLiteral("A.pas"), "begin Writeln('a'); SystemOut('from a'); end.");
        writeScript(QStringLiteral("readme.txt"), "not a script");
    }

    // The window goes first, while the form and the dialogs it was given are still in the state
    // the test left them; init resets those only afterwards.
    void cleanup() { m_window.reset(); }

    void startsEmptyWithTheScriptsInFolderOrder()
    {
        openWindow();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Create source code"));
        QCOMPARE(m_window->size(), QSize(627, 510));
        // The order of an unsorted listing depends on the file system, so the expected names are
        // read from the folder instead of being spelled out.
        const QStringList listed =
            QDir(m_scripts.path()).entryList({QStringLiteral("*.pas")}, QDir::Files, QDir::Unsorted);
        QCOMPARE(m_window->scriptNames(), listed);
        // Keeps the comparison above from passing with two empty lists, and shows that readme.txt
        // was not counted.
        QCOMPARE(m_window->scriptNames().size(), 2);
        QVERIFY(m_window->clearSourceOutputBox()->isChecked());
        QVERIFY(m_window->sourcePane()->toPlainText().isEmpty());
        QCOMPARE(m_window->outputList()->count(), 0);
        QCOMPARE(m_window->sourcePane()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void missingScriptsFolderLeavesTheGroupEmpty()
    {
        ScriptingWindow::Options options;
        options.scriptsFolder = m_scripts.filePath(QStringLiteral("no-such-folder"));
        ScriptingWindow window(m_form, m_dialogs, options);
        QVERIFY(window.scriptNames().isEmpty());
        // A folder that does not exist is no error for the user: the list is just empty and no
        // dialog appears.
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void clickingAScriptRunsIt()
    {
        openWindow();
        // The position of A.pas follows the folder's order, so it is looked up rather than assumed
        // to be 0. Group 0 of the navigation bar holds the scripts, group 1 the tools.
        const int entry = static_cast<int>(m_window->scriptNames().indexOf(QStringLiteral("A.pas")));
        m_window->navigationBar()->clickEntry(0, entry);
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("a"));
        QCOMPARE(outputEntries(*m_window),
                 (QStringList{QStringLiteral("Source script succesfully compiled"), QStringLiteral("from a"),
                              QStringLiteral("Source script succesfully executed")}));
    }

    void sourceIsReplacedOrAppended_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QString>("source");
        // B.pas runs first and leaves b1 and b2. Ticked, the run of A.pas clears them and only a
        // remains; unticked, a is added as a third line.
        QTest::newRow("check box ticked") << true << QStringLiteral("a");
        QTest::newRow("check box unticked") << false << QStringLiteral("b1\nb2\na");
    }

    void sourceIsReplacedOrAppended()
    {
        QFETCH(bool, clearFirst);
        QFETCH(QString, source);
        openWindow();
        m_window->clearSourceOutputBox()->setChecked(clearFirst);
        m_window->runScript(QStringLiteral("B.pas"));
        m_window->runScript(QStringLiteral("A.pas"));
        QCOMPARE(m_window->sourcePane()->toPlainText(), source);
        QCOMPARE(outputEntries(*m_window).size(), 3); // only the second run's entries
    }

    void compileErrorsAreTheOnlyOutput()
    {
        // The semicolon missing after Writeln('x') makes the script fail to compile, so x must not
        // show up in the pane.
        writeScript(QStringLiteral("Bad.pas"), "begin\n  Writeln('x')\n  foo;\nend.");
        openWindow();
        m_window->runScript(QStringLiteral("Bad.pas"));
        const QStringList entries = outputEntries(*m_window);
        QVERIFY(!entries.isEmpty());
        // Each entry has to read like "[Error] (3:3): text", with the line and the column in the
        // brackets. The status line of a successful compilation would not match, so this also
        // shows that it is absent.
        for (const QString &entry : entries)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\[(Error|Warning|Hint)\\] \\(\\d+:\\d+\\): .+"))
                         .match(entry)
                         .hasMatch(),
                     qPrintable(entry));
        QVERIFY(entries.last().startsWith(QStringLiteral("[Error] (")));
        QVERIFY(m_window->sourcePane()->toPlainText().isEmpty());
    }

    void hintComesBeforeTheRun()
    {
        writeScript(QStringLiteral("Hint.pas"), "var unused: Integer;\nbegin\n  Writeln('ok');\nend.");
        openWindow();
        m_window->runScript(QStringLiteral("Hint.pas"));
        const QStringList entries = outputEntries(*m_window);
        QCOMPARE(entries.size(), 3);
        QVERIFY2(entries.at(0).startsWith(QStringLiteral("[Hint] (1:5): ")), qPrintable(entries.at(0)));
        QCOMPARE(entries.at(1), QStringLiteral("Source script succesfully compiled"));
        QCOMPARE(entries.at(2), QStringLiteral("Source script succesfully executed"));
    }

    // Write's pieces show as one line; what is left without a line end shows
    // when the script ends, or fails.
    void writtenPiecesShowAsOneLine_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("source");
        // Numbers are joined to the text as they come: a, then b and 1, then c make ab1c, and only
        // Writeln ends the line.
        QTest::newRow("joined by Writeln")
            << QByteArray("begin Write('a'); Write('b', 1); Writeln('c'); Writeln('d') end.")
            << QStringLiteral("ab1c\nd");
        // 2:3 writes 2 in a field three wide, so two blanks come before it, giving "y  2".
        QTest::newRow("left at the end")
            << QByteArray("begin Writeln('x'); Write('y', 2:3) end.") << QStringLiteral("x\ny  2");
        // The form has no controls, so GetControl(0) fails while "before" still waits for its line
        // end; the failure must not lose it.
        QTest::newRow("left before an error")
            << QByteArray("begin Write('before'); GetControl(0); end.") << QStringLiteral("before");
    }

    void writtenPiecesShowAsOneLine()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, source);
        writeScript(QStringLiteral("Pieces.pas"), script);
        openWindow();
        m_window->runScript(QStringLiteral("Pieces.pas"));
        QCOMPARE(m_window->sourcePane()->toPlainText(), source);
    }

    void runTimeErrorKeepsWhatWasWritten()
    {
        // init has cleared the form, so even index 0 is out of bounds. The script compiles all the
        // same, and the failure comes only after the first line is written.
        writeScript(QStringLiteral("Fail.pas"), "begin\n  Writeln('before');\n  GetControl(0);\nend.");
        openWindow();
        m_window->runScript(QStringLiteral("Fail.pas"));
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("before"));
        const QStringList entries = outputEntries(*m_window);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0), QStringLiteral("Source script succesfully compiled"));
        QVERIFY2(entries.at(1).startsWith(QStringLiteral("Error while executing script: ")),
                 qPrintable(entries.at(1)));
        QVERIFY2(entries.at(1).contains(QStringLiteral("List index out of bounds (0)")),
                 qPrintable(entries.at(1)));
    }

    // Down calls itself with no end condition. The run has to finish with an ordinary error entry
    // instead of bringing down the process that hosts the window.
    void deepRecursionIsARunTimeError()
    {
        if (AddressSanitizerBuild)
            QSKIP("the sanitizer reports false errors while endless recursion unwinds a huge stack");
        writeScript(QStringLiteral("Deep.pas"),
                    "procedure Down(n: Integer);\nbegin\n  Down(n + 1);\nend;\nbegin\n  Down(1);\nend.");
        openWindow();
        m_window->runScript(QStringLiteral("Deep.pas"));
        QVERIFY(outputEntries(*m_window).last().startsWith(QStringLiteral("Error while executing script: ")));
    }

    // The counterpart to endless recursion: 200000 nested calls are deep but finite, and a limit
    // on depth must leave room for them.
    void deepRecursionRuns()
    {
        writeScript(QStringLiteral("Sum.pas"), "function Sum(n: Integer): Int64;\n"
                                               "begin\n"
                                               "  if n = 0 then Result := 0 else Result := n + Sum(n - 1);\n"
                                               "end;\n"
                                               "begin\n"
                                               "  Writeln(IntToStr(Sum(200000)));\n"
                                               "end.");
        openWindow();
        m_window->runScript(QStringLiteral("Sum.pas"));
        // The sum from 1 to 200000 is 200000 * 200001 / 2 = 20000100000. It does not fit in 32
        // bits, so the Int64 result is tested along with the depth.
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("20000100000"));
        QCOMPARE(outputEntries(*m_window).last(), QStringLiteral("Source script succesfully executed"));
    }

    void unreadableScriptShowsAnError()
    {
        openWindow();
        m_window->runScript(QStringLiteral("A.pas"));
        m_window->clearSourceOutputBox()->setChecked(true);
        // Gives the pane a text that no script wrote, so that its clearing by the failed run can
        // be seen.
        m_window->sourcePane()->setPlainText(QStringLiteral("typed"));
        QVERIFY(QFile::remove(m_scripts.filePath(QStringLiteral("A.pas"))));
        m_window->runScript(QStringLiteral("A.pas"));
        QCOMPARE(m_dialogs.shown.size(), 1);
        // The fake records a dialog as kind, title and text joined by bars.
        QVERIFY(m_dialogs.shown.first().startsWith(QStringLiteral("error|Error|The script")));
        QVERIFY(m_dialogs.shown.first().contains(QStringLiteral("A.pas")));
        QVERIFY(m_window->sourcePane()->toPlainText().isEmpty()); // already cleared
        QCOMPARE(outputEntries(*m_window).size(), 3);             // the previous run's entries stay
    }

    // A script file that never ends (a link to a device) is refused, not read
    // until the memory runs out.
    void endlessScriptFileShowsAnError()
    {
        // A device such as /dev/zero reports a size of 0 and yet delivers bytes without end, so a
        // size check before reading would not catch it; the limit has to hold for what is actually
        // read.
        if (!QFile::link(QStringLiteral("/dev/zero"), m_scripts.filePath(QStringLiteral("Endless.pas"))))
            QSKIP("no /dev/zero to link to");
        openWindow();
        m_window->runScript(QStringLiteral("Endless.pas"));
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY(m_dialogs.shown.first().startsWith(QStringLiteral("error|Error|The script")));
        QVERIFY(m_dialogs.shown.first().endsWith(
            QStringLiteral("cannot be read: the file is larger than 64 MiB")));
    }

    void readlnAsksWithTheQuestionAsTitle()
    {
        writeScript(QStringLiteral("Ask.pas"), "begin Writeln('[' + Readln('Class name?') + ']'); "
                                               "Writeln('[' + Readln('Package?') + ']'); end.");
        openWindow();
        // Answers must be queued before runScript, which does not return until the script has
        // ended. They are used in order, one for each Readln.
        m_dialogs.textAnswers.enqueue(QStringLiteral("Main"));
        m_dialogs.textAnswers.enqueue(QString()); // cancelled
        m_window->runScript(QStringLiteral("Ask.pas"));
        // A cancelled question gives the script an empty string and lets it go on, hence the empty
        // brackets.
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("[Main]\n[]"));
        QCOMPARE(m_dialogs.shown,
                 (QStringList{QStringLiteral("input|Class name?|"), QStringLiteral("input|Package?|")}));
    }

    void endlessScriptCanBeStopped()
    {
        writeScript(QStringLiteral("Loop.pas"), "begin Writeln('start'); while True do begin end; end.");
        openWindow(0);                            // ask at once
        m_dialogs.questionAnswers.enqueue(false); // keep it running once
        m_dialogs.questionAnswers.enqueue(true);  // then stop it
        m_window->runScript(QStringLiteral("Loop.pas"));
        // Answering No lets the loop continue, so the question has to come back; asked only once,
        // this script would never end.
        QCOMPARE(m_dialogs.shown.size(), 2);
        QVERIFY(m_dialogs.shown.first().startsWith(QStringLiteral("question|Script running|")));
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("start"));
        QVERIFY(outputEntries(*m_window).last().startsWith(QStringLiteral("Error while executing script: ")));
    }

    // The scripts we ship, run in the window on a form of every item type; the
    // manifest generator asks for the vendor and the version.
    void shippedGeneratorsRunInTheWindow()
    {
        // The scripts come from the source tree, not from m_scripts, so this test builds its own
        // window instead of calling openWindow.
        const QString shipped = QStringLiteral(LUMORA_SOURCE_DIR "/Scripts");
        QString error;
        QVERIFY(FormFile::load(
            m_form, QStringLiteral(LUMORA_SOURCE_DIR "/tests/scripting/generators/every-item.form"), error));
        ScriptingWindow::Options options;
        options.scriptsFolder = shipped;
        ScriptingWindow window(m_form, m_dialogs, options);
        QCOMPARE(window.scriptNames().size(), QDir(shipped).entryList({QStringLiteral("*.pas")}).size());
        for (int i = 0; i < window.scriptNames().size(); ++i) {
            const bool manifest = window.scriptNames().at(i).contains(QStringLiteral("Manifest"));
            // Dialogs are counted for each script on its own: two for the manifest generator, none
            // for the others.
            m_dialogs.shown.clear();
            if (manifest) {
                // The order matters, as the answers carry no label: the first becomes
                // MIDlet-Vendor, the second MIDlet-Version.
                m_dialogs.textAnswers.enqueue(QStringLiteral("ACME"));
                m_dialogs.textAnswers.enqueue(QStringLiteral("2.1"));
            }
            window.navigationBar()->clickEntry(0, i);
            const QStringList entries = outputEntries(window);
            // On failure the whole output list is printed, since the last entry alone would hide
            // earlier compiler messages.
            QVERIFY2(entries.last() == QStringLiteral("Source script succesfully executed"),
                     qPrintable(entries.join(QLatin1Char('\n'))));
            const QString source = window.sourcePane()->toPlainText();
            if (manifest) {
                QVERIFY(source.contains(QStringLiteral("MIDlet-Vendor: ACME\nMIDlet-Version: 2.1\n")));
                QVERIFY(source.contains(QStringLiteral("MIDlet-1: Survey Form, , Survey_FormMIDlet")));
                QCOMPARE(m_dialogs.shown.size(), 2);
            } else {
                QVERIFY(source.contains(QStringLiteral("public class ")));
                QVERIFY(m_dialogs.shown.isEmpty());
            }
        }
    }

    // lumora-cli runs generators through the same function: its standard output
    // is the source pane, its standard error the output list, line for line.
    void commandLineShowsWhatTheWindowShows_data()
    {
        QTest::addColumn<QByteArray>("script");
        // The exit status tells the outcomes apart: 0 for a run that succeeds, 1 for a script that
        // does not compile, 2 for one that fails while running.
        QTest::addColumn<int>("exitStatus");
        QTest::newRow("hint, notes and source")
            << QByteArray("var unused: Integer; i: Integer;\nbegin\n  SystemOut('Generated class ' + "
                          "GetFormName);\n  for i := 0 to GetControlsCount - 1 do\n    "
                          "Writeln(GetControl(i).Name + ' ' + GetControl(i).LabelM);\n  Writeln('');\nend.")
            << 0;
        QTest::newRow("compile error") << QByteArray("begin\n  Writeln('x')\n  foo;\nend.") << 1;
        // The last Write has no line end of its own, yet the text has to come out of the command
        // line as a complete line, as the comparison below expects.
        QTest::newRow("written pieces")
            << QByteArray("begin\n  Write('a', 1:3);\n  Writeln;\n  Write(True, ' tail');\nend.") << 0;
        // GetControl(99) fails after one line for each of the two outputs, so both have content to
        // compare when a run breaks off.
        QTest::newRow("run-time error")
            << QByteArray("begin\n  Writeln('before');\n  SystemOut('note');\n  GetControl(99);\nend.") << 2;
    }

    void commandLineShowsWhatTheWindowShows()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, exitStatus);
        const QString form = QStringLiteral(LUMORA_SOURCE_DIR "/tests/scripting/generators/every-item.form");
        QString error;
        QVERIFY(FormFile::load(m_form, form, error));
        // The window and the command line both get this one file and the same form, so a
        // difference can only come from how each runs the script or shows its results.
        writeScript(QStringLiteral("Same.pas"), script);
        openWindow();
        m_window->runScript(QStringLiteral("Same.pas"));

        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path()); // no Qt warning about it
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(LUMORA_CLI),
                  {QStringLiteral("run"), m_scripts.filePath(QStringLiteral("Same.pas")),
                   QStringLiteral("--form"), form});
        // QProcess gathers both output channels while waiting, so they can be read after the
        // process has ended.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), exitStatus);
        // Splitting "a\nb\n" gives a, b and an empty string, and the last is dropped. Empty output
        // splits into a single empty string, which leaves no lines and so matches an empty pane.
        const auto lines = [](const QByteArray &text) {
            QStringList split = QString::fromUtf8(text).split(QLatin1Char('\n'));
            split.removeLast(); // every line ends with a line break
            return split;
        };
        QCOMPARE(lines(cli.readAllStandardError()), outputEntries(*m_window));
        // Reading takes the bytes out of the process's buffer, so they are kept here for both
        // comparisons.
        const QByteArray source = cli.readAllStandardOutput();
        QCOMPARE(lines(source), m_window->sourcePane()->lines());
        // What the window copies is what the command line (and a generated file) holds.
        m_window->copyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(source));
    }

    // The copy is the text a generated file holds: every line ended by a line
    // feed, the last one too.
    void copyEndsEveryLineWithALineFeed_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("copied");
        QTest::newRow("three lines") << QStringLiteral("one\ntwo\nthree")
                                     << QStringLiteral("one\ntwo\nthree\n");
        // The line break in "one\n" starts a second, empty line. That line gets its own line feed
        // in the copy, giving two.
        QTest::newRow("last line empty") << QStringLiteral("one\n") << QStringLiteral("one\n\n");
        QTest::newRow("two empty lines") << QStringLiteral("\n") << QStringLiteral("\n\n");
        // An empty pane has no line at all, unlike a pane with one empty line, so not even a line
        // feed is copied.
        QTest::newRow("empty pane") << QString() << QString();
    }

    void copyEndsEveryLineWithALineFeed()
    {
        QFETCH(QString, pane);
        QFETCH(QString, copied);
        openWindow();
        m_window->sourcePane()->setPlainText(pane);
        // Without a known text beforehand, the empty pane row would pass even if the click left an
        // empty clipboard untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_window->navigationBar()->clickEntry(1, 0); // "Copy to clipboard"
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void emptyFirstLineIsKept_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<QString>("source");
        // After Empty.pas the pane holds one empty line, whose plain text is the same as that of a
        // pane never written to. The next run must still start on a second line: "\na", not "a".
        QTest::newRow("next run appends")
            << false << QStringList{QStringLiteral("Empty.pas"), QStringLiteral("A.pas")}
            << QStringLiteral("\na");
        // Here the empty line is already in the pane when Readln interrupts the script, and x has
        // to follow it within the same run.
        QTest::newRow("line shown before a question")
            << true << QStringList{QStringLiteral("AskAfterEmpty.pas")} << QStringLiteral("\nx");
    }

    void emptyFirstLineIsKept()
    {
        QFETCH(bool, clearFirst);
        QFETCH(QStringList, scripts);
        QFETCH(QString, source);
        writeScript(QStringLiteral("Empty.pas"), "begin Writeln(''); end.");
        writeScript(QStringLiteral("AskAfterEmpty.pas"),
                    "begin Writeln(''); Readln('?'); Writeln('x'); end.");
        openWindow();
        m_window->clearSourceOutputBox()->setChecked(clearFirst);
        for (const QString &script : scripts)
            m_window->runScript(script);
        QCOMPARE(m_window->sourcePane()->toPlainText(), source);
    }

    void copyTakesTheTextAsItStands()
    {
        openWindow();
        // QPlainTextEdit::toPlainText turns U+00A0 into a blank and U+2028 into a line feed, so a
        // copy made from it would change the text. The final line break opens an empty line, hence
        // the second line feed expected in the copy.
        const QString text = QStringLiteral("no\u00A0break\nline\u2028separator\n");
        m_window->sourcePane()->setPlainText(text);
        m_window->copyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("no\u00A0break\nline\u2028separator\n\n"));
    }

    void afterARunTheSourceShowsItsStartAndTheOutputItsEnd()
    {
        writeScript(QStringLiteral("Long.pas"),
                    "var i: Integer;\nbegin\n  for i := 1 to 300 do\n  begin\n    Writeln('line ' + "
                    "IntToStr(i));\n    SystemOut('note ' + IntToStr(i));\n  end;\nend.");
        openWindow();
        m_window->show();
        // The scroll ranges depend on the real size of the panes, so the window has to be on
        // screen before they mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->runScript(QStringLiteral("Long.pas"));
        // Lets pending layout and scroll events take effect before the bars are read.
        QCoreApplication::processEvents();
        const QScrollBar *source = m_window->sourcePane()->verticalScrollBar();
        // If the text fitted into the pane, the value would be 0 in any case and the next check
        // would prove nothing. The same goes for the output list below.
        QVERIFY(source->maximum() > 0);
        QCOMPARE(source->value(), 0);
        QCOMPARE(m_window->sourcePane()->horizontalScrollBar()->value(), 0);
        const QScrollBar *output = m_window->outputList()->verticalScrollBar();
        QVERIFY(output->maximum() > 0);
        QCOMPARE(output->value(), output->maximum());
    }

    void clickedToolDoesNotStayHighlighted()
    {
        openWindow();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *tools = m_window->navigationBar()->findChild<QListWidget *>(QStringLiteral("Tools"));
        QVERIFY(tools);
        for (int entry = 0; entry < tools->count(); ++entry) {
            // Sends a real mouse click, since clickEntry might bypass the list's own selection.
            // Item views take mouse events on their viewport, and visualItemRect gives its
            // coordinates.
            QTest::mouseClick(tools->viewport(), Qt::LeftButton, {},
                              tools->visualItemRect(tools->item(entry)).center());
            // -1 means that no entry of the tools group is selected.
            QCOMPARE(m_window->navigationBar()->selectedEntry(1), -1);
        }
    }

    void clearEmptiesOnlyTheSourcePane()
    {
        openWindow();
        m_window->runScript(QStringLiteral("A.pas"));
        m_window->navigationBar()->clickEntry(1, 1); // "Clear source output"
        QVERIFY(m_window->sourcePane()->toPlainText().isEmpty());
        // The three entries are the compile message, the script's own note and the success
        // message.
        QCOMPARE(outputEntries(*m_window).size(), 3);
    }

    void scriptInLongBuiltinsCanBeStopped_data()
    {
        QTest::addColumn<QByteArray>("work");
        // Each row is the body of an endless loop, chosen so that nearly all the time is spent
        // inside a single built-in call.
        QTest::newRow("StringOfChar") << QByteArray("s := StringOfChar('x', 16000000)");
        // s holds 16 million x and no y, so each search goes through the whole string.
        QTest::newRow("Pos") << QByteArray("i := i + Pos('y', s)");
        QTest::newRow("Copy of an array") << QByteArray("b := Copy(a, 0, Length(a))");
    }

    // Answering Yes stops a script whose time goes into built-in calls of
    // megabytes each, not only one that loops.
    void scriptInLongBuiltinsCanBeStopped()
    {
        QFETCH(QByteArray, work);
        // s and a are filled before the loop in all rows, so that Pos has a long text to search
        // and Copy has four million elements to copy.
        writeScript(QStringLiteral("Long.pas"), "var s: string; i: Integer; a, b: array of Integer;\n"
                                                "begin\n"
                                                "  Writeln('start');\n"
                                                "  s := StringOfChar('x', 16000000);\n"
                                                "  SetLength(a, 4000000);\n"
                                                "  while True do " +
                                                    work + ";\nend.");
        openWindow(0);                            // ask at once
        m_dialogs.questionAnswers.enqueue(false); // keep it running once
        m_dialogs.questionAnswers.enqueue(true);  // then stop it
        m_window->runScript(QStringLiteral("Long.pas"));
        QCOMPARE(m_window->sourcePane()->toPlainText(), QStringLiteral("start"));
        QVERIFY(outputEntries(*m_window).last().endsWith(QStringLiteral("Script stopped by the host")));
    }

    // What the window keeps for a script counts against the script's memory:
    // writing for ever ends with "Out of memory" at the Writeln, and the pane
    // shows what was written until then.
    void writingForeverEndsAtTheMemoryBudget_data()
    {
        QTest::addColumn<QByteArray>("writer");
        QTest::addColumn<QString>("error");
        // In the third line four blanks and "begin " come first, so the call starts at column 11.
        // Both writers stand in the same place and share this position.
        QTest::newRow("Writeln") << QByteArray("Writeln")
                                 << QStringLiteral("Runtime error (3:11): Out of memory");
        QTest::newRow("SystemOut") << QByteArray("SystemOut")
                                   << QStringLiteral("Runtime error (3:11): Out of memory");
    }

    void writingForeverEndsAtTheMemoryBudget()
    {
        QFETCH(QByteArray, writer);
        QFETCH(QString, error);
        writeScript(QStringLiteral("Forever.pas"), "begin\n"
                                                   "  while True do\n"
                                                   "    begin " +
                                                       writer +
                                                       "('0123456789012345678901234567890123456789'); end;\n"
                                                       "end.");
        // An hour keeps the stop question away, so that only memory can end the script; the budget
        // is 16 * 2^20 = 16777216 bytes.
        openWindow(60 * 60 * 1000, size_t(16) << 20);
        m_window->runScript(QStringLiteral("Forever.pas"));
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(outputEntries(*m_window).last(), QStringLiteral("Error while executing script: ") + error);
        // One row fills the pane and the other the list, so the two are added up. More than 10000
        // entries of 40 characters must fit, which fails if an entry is charged about 1700 bytes
        // or more.
        QVERIFY(m_window->sourcePane()->lines().size() + outputEntries(*m_window).size() > 10000);
    }

    void quittingStopsTheScript_data()
    {
        QTest::addColumn<QByteArray>("endless");
        // The rows differ in where the script is when the program quits: at a question, inside a
        // long built-in call, or handing lines to the window.
        QTest::newRow("asking for ever") << QByteArray("while True do Readln('Again?');");
        QTest::newRow("long built-ins") << QByteArray("while True do s := StringOfChar('x', 16000000);");
        QTest::newRow("writing for ever") << QByteArray("while True do Writeln(s);");
    }

    // The program quits while a script runs (the window asks nothing then):
    // the script stops and the run ends.
    void quittingStopsTheScript()
    {
        QFETCH(QByteArray, endless);
        writeScript(QStringLiteral("Endless.pas"),
                    "var s: string;\nbegin\n  s := 'line';\n  " + endless + "\nend.");
        // The question is put off for an hour, leaving the quit as the only thing that can end the
        // script.
        openWindow(60 * 60 * 1000);
        // The program's own event loop runs the script, as a click does, and
        // quits while it runs.
        QTimer::singleShot(0, m_window.get(), [this] {
            // Has to be set before runScript, which blocks until the script ends. The timer can
            // then fire only while the running script lets events be handled.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            m_window->runScript(QStringLiteral("Endless.pas"));
        });
        // Returns once the timer's function is done, thus after runScript has come back; a script
        // that ignored the quit would hang the test here.
        QCoreApplication::exec();
        const QStringList entries = outputEntries(*m_window);
        QVERIFY2(!entries.isEmpty() && entries.last().endsWith(QStringLiteral("Script stopped by the host")),
                 qPrintable(entries.join(QLatin1Char('|'))));
    }
};

// Unlike the variant without an application, this creates the one that widgets, the clipboard and
// exec need.
QTEST_MAIN(TestScriptWindow)
#include "tst_scriptwindow.moc"
