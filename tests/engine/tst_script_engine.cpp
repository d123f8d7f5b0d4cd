/*
 * Tests the engine through its C++ interface: registering types and routines, passing values both
 * ways, stopping a script, limiting its stack and memory, and the exact text and position of
 * errors. Most tests build a Harness, set limits on its engine, compile a small script and run it,
 * then compare the collected lines or the run-time error. Registration happens inside the compile
 * handler, so everything a script needs must be in place before compile(). Expected positions are
 * written as (row:column), counted from 1, so changing the layout of an embedded script moves
 * them.
 */
#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/NativeStack.h"
#include "scripting/engine/ScriptEngine.h"
#include "support/Sanitizers.h"

#include <QtTest>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using script::HostCall;
using script::ScriptEngine;

// The host side of the engine: what a program folder cannot show.
class ScriptEngineTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the
    // rows for the slot without that ending. The two names must therefore be changed together.
    void recordTypesAndRoutinesByDeclaration();
    void hostRoutinesSeeDeclaredTypesAndVarParameters();
    void hostRoutinesReadAndResizeArrays();
    void hostOutParametersStartEmpty();
    void hostExceptionBecomesRuntimeError();
    void interruptStopsEndlessScript();
    void interruptStopsALongCompilation();
    void compilationIsBoundedByTheMemoryBudget();
    void interruptStopsLongBuiltinCalls_data();
    void interruptStopsLongBuiltinCalls();
    void interruptStopsReadln();
    void keptOutputCountsAgainstTheMemoryBudget();
    void runtimeErrorPointsAtTheFailingExpression_data();
    void runtimeErrorPointsAtTheFailingExpression();
    void recursionIsBoundedByTheNativeStack_data();
    void recursionIsBoundedByTheNativeStack();
    void memoryBudgetStopsScript_data();
    void memoryBudgetStopsScript();
    void compileHandlerRunsForEveryCompilation();
    void malformedHostDeclarationFailsCompilation();
    void sourceIsDecodedFromUtf8();
    void textCrossesTheHostAsUtf8_data();
    void textCrossesTheHostAsUtf8();
    void randomNumbersRepeatWithTheSeed();
    void routineArgumentsAreChecked_data();
    void routineArgumentsAreChecked();
};

namespace {

// One long name list shares the type String and runs on across the literal's pieces; the fields
// after it spell their types in lower case. The parser has to accept both, as well as commas
// without spaces.
const char *const ComponentDeclaration =
    "record wert, Name, "
    "Typ,LabelM,Text,Constraints,MaxSize,Mode,TimeZone,Layout,AlternText,Image,Interactive,"
    "maxValue,initValue,imageList,ItemList,ChoiceType:String;yoben,yunten:integer; selected:boolean; "
    "ItemStateChangedListener:boolean; end;";

// Compiles and runs `source` with Writeln collecting into `lines`, plus
// whatever `registerMore` adds.
struct Harness {
    ScriptEngine engine;
    // Not cleared between runs, so a second run on the same Harness adds to what the first one
    // wrote.
    std::vector<std::string> lines;

    // The handler captures this, so a Harness must stay where it was built and not be copied or
    // moved. registerMore is captured by value and may be a temporary, but what its own lambda
    // refers to must outlive the runs.
    explicit Harness(std::function<void(ScriptEngine &)> registerMore = {})
    {
        engine.setCompileHandler([this, registerMore](ScriptEngine &e) {
            e.registerRoutine("procedure Writeln(s: string);",
                              [this](HostCall &call) { lines.push_back(call.argument(0).toUtf8()); });
            // Calling an empty std::function would throw std::bad_function_call, and the default
            // argument is an empty one.
            if (registerMore)
                registerMore(e);
        });
    }

    // Logs the messages because a QVERIFY on the result would show only that it was false. Tests
    // that expect many errors or want no log call engine.compile() directly.
    bool compile(const std::string &source)
    {
        const bool ok = engine.compile(source);
        for (const auto &message : engine.messages())
            qInfo("%s", message.toString().c_str());
        return ok;
    }
};

// An engine with the console routines of ConsoleRoutines.h.
struct ConsoleHarness {
    ScriptEngine engine;
    // Read by the handler when a compilation starts, so a test may replace a callback or set a
    // flag after construction, but has to do so before compile().
    script::ConsoleCallbacks console;

    ConsoleHarness()
    {
        console.writeln = [](const std::string &) {};
        console.systemOut = [](const std::string &) {};
        console.readln = [](const std::string &) { return std::string(); };
        engine.setCompileHandler([this](ScriptEngine &e) { script::registerConsoleRoutines(e, console); });
    }
};

} // namespace

