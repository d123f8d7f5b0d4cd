/*
 * Compiles and runs small scripts against a form model and compares the lines they write with
 * expected ones. runScript does most of this work: it wraps the form in a ModelScriptForm,
 * registers the script routines while the engine compiles, runs the program and gathers its output
 * and errors in a RunResult. The tests cover the routines one by one, the item record and its
 * fields, indexes out of range, text passed as UTF-16 and the spelling of picture names. Two tests
 * work without runScript: one changes the form during a run, the other reads the ModelScriptForm
 * directly.
 */
#include "designer/model/FormModel.h"
#include "scripting/ScriptApi.h"
#include "scripting/forms/ModelScriptForm.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A form of three items (a selected, placed gauge last) and two commands.
void fillThreeItemForm(FormModel &form)
{
    // Clearing first makes the indexes below certain: the items are 0 to 2 and the commands fill
    // slots 1 and 2.
    form.clearForm();
    const char *const lines[] = {
        "RIZEZirorezObject#Type:StringItem#Label:Hello#Text:World#",
        "RIZEZirorezObject#Type:TextField#Label:Name#Text:Ann#Constraints:ANY#MaxSize:20#ItemStateListener:"
        "true#",
        "RIZEZirorezObject#Type:Form#Name:Main#Label:Welcome#FormTickerText:News#",
        "RIZEZirorezObject#Type:Command#Caption:Exit#Priority:1#CType:EXIT#",
        "RIZEZirorezObject#Type:Command#Caption:Ok#Priority:2#CType:OK#",
        "RIZEZirorezObject#Type:Gauge#Label:Level#InitValue:5#MaxValue:9#Interactive:True#",
    };
    // The Form and Command lines stand between the items but take no item index, so the gauge is
    // item 2 although its line is the sixth.
    for (const char *line : lines)
        form.readLine(QString::fromLatin1(line));
    // Without this call, the row that expects 0,0 from a copy would also pass for a gauge that had
    // never been placed.
    form.setItemExtent(2, 40, 60);
}

// Both flags false means error holds the compiler's messages. Compiled but not executed means it
// holds the runtime error, and lines keeps what was written before the stop. After a full run
// error is empty.
struct RunResult {
    bool compiled = false;
    bool executed = false;
    QStringList lines; // Writeln, then SystemOut lines prefixed "out: "
    QString error;
};

// Runs one program from source text to result. The answers are handed to Readln in order, one for
// each call.
RunResult runScript(const FormModel &form, const QString &source, const QStringList &answers = {})
{
    RunResult result;
    // A copy, because each Readln removes the answer it uses.
    QStringList pendingAnswers = answers;
    // Declared before the engine and so destroyed after it: the routines registered below read the
    // form through this object during the run.
    const ModelScriptForm scriptForm(form);
    script::ScriptEngine engine;
    // Must be set before compile(), which calls it; a script that names one of the routines could
    // not compile otherwise. The callbacks are used later, during run(), and refer to locals of
    // runScript that live until it returns.
    engine.setCompileHandler([&](script::ScriptEngine &e) {
        script::ConsoleCallbacks console;
        console.writeln = [&](const std::string &line) { result.lines << QString::fromStdString(line); };
        console.systemOut = [&](const std::string &line) {
            result.lines << QStringLiteral("out: ") + QString::fromStdString(line);
        };
        console.readln = [&](const std::string &) {
            // Once the answers are used up, Readln returns an empty string, which stands for a
            // cancelled prompt. The prompt text itself is ignored.
            return pendingAnswers.isEmpty() ? std::string() : pendingAnswers.takeFirst().toStdString();
        };
        registerScriptApi(e, scriptForm, console);
    });
    result.compiled = engine.compile(source.toStdString());
    if (!result.compiled) {
        // A failed compile can leave several messages; they are joined without a separator, and
        // the script is not run.
        for (const auto &message : engine.messages())
            result.error += QString::fromStdString(message.toString());
        return result;
    }
    result.executed = engine.run();
    if (!result.executed)
        result.error = QString::fromStdString(engine.runtimeError().text);
    return result;
}

} // namespace