void ScriptEngineTest::recordTypesAndRoutinesByDeclaration()
{
    Harness h([](ScriptEngine &e) {
        e.registerType("TMIDPComponent", ComponentDeclaration);
        e.registerType("TCommand", "record caption,priority,ctype:String; end;");
        e.registerRoutine("function GetControl(i:integer):TMIDPComponent;", [](HostCall &call) {
            auto item = call.result();
            // Fields are found whatever their letter case: "typ" below reaches the field declared
            // as Typ.
            item.field("Name").setUtf8("TextField" + std::to_string(call.argument(0).toInteger()));
            item.field("typ").setUtf8("TextField");
            item.field("ItemStateChangedListener").setBoolean(true);
        });
        e.registerRoutine("function GetControlsCount:integer;",
                          [](HostCall &call) { call.result().setInteger(2); });
        e.registerRoutine("function GetCommand(i:integer):TCommand;", [](HostCall &call) {
            // Fields can also be reached by position, from 0. Item 1, priority, is left unset and
            // must read as an empty string, which gives the two slashes in "Exit//EXIT".
            call.result().item(0).setUtf8("Exit");
            call.result().item(2).setUtf8("EXIT");
        });
    });
    QVERIFY(h.compile(
        "var i: Integer; c: TMIDPComponent; cmd: TCommand;\n"
        "begin\n"
        "  for i := 0 to GetControlsCount - 1 do begin\n"
        "    c := GetControl(i);\n"
        "    Writeln(c.Name + ':' + c.Typ + ':' + IntToStr(c.yoben) + IntToStr(Ord(c.selected)) +\n"
        "            IntToStr(Ord(c.ItemStateChangedListener)));\n"
        "  end;\n"
        "  cmd := GetCommand(1);\n"
        "  Writeln(cmd.caption + '/' + cmd.priority + '/' + cmd.ctype + '/' + GetControl(7).Name);\n"
        "end."));
    QVERIFY(h.engine.run());
    // The digits 001 are yoben, selected and ItemStateChangedListener: the two that the host did
    // not set are 0 and False, and only the last was set to True.
    QCOMPARE(h.lines, (std::vector<std::string>{"TextField0:TextField:001", "TextField1:TextField:001",
                                                "Exit//EXIT/TextField7"}));
}

void ScriptEngineTest::hostRoutinesSeeDeclaredTypesAndVarParameters()
{
    std::string seen;
    Harness h([&](ScriptEngine &e) {
        e.registerRoutine("function GetToken(aString: String; SepChar:Char; TokenNum: integer):String;",
                          [&](HostCall &call) {
                              seen = call.argument(0).toUtf8() + "|" + call.argument(1).toUtf8() + "|" +
                                     std::to_string(call.argument(2).toInteger());
                              call.result().setUtf8("token");
                          });
        // Setting an argument declared var changes the script's own variable: n goes from 21 to 42
        // and s from 'ab' to 'abab'. The new value of s is built completely before it is set,
        // since both halves read the old one.
        e.registerRoutine("procedure Twice(var n: Integer; var s: string);", [](HostCall &call) {
            call.argument(0).setInteger(call.argument(0).toInteger() * 2);
            call.argument(1).setUtf8(call.argument(1).toUtf8() + call.argument(1).toUtf8());
        });
    });
    QVERIFY(h.compile("var n: Integer; s: string; begin n := 21; s := 'ab'; Twice(n, s);\n"
                      "Writeln(GetToken('a,b', ',', 2) + IntToStr(n) + s); end."));
    QVERIFY(h.engine.run());
    QCOMPARE(seen, std::string("a,b|,|2"));
    QCOMPARE(h.lines, (std::vector<std::string>{"token42abab"}));
}

// As in a script routine, an out string or dynamic array arrives empty.
void ScriptEngineTest::hostOutParametersStartEmpty()
{
    // The array has two elements before the call and the host must count 0. The host never writes
    // to it, so the script finds length 0 afterwards too, while the var parameter keeps its text.
    std::string seen;
    Harness h([&](ScriptEngine &e) {
        e.registerType("TNumbers", "array of Integer");
        e.registerRoutine(
            "procedure Fill(out s: string; out a: TNumbers; var kept: string);", [&](HostCall &call) {
                seen = "[" + call.argument(0).toUtf8() + "] " + std::to_string(call.argument(1).count()) +
                       " [" + call.argument(2).toUtf8() + "]";
                call.argument(0).setUtf8("new");
            });
    });
    QVERIFY(h.compile("var s, k: string; a: TNumbers;\n"
                      "begin s := 'old'; k := 'kept'; SetLength(a, 2); Fill(s, a, k);\n"
                      "Writeln(s + ' ' + IntToStr(Length(a)) + ' ' + k); end."));
    QVERIFY(h.engine.run());
    QCOMPARE(seen, std::string("[] 0 [kept]"));
    QCOMPARE(h.lines, (std::vector<std::string>{"new 0 kept"}));
}

void ScriptEngineTest::hostRoutinesReadAndResizeArrays()
{
    Harness h([](ScriptEngine &e) {
        e.registerType("TNames", "array of string");
        e.registerRoutine("function Total(values: array of Integer): Integer;", [](HostCall &call) {
            // Serves both a literal and a dynamic array variable through one open array parameter:
            // 1 + 2 + 3 is 6, 5 + 6 is 11, and the script prints their sum, 17.
            int64_t total = 0;
            for (int i = 0; i < call.argument(0).count(); ++i)
                total += call.argument(0).item(i).toInteger();
            call.result().setInteger(total);
        });
        e.registerRoutine("procedure Names(var list: TNames);", [](HostCall &call) {
            // The local is a handle on the script's array, not a copy of its elements, so resizing
            // it changes n in the script. The length goes from 1 to 3; the old element stays, the
            // middle one is new and empty, and the last is set by the host, giving "3first//last".
            auto list = call.argument(0);
            list.resize(list.count() + 2);
            list.item(list.count() - 1).setUtf8("last");
        });
    });
    QVERIFY(h.compile("var n: TNames; d: array of Integer;\n"
                      "begin\n"
                      "  SetLength(n, 1); n[0] := 'first'; Names(n);\n"
                      "  SetLength(d, 2); d[0] := 5; d[1] := 6;\n"
                      "  Writeln(IntToStr(Length(n)) + n[0] + '/' + n[1] + '/' + n[2] + ' ' + "
                      "IntToStr(Total([1, 2, 3]) + Total(d)));\n"
                      "end."));
    QVERIFY(h.engine.run());
    QCOMPARE(h.lines, (std::vector<std::string>{"3first//last 17"}));
}