class TestScriptApi : public QObject {
    Q_OBJECT

private slots:
    // A row gives the statements of a main block and the lines they must write. The script text is
    // Pascal, so a quote inside it is a single one and indexes are those the script sees.
    void routines_data()
    {
        QTest::addColumn<bool>("emptyForm");
        QTest::addColumn<QString>("body"); // the statements of the main block
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("counts") << false
                                << QStringLiteral("Writeln(IntToStr(GetControlsCount)); "
                                                  "Writeln(IntToStr(GetCommandsCount));")
                                << QStringList{QStringLiteral("3"), QStringLiteral("2")};
        // The two counts are joined as text, so "00" is two zeros and not one number.
        QTest::newRow("empty form counts")
            << true << QStringLiteral("Writeln(IntToStr(GetControlsCount) + IntToStr(GetCommandsCount));")
            << QStringList{QStringLiteral("00")};
        // Items count from 0. The first one has no name in its line, so it reads as StringItem1,
        // its type with a number.
        QTest::newRow("first and last item")
            << false
            << QStringLiteral(
                   "c := GetControl(0); Writeln(c.Typ + ' ' + c.Name + ' ' + c.LabelM + ' ' + c.Text); "
                   "c := GetControl(2); Writeln(c.Typ + ' ' + c.initValue + '/' + c.maxValue);")
            << QStringList{QStringLiteral("StringItem StringItem1 Hello World"), QStringLiteral("Gauge 5/9")};
        // No line of the form gives a value for wert, yet it reads as 123. The listener is a
        // boolean and so is tested with if instead of being written.
        QTest::newRow("all text fields reach the record")
            << false
            << QStringLiteral(
                   "c := GetControl(1); Writeln(c.wert + '|' + c.Constraints + '|' + c.MaxSize + '|' + "
                   "c.Text); if c.ItemStateChangedListener then Writeln('listener');")
            << QStringList{QStringLiteral("123|ANY|20|Ann"), QStringLiteral("listener")};
        QTest::newRow("a copy is never selected or placed")
            << false
            << QStringLiteral("c := GetControl(2); if c.selected then Writeln('selected'); "
                              "Writeln(IntToStr(c.yoben) + ',' + IntToStr(c.yunten));")
            << QStringList{QStringLiteral("0,0")};
        // GetControl returns a record by value: the assignment changes only c, and the second call
        // reads the form afresh.
        QTest::newRow("changing a copy leaves the form")
            << false
            << QStringLiteral("c := GetControl(0); c.LabelM := 'changed'; Writeln(GetControl(0).LabelM);")
            << QStringList{QStringLiteral("Hello")};
        // Commands count from 1, unlike items. Slot 5 is within the table but unused, so its three
        // texts are empty and no error arises.
        QTest::newRow("commands by slot")
            << false
            << QStringLiteral("k := GetCommand(2); Writeln(k.caption + ' ' + k.priority + ' ' + k.ctype); "
                              "k := GetCommand(5); Writeln('[' + k.caption + k.priority + k.ctype + ']');")
            << QStringList{QStringLiteral("Ok 2 OK"), QStringLiteral("[]")};
        // 0 and 33 lie just outside the slots 1 to 32. Each text of the record then holds the
        // error mark and the script runs on, whereas a bad item index stops it.
        QTest::newRow("commands outside the slots")
            << false
            << QStringLiteral("k := GetCommand(0); Writeln(k.caption + k.priority + k.ctype); "
                              "Writeln(GetCommand(33).ctype);")
            << QStringList{QStringLiteral("<SCRIPTING ERROR><SCRIPTING ERROR><SCRIPTING ERROR>"),
                           QStringLiteral("<SCRIPTING ERROR>")};
        QTest::newRow("form properties")
            << false << QStringLiteral("Writeln(GetFormName + ' ' + GetFormLabel + ' ' + GetFormTickerText);")
            << QStringList{QStringLiteral("Main Welcome News")};
        // An empty text has 0 tokens, a text without the separator 1, and 'a,,b' 3, since the
        // empty piece between the commas counts; 'a#b' has 2, hence 0132. Tokens count from 1, so
        // number 2 of 'a,,b' is empty, number 3 is b, and number 0 gives an empty string.
        QTest::newRow("tokens")
            << true
            << QStringLiteral(
                   "Writeln(IntToStr(NumToken('', ',')) + IntToStr(NumToken('abc', ',')) + "
                   "IntToStr(NumToken('a,,b', ',')) + IntToStr(NumToken('a#b', '#'))); "
                   "Writeln('[' + GetToken('a,,b', ',', 2) + '][' + GetToken('a,,b', ',', 3) + '][' + "
                   "GetToken('abc', ',', 0) + ']');")
            << QStringList{QStringLiteral("0132"), QStringLiteral("[][b][]")};
        // The dot, hyphen, blank and exclamation mark each become one underscore. So does Ü, which
        // is a single Char to the script, and that gives 'a__bel' two underscores in a row.
        QTest::newRow("removeIlligalChar")
            << true
            << QStringLiteral(
                   "Writeln(removeIlligalChar('Form-1.java')); Writeln('[' + removeIlligalChar('') + ']'); "
                   "Writeln(removeIlligalChar('Hello World!')); Writeln(removeIlligalChar('a_Übel'));")
            << QStringList{QStringLiteral("Form_1_java"), QStringLiteral("[]"),
                           QStringLiteral("Hello_World_"), QStringLiteral("a__bel")};
        // Matches are taken from the left without overlap: in 'aaa' the first two letters become b
        // and the last a stays. Case counts, and an empty search text changes nothing. Inserted
        // text is not searched again, or replacing b with bb would never end.
        QTest::newRow("StringReplace")
            << true
            << QStringLiteral(
                   "Writeln(StringReplace('aaa', 'aa', 'b')); Writeln(StringReplace('Abc', 'a', 'x')); "
                   "Writeln(StringReplace('abc', '', 'x')); Writeln('[' + StringReplace('', 'a', 'x') + "
                   "']'); "
                   "Writeln(StringReplace('abab', 'b', 'bb'));")
            << QStringList{QStringLiteral("ba"), QStringLiteral("Abc"), QStringLiteral("abc"),
                           QStringLiteral("[]"), QStringLiteral("abbabb")};
        // An empty Writeln still yields a line of its own. The prefix "out: " is added by
        // runScript, to tell the two outputs apart in one list.
        QTest::newRow("empty Writeln and SystemOut")
            << true << QStringLiteral("Writeln(''); SystemOut('note');")
            << QStringList{QString(), QStringLiteral("out: note")};
        // Only one answer is supplied, so the second Readln finds none and returns an empty
        // string.
        QTest::newRow("Readln answers and cancels")
            << true
            << QStringLiteral("Writeln('[' + Readln('Name?') + ']'); Writeln('[' + Readln('Again?') + ']');")
            << QStringList{QStringLiteral("[Ann]"), QStringLiteral("[]")};
    }

    void routines()
    {
        QFETCH(bool, emptyForm);
        QFETCH(QString, body);
        QFETCH(QStringList, lines);
        FormModel form;
        if (emptyForm)
            form.clearForm();
        else
            fillThreeItemForm(form);
        // Both variables are declared for every row, so a body can use c and k without declaring
        // them. The self-assignments leave their values unchanged.
        const QString source =
            QStringLiteral("var c: TMIDPComponent; k: TCommand;\nbegin\n  c := c; k := k;\n  %1\nend.")
                .arg(body);
        // The same answer is offered to every row; only the Readln row uses it.
        const RunResult result = runScript(form, source, {QStringLiteral("Ann")});
        // Checked before the output, so a script that fails shows its own error message instead of
        // a mere difference in the lines.
        QVERIFY2(result.compiled, qPrintable(result.error));
        QVERIFY2(result.executed, qPrintable(result.error));
        QCOMPARE(result.lines, lines);
    }

    // Scripts name the record's members, so its declaration stays as it is.
    void itemRecordKeepsItsDeclaration()
    {
        // Compared character for character, so a renamed, moved or added member fails here, and so
        // does a changed blank. The literals below are joined into one text by the compiler.
        QCOMPARE(
            QLatin1String(ItemRecordDeclaration),
            QLatin1String("record wert, Name, Typ,LabelM,Text,Constraints,MaxSize,Mode,TimeZone,Layout,"
                          "AlternText,Image,Interactive,maxValue,initValue,imageList,ItemList,ChoiceType:"
                          "String;yoben,yunten:integer; selected:boolean; ItemStateChangedListener:"
                          "boolean; end;"));
    }