void ScriptEngineTest::hostExceptionBecomesRuntimeError()
{
    Harness h([](ScriptEngine &e) {
        e.registerRoutine("function GetControl(i:integer):Integer;", [](HostCall &) -> void {
            throw std::out_of_range("List index out of bounds (3)");
        });
    });
    QVERIFY(h.compile("begin\n  Writeln('before');\n  Writeln(IntToStr(GetControl(3)));\nend."));
    QVERIFY(!h.engine.run());
    // The C++ exception does not leave run(). Its what() text is reported after "Exception: ", at
    // the row of the call that threw, and lines written before it are kept.
    QCOMPARE(h.engine.runtimeError().text, std::string("Exception: List index out of bounds (3)"));
    QCOMPARE(h.engine.runtimeError().row, 3);
    QCOMPARE(h.lines, (std::vector<std::string>{"before"}));
}

void ScriptEngineTest::interruptStopsEndlessScript()
{
    // The loops do no output and no built-in work, so only the polling of loops and script calls
    // can end them: an empty while, an empty repeat, and a loop around an empty procedure.
    for (const char *endless : {"begin while True do ; end.", "begin repeat until False; end.",
                                "procedure P; begin end; begin while True do P; end."}) {
        Harness h;
        int polls = 0;
        // True on the third poll only. A further poll would return False and raise the count to 4,
        // so the comparison with 3 below also shows that the engine does not ask again once told
        // to stop. The check is already set during compilation, which must not poll for sources
        // this small.
        h.engine.setInterruptCheck([&] { return ++polls == 3; });
        QVERIFY(h.compile(endless));
        QVERIFY(!h.engine.run());
        QCOMPARE(h.engine.runtimeError().text, std::string("Script stopped by the host"));
        QCOMPARE(polls, 3);
    }
}

// A huge script honours the host's stop (a timeout) while it compiles, at
// the token being read; a small one never waits for a poll.
void ScriptEngineTest::interruptStopsALongCompilation()
{
    std::string source = "var x: Integer;\nbegin\n";
    // The statements fill rows 3 to 20002, so the bounds on the row below place the stop inside
    // the body, neither at its first statement nor at its end.
    for (int i = 0; i < 20000; ++i)
        source += "  x := x + 1;\n";
    source += "end.";
    Harness h;
    int polls = 0;
    h.engine.setInterruptCheck([&] { return ++polls == 2; });
    QVERIFY(!h.engine.compile(source));
    QCOMPARE(polls, 2);
    QCOMPARE(h.engine.messages().size(), size_t(1));
    const script::CompileMessage &message = h.engine.messages().front();
    QCOMPARE(message.text, std::string("Script stopped by the host"));
    QVERIFY(message.row > 3 && message.row < 20000);

    // The same engine is used again after the interrupted compilation, with the check still set,
    // to show that the earlier stop does not carry over.
    polls = 0;
    QVERIFY(h.compile("begin end."));
    QCOMPARE(polls, 0);
}

// The source text and what the compiler makes of it count against the
// memory budget: a script too large for it ends with a compile error at the
// place the memory ran out, not with the host's memory.
void ScriptEngineTest::compilationIsBoundedByTheMemoryBudget()
{
    std::string source = "var x: Integer; s: string;\nbegin\n";
    // Each line is 40 bytes, so the source is about 4 MB and fits the 16 MiB budget as plain
    // bytes. Running out part of the way through the body, in rows 3 to 100001, also depends on
    // what compiling adds to it.
    for (int i = 0; i < 100000; ++i)
        source += "  x := x + 1; s := IntToStr(x) + 'abc';\n";
    source += "end.";
    Harness h;
    h.engine.setMemoryBudget(size_t(16) << 20);
    QVERIFY(!h.engine.compile(source));
    QCOMPARE(h.engine.messages().size(), size_t(1));
    const script::CompileMessage &message = h.engine.messages().front();
    QCOMPARE(message.text, std::string("Out of memory"));
    QVERIFY(message.row > 2 && message.row < 100002);

    // The same source compiles under the default budget, so it was the limit and not the script
    // that failed. It also shows that an engine recovers from running out of memory while
    // compiling.
    h.engine.setMemoryBudget(ScriptEngine::DefaultMemoryBudget);
    QVERIFY(h.compile(source));
}

void ScriptEngineTest::interruptStopsLongBuiltinCalls_data()
{
    // The text s holds only the letter a, so the searches for 'b' find nothing and must go through
    // all 4,000,000 characters. The other rows create or copy a result of one to eight million
    // elements or characters.
    QTest::addColumn<QString>("statement");
    QTest::newRow("Pos") << "i := Pos('b', s)";
    QTest::newRow("PosEx") << "i := PosEx('b', s, 2)";
    QTest::newRow("ReplaceStr") << "t := ReplaceStr(s, 'b', 'c')";
    QTest::newRow("StringOfChar") << "t := StringOfChar('x', 4000000)";
    QTest::newRow("DupeString") << "t := DupeString('xy', 2000000)";
    QTest::newRow("joining texts") << "t := s + s";
    QTest::newRow("Copy of a text") << "t := Copy(s, 2, 4000000)";
    QTest::newRow("Copy of an array") << "b := Copy(a, 0, Length(a))";
    QTest::newRow("SetLength") << "SetLength(b, 4000000)";
}

// A script that spends its time inside built-in calls is polled by the work
// they do, not only by its loops and calls: each statement here is one call
// of a few megabytes' work, and the host asks to stop just before it.
void ScriptEngineTest::interruptStopsLongBuiltinCalls()
{
    QFETCH(QString, statement);
    bool stop = false;
    Harness h([&stop](ScriptEngine &e) {
        e.registerRoutine("procedure StopFromNowOn;", [&stop](HostCall &) { stop = true; });
    });
    // Answers False until the script calls StopFromNowOn. The large string and array are therefore
    // set up without being interrupted, although they are as much work as the calls under test.
    h.engine.setInterruptCheck([&stop] { return stop; });
    QVERIFY(h.compile("var s, t: string; i: Integer; a, b: array of Integer;\n"
                      "begin\n"
                      "  s := StringOfChar('a', 4000000);\n"
                      "  SetLength(a, 1000000);\n"
                      "  StopFromNowOn;\n"
                      "  " +
                      statement.toStdString() +
                      ";\n"
                      "  Writeln('not stopped');\n"
                      "end."));
    QVERIFY(!h.engine.run());
    QCOMPARE(h.engine.runtimeError().text, std::string("Script stopped by the host"));
    // The statement under test is on row 6 and the Writeln on row 7. A stop noticed only after the
    // call had returned to the next statement would show the later row.
    QCOMPARE(h.engine.runtimeError().row, 6);
    QVERIFY(h.lines.empty());
}

// Readln's host gives up its wait when asked to stop; the script ends there.
void ScriptEngineTest::interruptStopsReadln()
{
    bool stop = false;
    ConsoleHarness h;
    h.console.readln = [&stop](const std::string &) {
        stop = true; // asked to stop while it waited
        return std::string();
    };
    // The script has no loop, so the stop has to be noticed around the Readln call itself. Column
    // 8 of row 3 is where Readln stands, after "  s := ".
    h.engine.setInterruptCheck([&stop] { return stop; });
    QVERIFY(h.engine.compile("var s: string;\nbegin\n  s := Readln('Name?');\n  SystemOut(s);\nend."));
    QVERIFY(!h.engine.run());
    QCOMPARE(QString::fromStdString(h.engine.runtimeError().toString()),
             QStringLiteral("Runtime error (3:8): Script stopped by the host"));
}

// A host that keeps what a script writes (the scripting window) holds it for
// the script: writing for ever ends at the budget, at the Writeln.
void ScriptEngineTest::keptOutputCountsAgainstTheMemoryBudget()
{
    ConsoleHarness h;
    // Must be set before compile(), when the console routines are registered. The line is built
    // once, outside the loop, so the script's own variables do not grow and only the kept output
    // can use up the budget.
    h.console.outputIsKept = true;
    h.engine.setMemoryBudget(size_t(16) << 20);
    int polls = 0;
    // Ends the run should the output not count.
    h.engine.setInterruptCheck([&polls] { return ++polls > 1000; });
    QVERIFY(h.engine.compile("var line: string;\n"
                             "begin\n"
                             "  line := StringOfChar('x', 100);\n"
                             "  while True do\n"
                             "    if line <> '' then Writeln(line) else SystemOut(line);\n"
                             "end."));
    QVERIFY(!h.engine.run());
    // Column 24 is the Writeln inside the if statement, which itself starts at column 5. The
    // position thus tells the failing call from the statement around it.
    QCOMPARE(QString::fromStdString(h.engine.runtimeError().toString()),
             QStringLiteral("Runtime error (5:24): Out of memory"));
}

void ScriptEngineTest::runtimeErrorPointsAtTheFailingExpression_data()
{
    // Each statement starts on row 4 and breaks so that the failing part is on row 5, after four
    // spaces. A failing call is reported at the routine's name, an arithmetic operation at its
    // operator and an index at the opening bracket: in "    n div zero" the n is at column 5 and
    // div at column 7.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("error");
    QTest::newRow("conversion") << "n := n +\n    StrToInt('zz')"
                                << "Runtime error (5:5): 'zz' is not a valid integer value";
    QTest::newRow("div") << "n := 1 +\n    n div zero"
                         << "Runtime error (5:7): divide by Zero";
    QTest::newRow("mod") << "n := 1 + (2 *\n    (n mod zero))"
                         << "Runtime error (5:8): divide by Zero";
    // x is never assigned and so is 0 as well: zero divided by zero must also report the division
    // and not give a floating-point NaN.
    QTest::newRow("float division") << "x := 1 +\n    x / zero"
                                    << "Runtime error (5:7): divide by Zero";
    QTest::newRow("array index") << "n := n +\n    a[5]"
                                 << "Runtime error (5:6): Array index out of bounds (5). Length is 2.";
    QTest::newRow("string index") << "n := n +\n    Ord(s[9])"
                                  << "Runtime error (5:10): Out of string range";
    QTest::newRow("host routine") << "n := n +\n    Fail(1)"
                                  << "Runtime error (5:5): Exception: refused";
    QTest::newRow("Format") << "s := s +\n    Format('%d', ['x'])"
                            << "Runtime error (5:5): Invalid argument to format";
}