    void everyItemFieldReachesTheRecord_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("setProperty");
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("flag");
        // The rows come from the field table itself, so a field added there is tested without a
        // new row being written.
        for (const ItemField *field : ItemTypes::fields()) {
            const auto &types = ItemTypes::all();
            // Fields are matched by address, not by name. The first type that lists the field
            // supplies the item to test it on, since a field need not belong to each type.
            const auto type = std::find_if(types.cbegin(), types.cend(), [&](const ItemTypeDescriptor &t) {
                return std::find(t.fields.cbegin(), t.fields.cend(), field) != t.fields.cend();
            });
            // A field with a flag is a boolean to the script; the others are read as text.
            QTest::newRow(field->member) << type->name << field->setProperty
                                         << QString::fromLatin1(field->member) << (field->flag != nullptr);
        }
    }

    // A value set through the property access is what a script reads from
    // GetControl; a field without its member in the record does not compile.
    void everyItemFieldReachesTheRecord()
    {
        QFETCH(QString, type);
        QFETCH(QString, setProperty);
        QFETCH(QString, member);
        QFETCH(bool, flag);
        FormModel form;
        form.setAction(type);
        // This puts an item of the chosen type into the form and leaves it selected, which
        // setSelectedProperty below depends on.
        form.applyAction(0, 0);
        // The text contains the member's own name, such as "set Layout", so a value that ended up
        // in another member would be noticed.
        const QString value = flag ? QStringLiteral("true") : QStringLiteral("set ") + member;
        form.setSelectedProperty(setProperty, value);
        // A boolean cannot be passed to Writeln as text here, so the script spells it out. The
        // member name fills this %1 first, and the finished statement then fills the one in the
        // program below.
        const QString read = flag ? QStringLiteral("if c.%1 then Writeln('true') else Writeln('false');")
                                  : QStringLiteral("Writeln(c.%1);");
        const RunResult result = runScript(
            form,
            QStringLiteral("var c: TMIDPComponent; begin c := GetControl(0); %1 end.").arg(read.arg(member)));
        QVERIFY2(result.compiled && result.executed, qPrintable(result.error));
        QCOMPARE(result.lines, QStringList{value});
    }

    void controlIndexOutsideTheListStopsTheScript_data()
    {
        QTest::addColumn<bool>("emptyForm");
        QTest::addColumn<int>("index");
        QTest::newRow("empty form, 0") << true << 0;
        // The form has items 0 to 2, so 3 is the first index past the end.
        QTest::newRow("beyond the last") << false << 3;
        QTest::newRow("negative") << false << -1;
    }

    void controlIndexOutsideTheListStopsTheScript()
    {
        QFETCH(bool, emptyForm);
        QFETCH(int, index);
        FormModel form;
        if (emptyForm)
            form.clearForm();
        else
            fillThreeItemForm(form);
        // The text after the call shows where the script ends: "before" must be written and
        // "after" must not.
        const RunResult result = runScript(
            form,
            QStringLiteral("begin Writeln('before'); GetControl(%1); Writeln('after'); end.").arg(index));
        // The index is checked during the run and not by the compiler, so compiling succeeds even
        // for -1.
        QVERIFY(result.compiled);
        QVERIFY(!result.executed);
        QCOMPARE(result.lines, QStringList{QStringLiteral("before")});
        QVERIFY2(result.error.contains(QStringLiteral("List index out of bounds (%1)").arg(index)),
                 qPrintable(result.error));
    }

    void fullCommandTableCounts32()
    {
        FormModel form;
        // Fills the slots from 1 to 32, the highest number that GetCommand accepts, so the count
        // must include the last slot.
        for (int i = 1; i <= 32; ++i)
            form.addCommand(QStringLiteral("C%1").arg(i), QStringLiteral("1"), QStringLiteral("OK"));
        const RunResult result =
            runScript(form, QStringLiteral("begin Writeln(IntToStr(GetCommandsCount)); end."));
        QCOMPARE(result.lines, QStringList{QStringLiteral("32")});
    }

    // The routines must not work on a snapshot: the form is renamed between two calls of
    // GetFormName in a single run. The engine is set up by hand because runScript takes the form
    // as const and its SystemOut only records lines.
    void routinesReadTheFormAtTheMomentOfTheCall()
    {
        FormModel form;
        form.clearForm();
        form.setFormName(QStringLiteral("Before"));
        const ModelScriptForm scriptForm(form);
        script::ScriptEngine engine;
        QStringList lines;
        engine.setCompileHandler([&](script::ScriptEngine &e) {
            script::ConsoleCallbacks console;
            console.writeln = [&](const std::string &line) { lines << QString::fromStdString(line); };
            // SystemOut serves as the signal to the host here; its text is ignored and does not
            // appear in lines.
            console.systemOut = [&](const std::string &) {
                form.setFormName(QStringLiteral("After")); // the host changes the form mid-run
            };
            console.readln = [](const std::string &) { return std::string(); };
            registerScriptApi(e, scriptForm, console);
        });
        QVERIFY(engine.compile("begin Writeln(GetFormName); SystemOut('x'); Writeln(GetFormName); end."));
        QVERIFY(engine.run());
        QCOMPARE(lines, (QStringList{QStringLiteral("Before"), QStringLiteral("After")}));
    }

    void scriptTextBecomesQString_data()
    {
        QTest::addColumn<QString>("units"); // the script's Chars, one QChar each
        QTest::addColumn<QString>("text");
        const auto units = [](std::initializer_list<char16_t> list) {
            QString s;
            for (const char16_t unit : list)
                s.append(QChar(unit));
            return s;
        };
        // A complete pair passes unchanged, although the script sees it as two Chars.
        QTest::newRow("pair") << QStringLiteral("a\U0001F600") << QStringLiteral("a\U0001F600");
        QTest::newRow("lone high surrogate") << units({u'a', 0xD83D, u'b'}) << QStringLiteral("a\uFFFDb");
        QTest::newRow("lone low surrogate") << units({0xDE00}) << QStringLiteral("\uFFFD");
        // Both halves are present but in the wrong order, so they form no pair and each is
        // replaced by its own U+FFFD.
        QTest::newRow("pair reversed") << units({0xDE00, 0xD83D}) << QStringLiteral("\uFFFD\uFFFD");
    }

    // The form's text reaches the script unit for unit; half a pair the
    // script writes never reaches the program's text.
    void scriptTextBecomesQString()
    {
        QFETCH(QString, units);
        QFETCH(QString, text);
        FormModel form;
        form.clearForm();
        form.setFormLabel(units);
        // The length is taken inside the script, before any replacement; the label itself is
        // replaced only on its way out through Writeln.
        const RunResult result = runScript(
            form,
            QStringLiteral("begin Writeln(IntToStr(Length(GetFormLabel))); Writeln(GetFormLabel); end."));
        QVERIFY2(result.executed, qPrintable(result.error));
        // For the high surrogate between a and b the script counts 3 Chars, and the text arrives
        // as a, U+FFFD, b.
        QCOMPARE(result.lines, (QStringList{QString::number(units.size()), text}));
    }

    // One Char per UTF-16 code unit, as a QString counts them.
    void textCrossesAsUtf16()
    {
        FormModel form;
        form.clearForm();
        form.setFormLabel(QStringLiteral("Grüße 😀"));
        // Pascal strings count from 1: ü is Char 3, the blank Char 6, and the emoji takes Chars 7
        // and 8, which makes the length 8. Copy(s, 7, 2) therefore returns the whole pair, and
        // s[8] is its low half, DE00. Counted in UTF-8 bytes, these numbers would be higher.
        const RunResult result =
            runScript(form, QStringLiteral(
                                "var s: String; begin s := GetFormLabel; Writeln(IntToStr(Length(s)) + ' ' + "
                                "Copy(s, 3, 1) + ' ' + Copy(s, 7, 2) + ' ' + IntToHex(Ord(s[8]), 4)); end."));
        QVERIFY2(result.executed, qPrintable(result.error));
        QCOMPARE(result.lines, QStringList{QStringLiteral("8 ü 😀 DE00")});
    }

    void picturesAreNamedAsResSpellsThem_data()
    {
        QTest::addColumn<QString>("named"); // in the form file
        QTest::addColumn<QString>("seen");  // by the script
        QTest::newRow("exact") << QStringLiteral("logo.png") << QStringLiteral("logo.png");
        QTest::newRow("other case") << QStringLiteral("LOGO.PNG") << QStringLiteral("logo.png");
        // The blanks do not hinder the search for the file, yet they stay in the name the script
        // sees; only the letters between them are corrected.
        QTest::newRow("blanks kept") << QStringLiteral(" Logo.Png ") << QStringLiteral(" logo.png ");
        // Each part of the path takes its spelling from the disk, the folder as well as the file.
        QTest::newRow("subfolder") << QStringLiteral("ICONS/OK.PNG") << QStringLiteral("Icons/ok.png");
        QTest::newRow("Windows separator")
            << QStringLiteral("icons\\OK.png") << QStringLiteral("Icons/ok.png");
        QTest::newRow("missing") << QStringLiteral("Missing.png") << QStringLiteral("Missing.png");
        // The folder Icons exists, but only a file's spelling is taken over, so the name stays as
        // typed.
        QTest::newRow("a folder") << QStringLiteral("ICONS") << QStringLiteral("ICONS");
        // This path leads back into the folder, but a name that climbs out with ".." is left as it
        // is, wherever it ends.
        QTest::newRow("out of res") << QStringLiteral("../res/LOGO.PNG") << QStringLiteral("../res/LOGO.PNG");
        // A file secret.png does exist there, so a lookup outside the folder would show as a
        // corrected spelling.
        QTest::newRow("out of res, beside it")
            << QStringLiteral("../SECRET.PNG") << QStringLiteral("../SECRET.PNG");
        QTest::newRow("absolute") << QStringLiteral("/etc/PASSWD") << QStringLiteral("/etc/PASSWD");
        QTest::newRow("drive") << QStringLiteral("C:LOGO.PNG") << QStringLiteral("C:LOGO.PNG");
        QTest::newRow("empty") << QString() << QString();
    }

    // JAR entries are found by their exact names: the script sees each picture
    // as its file in res is spelled, and nothing outside res.
    void picturesAreNamedAsResSpellsThem()
    {
        QFETCH(QString, named);
        QFETCH(QString, seen);
        QTemporaryDir project;
        // The folder is created as "Res" with a capital, so on a case-sensitive file system it
        // must itself be found regardless of case.
        QVERIFY(QDir(project.path()).mkpath(QStringLiteral("Res/Icons")));
        // Empty files are enough, since only their names matter. The last one lies beside the
        // picture folder, not in it.
        for (const char *file : {"Res/logo.png", "Res/Icons/ok.png", "secret.png"}) {
            QFile picture(project.filePath(QString::fromLatin1(file)));
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        FormModel form;
        form.clearForm();
        form.setProjectPath(project.path() + QLatin1Char('/'));
        form.readLine(QStringLiteral("RIZEZirorezObject#Type:ImageItem#Image:%1#").arg(named));
        // The same name stands first and third, with an empty entry between them that must keep
        // its place, as pictures are matched to the choices a, b, c by position.
        form.readLine(
            QStringLiteral("RIZEZirorezObject#Type:ChoiceGroup#ItemList:a,b,c#ImageList:%1,,%1#").arg(named));
        const ModelScriptForm scriptForm(form);
        // Returns the value a script would read from the given member. The text for a missing
        // member differs from an empty value, so the "empty" row cannot pass just because the
        // member is absent.
        const auto text = [](const ScriptForm::Item &item, const std::string &member) {
            for (const auto &[name, value] : item.texts) {
                if (name == member)
                    return QString::fromStdU16String(value);
            }
            return QStringLiteral("<none>");
        };
        QCOMPARE(text(scriptForm.item(0), "Image"), seen);
        // For ICONS/OK.PNG this expects "Icons/ok.png,,Icons/ok.png": the entries are corrected
        // one by one and the commas stay.
        QCOMPARE(text(scriptForm.item(1), "imageList"), seen + QStringLiteral(",,") + seen);
        // The form itself keeps the name as the user typed it.
        QCOMPARE(form.copyItem(0).image, named);
    }
};

// The form model and the script engine are tested with a core application only, so no display is
// needed.
QTEST_GUILESS_MAIN(TestScriptApi)
#include "tst_scriptapi.moc"