// The position is the failing call's or operation's, not the start of the
// statement around it.
void ScriptEngineTest::runtimeErrorPointsAtTheFailingExpression()
{
    QFETCH(QString, statement);
    QFETCH(QString, error);
    Harness h([](ScriptEngine &e) {
        e.registerRoutine("function Fail(i: Integer): Integer;",
                          [](HostCall &) -> void { throw std::runtime_error("refused"); });
    });
    // The variable zero relies on script globals starting at 0. The array has two elements and the
    // string three characters, so index 5 and index 9 are both out of range.
    QVERIFY(h.compile("var n, zero: Integer; x: Double; s: string; a: array of Integer;\n"
                      "begin\n"
                      "  s := 'abc'; SetLength(a, 2); n := 3;\n"
                      "  " +
                      statement.toStdString() +
                      ";\n"
                      "end."));
    QVERIFY(!h.engine.run());
    QCOMPARE(QString::fromStdString(h.engine.runtimeError().toString()), error);
}

void ScriptEngineTest::recursionIsBoundedByTheNativeStack_data()
{
    // The first size is the stack the thread really has, the second what the engine is told.
    // Recursion has to fit both, so the smaller one decides. The row that finishes makes some
    // 200,000 nested calls in 128 MiB, which leaves about 671 bytes of native stack for each; a
    // change that makes a script call use more will fail it.
    QTest::addColumn<size_t>("threadStack");
    QTest::addColumn<size_t>("declaredStack");
    QTest::addColumn<bool>("finishes");
    constexpr size_t MiB = size_t(1) << 20;
    QTest::newRow("enough stack") << 128 * MiB << 128 * MiB << true;
    QTest::newRow("too little declared") << 128 * MiB << MiB << false;
    // The thread's real stack wins over a declared size it does not have.
    QTest::newRow("too little on the thread") << 2 * MiB << 128 * MiB << false;
}

void ScriptEngineTest::recursionIsBoundedByTheNativeStack()
{
    QFETCH(size_t, threadStack);
    QFETCH(size_t, declaredStack);
    QFETCH(bool, finishes);
    // Only the row that must finish is skipped. The rows that must overflow still run under the
    // sanitizer, where larger frames merely bring the overflow sooner.
    if (finishes && AddressSanitizerBuild)
        QSKIP("200,000 nested calls do not fit the test's stack with the sanitizer's larger frames");
    Harness h;
    h.engine.setNativeStackSize(declaredStack);
    QVERIFY(h.compile("function Sum(n: Integer): Int64;\n"
                      "begin\n"
                      "  if n = 0 then Result := 0 else Result := n + Sum(n - 1);\n"
                      "end;\n"
                      "begin\n"
                      "  try\n"
                      "    Writeln(IntToStr(Sum(200000)));\n"
                      "  except\n"
                      "    Writeln('caught');\n"
                      "  end;\n"
                      "end."));
    bool finished = false;
    // Only the run happens on the special stack; the script was compiled on the test's own.
    // runWithStack() returns after the callable has finished, so the flag can be read at once.
    script::runWithStack(threadStack, [&] { finished = h.engine.run(); });
    QCOMPARE(finished, finishes);
    if (finishes) {
        // 200000 * 200001 / 2 is 20,000,100,000, which is too large for 32 bits, hence the Int64
        // result in the script.
        QCOMPARE(h.lines, (std::vector<std::string>{"20000100000"}));
    } else {
        // Not an exception the script may catch.
        QCOMPARE(h.lines, (std::vector<std::string>{}));
        // Column 34 is the start of the assignment "Result := n + Sum(n - 1)", not the call of Sum
        // at column 48. Stack overflow is reported at the statement, unlike the errors of single
        // calls and operators.
        QCOMPARE(QString::fromStdString(h.engine.runtimeError().toString()),
                 QStringLiteral("Runtime error (3:34): Stack overflow"));
    }
}

void ScriptEngineTest::memoryBudgetStopsScript_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<std::string>("error");
    // In UTF-16 'ab' takes 4 bytes, and 24 doublings make that 64 MiB, the whole budget, so this
    // row ends after a few steps. The position is the start of the assignment and not the plus
    // sign.
    QTest::newRow("doubling a string") << "var s: string;\n"
                                          "begin\n"
                                          "  s := 'ab';\n"
                                          "  while True do\n"
                                          "    s := s + s;\n"
                                          "end."
                                       << std::string("Runtime error (5:5): Out of memory");
    // The loop would need 100,000,001 elements. The budget is 67,108,864 bytes, so it runs out
    // before the loop ends even at one byte an element.
    QTest::newRow("growing an array") << "var a: array of Integer; i: Integer;\n"
                                         "begin\n"
                                         "  for i := 0 to 100000000 do begin\n"
                                         "    SetLength(a, i + 1);\n"
                                         "    a[i] := i;\n"
                                         "  end;\n"
                                         "end."
                                      << std::string("Runtime error (4:5): Out of memory");
    // Locals count against the budget, so memory must give out before the native stack does. Even
    // at one byte an element, fewer than 700 nested calls fill 64 MiB. The try around the first
    // call must not catch the error.
    QTest::newRow("a large local in every call") << "procedure Deeper;\n"
                                                    "var big: array[1..100000] of Integer;\n"
                                                    "begin\n"
                                                    "  big[1] := 1;\n"
                                                    "  Deeper;\n"
                                                    "end;\n"
                                                    "begin\n"
                                                    "  try Deeper; except Writeln('caught'); end;\n"
                                                    "end."
                                                 << std::string("Runtime error (5:3): Out of memory");
    // Neither the handler for the matching class nor the one for the base class may run: running
    // out of the budget ends the script and is not an exception it can handle.
    QTest::newRow("past an on handler") << "var s: string;\n"
                                           "begin\n"
                                           "  s := 'ab';\n"
                                           "  try\n"
                                           "    while True do\n"
                                           "      s := s + s;\n"
                                           "  except\n"
                                           "    on E: EOutOfMemory do Writeln('caught');\n"
                                           "    on E: Exception do Writeln('caught');\n"
                                           "  end;\n"
                                           "end."
                                        << std::string("Runtime error (6:7): Out of memory");
}

void ScriptEngineTest::memoryBudgetStopsScript()
{
    QFETCH(QString, source);
    QFETCH(std::string, error);
    Harness h;
    h.engine.setMemoryBudget(size_t(64) << 20);
    QVERIFY(h.compile(source.toStdString()));
    QVERIFY(!h.engine.run());
    QCOMPARE(QString::fromStdString(h.engine.runtimeError().toString()), QString::fromStdString(error));
    // Every script that has a handler writes 'caught' in it, so no lines means that none ran. The
    // comparison at the end also needs the list to be empty here.
    QVERIFY(h.lines.empty());
    // What the failed run held is given back: a small script runs after it.
    QVERIFY(h.compile(
        "var s: string; begin s := StringOfChar('x', 1000000); Writeln(IntToStr(Length(s))); end."));
    QVERIFY(h.engine.run());
    QCOMPARE(h.lines, (std::vector<std::string>{"1000000"}));
}

void ScriptEngineTest::compileHandlerRunsForEveryCompilation()
{
    ScriptEngine engine;
    int calls = 0;
    // Registers the same name each time. The second compilation succeeds, so registrations belong
    // to one compilation and do not clash with those of the one before.
    engine.setCompileHandler([&](ScriptEngine &e) {
        ++calls;
        e.registerRoutine("procedure Hello;", [](HostCall &) {});
    });
    QVERIFY(engine.compile("begin Hello; end."));
    QVERIFY(engine.compile("begin Hello; end."));
    QCOMPARE(calls, 2);
    // Outside the compile handler there is no compilation to add to, and registering throws
    // instead of being ignored.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, engine.registerRoutine("procedure Late;", [](HostCall &) {}));

    // Without registration a script sees only the built-ins.
    engine.setCompileHandler({});
    QVERIFY(!engine.compile("begin Hello; end."));
    QCOMPARE(engine.messages().at(0).toString(), std::string("[Error] (1:7): Unknown identifier 'Hello'"));
}

void ScriptEngineTest::malformedHostDeclarationFailsCompilation()
{
    ScriptEngine engine;
    bool rejected = false;
    engine.setCompileHandler([&](ScriptEngine &e) {
        try {
            // The colon between the parameter name and its type is missing. Such a declaration
            // throws std::invalid_argument at once, and as the handler catches it here, it leaves
            // no compile message.
            e.registerRoutine("function Broken(i integer):String;", [](HostCall &) {});
        } catch (const std::invalid_argument &) {
            rejected = true;
        }
        // Stands outside the try, so a declaration that names an unknown type has to reach the
        // host as a compile message. It is the single message counted below, and it fails a script
        // that does not even use the type.
        e.registerType("TBad", "record a: Unknown; end;");
    });
    QVERIFY(!engine.compile("begin end."));
    QVERIFY(rejected);
    QCOMPARE(engine.messages().size(), size_t(1));
    QVERIFY(engine.messages()[0].text.find("Unknown type 'Unknown'") != std::string::npos);
    // After a failed compilation there is nothing to run, and run() reports this by returning
    // false.
    QVERIFY(!engine.run());
}

void ScriptEngineTest::sourceIsDecodedFromUtf8()
{
    Harness h;
    // The bytes C3 A9 are one letter, so the word is 5 bytes in the source but has length 3 in the
    // script. The byte FF cannot occur in UTF-8 and becomes U+FFFD, which is written back as EF BF
    // BD.
    QVERIFY(h.compile(
        "begin Writeln('\xC3\xA9t\xC3\xA9 ' + IntToStr(Length('\xC3\xA9t\xC3\xA9')) + ' \xFF!'); end."));
    QVERIFY(h.engine.run());
    QCOMPARE(h.lines, (std::vector<std::string>{"\xC3\xA9t\xC3\xA9 3 \xEF\xBF\xBD!"}));
}

// Script strings are UTF-16; the host reads and writes UTF-8. Invalid UTF-8
// arrives as U+FFFD, and so leaves a surrogate the script split from its
// partner.
void ScriptEngineTest::textCrossesTheHostAsUtf8_data()
{
    QTest::addColumn<QByteArray>("hostText");
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QByteArray>("written");

    // This is U+1F600. Less 0x10000 it is 0xF600; the upper ten bits, 0x3D, give the high
    // surrogate D83D and the lower ten, 0x200, the low surrogate DE00. One character for the host
    // is thus two for the script, and "a" before it makes the length 3.
    const QByteArray smiley = "\xF0\x9F\x98\x80";
    const QByteArray replacement = "\xEF\xBF\xBD";
    QTest::newRow("beyond U+FFFF in as a pair")
        << "a" + smiley
        << QByteArray("Writeln(IntToStr(Length(s)) + ' ' + IntToHex(Ord(s[2]), 4) + IntToHex(Ord(s[3]), 4))")
        << QByteArray("3 D83DDE00");
    QTest::newRow("pair out") << smiley + "\xC3\xA9" << QByteArray("Writeln(s)") << smiley + "\xC3\xA9";
    // The halves are taken apart and joined again inside the script. They come out as the whole
    // character, so surrogates must be kept as they are in script strings and replaced only on the
    // way to the host.
    QTest::newRow("pair rebuilt from its halves")
        << smiley << QByteArray("Writeln(Copy(s, 1, 1) + s[2])") << smiley;
    QTest::newRow("pair from Chr") << QByteArray() << QByteArray("Writeln(Chr($D83D) + Chr($DE00))")
                                   << smiley;
    // The literal is split after FF because the letter b is a hexadecimal digit and would be read
    // as part of the escape. ED A0 80 encodes a surrogate, which UTF-8 forbids; its three bytes
    // become one U+FFFD, so the length is 4.
    QTest::newRow("invalid UTF-8 in")
        << QByteArray("a\xFF"
                      "b\xED\xA0\x80")
        << QByteArray("Writeln(IntToStr(Length(s)) + ' ' + s)") << "4 a" + replacement + "b" + replacement;
    // The first three bytes of a four-byte sequence count as one error and give one U+FFFD, not
    // three.
    QTest::newRow("truncated sequence in")
        << QByteArray("\xF0\x9F\x98") << QByteArray("Writeln(IntToStr(Length(s)) + s)") << "1" + replacement;
    QTest::newRow("lone high surrogate out")
        << smiley << QByteArray("Writeln(Copy(s, 1, 1) + '.')") << replacement + ".";
    QTest::newRow("lone low surrogate out")
        << smiley << QByteArray("Writeln('.' + s[2])") << "." + replacement;
    // With the low half first the two do not form a pair, so each is replaced on its own.
    QTest::newRow("pair reversed out")
        << smiley << QByteArray("Writeln(s[2] + s[1])") << replacement + replacement;
    // Uses WriteChar because a Char argument reaches the host without first becoming a string, and
    // must be converted by the same rules.
    QTest::newRow("lone surrogate as a Char out") << smiley << QByteArray("WriteChar(s[1])") << replacement;
    QTest::newRow("Char out") << QByteArray("\xE2\x98\xBA") << QByteArray("WriteChar(s[1])")
                              << QByteArray("\xE2\x98\xBA");
}

void ScriptEngineTest::textCrossesTheHostAsUtf8()
{
    QFETCH(QByteArray, hostText);
    QFETCH(QByteArray, statement);
    QFETCH(QByteArray, written);
    // The inner lambdas refer to h and to the fetched row, and h is still being constructed at
    // this point. That works because the handler is only stored here and first called by
    // compile().
    Harness h([&](ScriptEngine &e) {
        e.registerRoutine("function FromHost: string;",
                          [&](HostCall &call) { call.result().setUtf8(hostText.toStdString()); });
        e.registerRoutine("procedure WriteChar(c: Char);",
                          [&h](HostCall &call) { h.lines.push_back(call.argument(0).toUtf8()); });
    });
    QVERIFY(h.compile("var s: string; begin s := FromHost; " + statement.toStdString() + "; end."));
    QVERIFY(h.engine.run());
    QCOMPARE(h.lines, std::vector<std::string>{written.toStdString()});
}

// Our generator is not Free Pascal's, so its numbers cannot be checked
// against fpc: what scripts rely on is the range and that a seed repeats.
void ScriptEngineTest::randomNumbersRepeatWithTheSeed()
{
    Harness h;
    // The bound of 5,000,000,000 does not fit in 32 bits, so Random has to handle an Int64 range.
    // Each Draw takes the same three kinds of number in the same order 2000 times, which is what
    // makes two runs from one seed comparable line by line.
    QVERIFY(
        h.compile("procedure Draw;\n"
                  "var i: Integer; big: Int64; x: Double;\n"
                  "begin\n"
                  "  big := 5000000000;\n"
                  "  for i := 1 to 2000 do begin\n"
                  "    x := Random;\n"
                  "    Writeln(IntToStr(Random(10)) + ' ' + IntToStr(Random(big)) + ' ' + FloatToStr(x));\n"
                  "  end;\n"
                  "end;\n"
                  "begin\n"
                  "  RandSeed := 42; Draw;\n"
                  "  RandSeed := 42; Draw;\n"
                  "  Writeln(IntToStr(Random(1)) + ' ' + IntToStr(Random(0)) + ' ' + IntToStr(Random(-5)));\n"
                  "  Randomize;\n"
                  "  Writeln(IntToStr(RandSeed));\n"
                  "end."));
    QVERIFY(h.engine.run());
    // Two draws of 2000 lines each and the two single lines at the end. The iterators and indexes
    // below rely on this count.
    QCOMPARE(h.lines.size(), size_t(4002));
    const std::vector<std::string> first(h.lines.begin(), h.lines.begin() + 2000);
    const std::vector<std::string> second(h.lines.begin() + 2000, h.lines.begin() + 4000);
    QVERIFY(first == second);
    std::set<int> digits;
    std::set<std::string> fractions;
    for (const std::string &line : first) {
        std::istringstream fields(line);
        int digit = -1;
        long long big = -1;
        double fraction = -1;
        fields >> digit >> big >> fraction;
        QVERIFY2(digit >= 0 && digit < 10, line.c_str());
        QVERIFY2(big >= 0 && big < 5000000000LL, line.c_str());
        QVERIFY2(fraction >= 0 && fraction < 1, line.c_str());
        digits.insert(digit);
        // The fraction is compared as text, from the last space on, so it does not depend on how
        // the stream rounds it.
        fractions.insert(line.substr(line.rfind(' ')));
    }
    // Over 2000 draws each digit from 0 to 9 must turn up, and nearly all fractions must differ.
    // The seed is fixed, so the outcome is the same on every run of the test.
    QCOMPARE(digits.size(), size_t(10));
    QVERIFY(fractions.size() > 1990);
    // A range of 1 can give only 0, and a range of zero or less gives 0 too instead of an error.
    // The line after it shows that Randomize has replaced the seed 42.
    QCOMPARE(h.lines[4000], std::string("0 0 0"));
    QVERIFY(h.lines[4001] != "42");
}

// The built-in routines report wrong arguments as every call does.
void ScriptEngineTest::routineArgumentsAreChecked_data()
{
    // The expression starts at row 3, column 8, after "  n := ". A wrong number of arguments is
    // reported at the routine's name and a wrong type at the argument: in Pos(1, 'b') the 1 is at
    // column 12. Length, Ord and Round around some calls give a value that fits n, so that the
    // inner call is the only mistake.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::newRow("Pos without text") << "Pos('a')"
                                      << "[Error] (3:8): Invalid number of parameters";
    QTest::newRow("Pos with two offsets") << "Pos('a', 'b', 1, 2)"
                                          << "[Error] (3:8): Invalid number of parameters";
    QTest::newRow("Pos of a number") << "Pos(1, 'b')"
                                     << "[Error] (3:12): Type mismatch";
    QTest::newRow("PosEx with a text offset") << "PosEx('a', 'b', 'c')"
                                              << "[Error] (3:24): Type mismatch";
    QTest::newRow("Copy of an array from an index") << "Length(Copy(a, 1))"
                                                    << "[Error] (3:15): Invalid number of parameters";
    QTest::newRow("Copy of a text without count") << "Length(Copy('abc', 1))"
                                                  << "[Error] (3:15): Invalid number of parameters";
    QTest::newRow("Copy of a number") << "Length(Copy(1, 1, 1))"
                                      << "[Error] (3:20): Type mismatch";
    QTest::newRow("Random of two") << "Random(1, 2)"
                                   << "[Error] (3:8): Invalid number of parameters";
    QTest::newRow("Random of a float") << "Random(1.5)"
                                       << "[Error] (3:15): Type mismatch";
    QTest::newRow("ContainsText of one") << "Ord(ContainsText('a'))"
                                         << "[Error] (3:12): Invalid number of parameters";
    QTest::newRow("DupeString of a text count") << "Length(DupeString('a', 'b'))"
                                                << "[Error] (3:31): Type mismatch";
    QTest::newRow("Power of a text") << "Round(Power('2', 2))"
                                     << "[Error] (3:20): Type mismatch";
    // A name without parentheses is still a call, and its missing argument is reported in the same
    // way.
    QTest::newRow("Ceil of none") << "Ceil"
                                  << "[Error] (3:8): Invalid number of parameters";
}

void ScriptEngineTest::routineArgumentsAreChecked()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    Harness h;
    QVERIFY(!h.compile("var a: array of Integer; n: Int64;\n"
                       "begin\n"
                       "  n := " +
                       expression.toStdString() +
                       ";\n"
                       "end."));
    // Looks at the last message only, so a row does not say whether others came before it.
    QCOMPARE(QString::fromStdString(h.engine.messages().back().toString()), message);
}

// The guiless form creates a QCoreApplication, so the tests need no display. The class is declared
// in this .cpp file, which is why the moc output has to be included after it.
QTEST_GUILESS_MAIN(ScriptEngineTest)
#include "tst_script_engine.moc"
