/*
 * Runs the same forms through the Pascal generator script and through the formrules functions, and
 * fails where the two disagree. Cases are read from a text table, loaded into a FormModel and
 * generated into Java source lines and warnings. The constructor calls are then picked out of that
 * source with regular expressions, their arguments turned back into plain values and compared with
 * what the rules compute. Warnings are gathered in one list across items and then commands, so the
 * order of those loops is part of the comparison.
 */
#include "designer/model/FormModel.h"
#include "formrules/ItemValues.h"
#include "formrules/JavaNames.h"
#include "scripting/GeneratorRun.h"
#include "scripting/forms/ModelScriptForm.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <map>

namespace {

// LUMORA_SOURCE_DIR is joined to the path at compile time, so the table and the script are read
// from the source tree, whatever the working directory is.
const QString CasesFile = QStringLiteral(LUMORA_SOURCE_DIR "/tests/scripting/generators/warning-cases.txt");
const QString FormGenerator = QStringLiteral(LUMORA_SOURCE_DIR "/Scripts/MIDP 2.0 Form.pas");

// A case of the table: the form lines; the warnings the table expects are
// checked by the generator's own test, here the rules must say what the
// generator says.
struct Case {
    // Number of the first form line in the table, counted from 1; it names the data row, so a
    // failing row can be found in the table.
    int line = 0;
    QStringList formLines;
};

QList<Case> readCases(QString &error)
{
    QFile file(CasesFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return {};
    }
    QList<Case> cases;
    Case current;
    int lineNumber = 0;
    // Closes the case being collected. Without the check for form lines, several blank lines in a
    // row would add empty cases.
    const auto finish = [&] {
        if (!current.formLines.isEmpty())
            cases << current;
        current = {};
    };
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.startsWith(QLatin1String("RIZEZirorezObject"))) {
            if (current.formLines.isEmpty())
                current.line = lineNumber;
            current.formLines << line;
        } else if (line.trimmed().isEmpty()) {
            finish();
        }
    }
    // The last case may end with the file instead of a blank line, so it is closed here.
    finish();
    return cases;
}

struct Generated {
    QStringList source;
    QStringList warnings;
    // Stays false when the script cannot be read or the run ends in another outcome, which keeps
    // such a run from passing as a form without warnings.
    bool executed = false;
};

// Runs the form generator script on the form and collects its output through hooks: source lines
// go to source, output entries that start with "Warning: " go to warnings, and other entries are
// dropped.
Generated generate(const FormModel &form)
{
    QFile file(FormGenerator);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::string script = file.readAll().toStdString();
    Generated generated;
    GeneratorHooks hooks;
    // The hooks hold references to the local result, so they must not be called after this
    // function returns.
    hooks.sourceLine = [&](const std::string &line) { generated.source << QString::fromStdString(line); };
    hooks.output = [&](const std::string &entry) {
        if (entry.rfind("Warning: ", 0) == 0)
            generated.warnings << QString::fromStdString(entry);
    };
    // A script that asks for input gets an empty line at once, so the test does not wait for a
    // user.
    hooks.readln = [](const std::string &) { return std::string(); };
    const ModelScriptForm scriptForm(form);
    generated.executed = runGenerator(script, scriptForm, hooks) == GeneratorOutcome::Executed;
    return generated;
}

QString qt(std::u16string_view text)
{
    // A view need not end in a null character, so the length has to be passed along.
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The values of the MIDP 2.0 constants the generated code names.
const std::map<QString, int> JavaConstants = {
    {QStringLiteral("TextField.ANY"), 0},
    {QStringLiteral("TextField.EMAILADDR"), 1},
    {QStringLiteral("TextField.NUMERIC"), 2},
    {QStringLiteral("TextField.PHONENUMBER"), 3},
    {QStringLiteral("TextField.URL"), 4},
    {QStringLiteral("TextField.DECIMAL"), 5},
    {QStringLiteral("TextField.PASSWORD"), 0x10000},
    {QStringLiteral("TextField.UNEDITABLE"), 0x20000},
    {QStringLiteral("TextField.SENSITIVE"), 0x40000},
    {QStringLiteral("TextField.NON_PREDICTIVE"), 0x80000},
    {QStringLiteral("TextField.INITIAL_CAPS_WORD"), 0x100000},
    {QStringLiteral("TextField.INITIAL_CAPS_SENTENCE"), 0x200000},
    {QStringLiteral("DateField.DATE"), 1},
    {QStringLiteral("DateField.TIME"), 2},
    {QStringLiteral("DateField.DATE_TIME"), 3},
    {QStringLiteral("Choice.EXCLUSIVE"), 1},
    {QStringLiteral("Choice.MULTIPLE"), 2},
    {QStringLiteral("Choice.POPUP"), 4},
    {QStringLiteral("Gauge.INDEFINITE"), -1},
    {QStringLiteral("Gauge.CONTINUOUS_IDLE"), 0},
    {QStringLiteral("Item.LAYOUT_DEFAULT"), 0},
    {QStringLiteral("Item.LAYOUT_LEFT"), 1},
    {QStringLiteral("Item.LAYOUT_RIGHT"), 2},
    {QStringLiteral("Item.LAYOUT_CENTER"), 3},
    {QStringLiteral("Item.LAYOUT_TOP"), 0x10},
    {QStringLiteral("Item.LAYOUT_BOTTOM"), 0x20},
    {QStringLiteral("Item.LAYOUT_VCENTER"), 0x30},
    {QStringLiteral("Item.LAYOUT_NEWLINE_BEFORE"), 0x100},
    {QStringLiteral("Item.LAYOUT_NEWLINE_AFTER"), 0x200},
    {QStringLiteral("Item.LAYOUT_SHRINK"), 0x400},
    {QStringLiteral("Item.LAYOUT_EXPAND"), 0x800},
    {QStringLiteral("Item.LAYOUT_VSHRINK"), 0x1000},
    {QStringLiteral("Item.LAYOUT_VEXPAND"), 0x2000},
    {QStringLiteral("Item.LAYOUT_2"), 0x4000},
    {QStringLiteral("Command.SCREEN"), 1},
    {QStringLiteral("Command.BACK"), 2},
    {QStringLiteral("Command.CANCEL"), 3},
    {QStringLiteral("Command.OK"), 4},
    {QStringLiteral("Command.HELP"), 5},
    {QStringLiteral("Command.STOP"), 6},
    {QStringLiteral("Command.EXIT"), 7},
    {QStringLiteral("Command.ITEM"), 8},
};

// A Java expression of constants or'ed with " | ", or a number, as its value;
// -1000 for one this test does not know.
int javaValue(const QString &expression)
{
    bool isNumber = false;
    const int number = expression.toInt(&isNumber);
    if (isNumber)
        return number;
    int value = 0;
    for (const QString &name : expression.split(QStringLiteral(" | "))) {
        const auto constant = JavaConstants.find(name);
        if (constant == JavaConstants.end())
            return -1000;
        value |= constant->second;
    }
    return value;
}

// What the generated code holds of a Java string literal.
QString javaLiteral(const QString &literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (literal.at(i) != QLatin1Char('\\') || i + 1 == literal.size()) {
            text += literal.at(i);
            continue;
        }
        const QChar escaped = literal.at(++i);
        if (escaped == QLatin1Char('u')) {
            text += QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else {
            // The two strings are paired by position: n is at index 2 of the first, and the line
            // feed is at index 2 of the second. Other escaped characters, such as a quote or a
            // backslash, stand for themselves.
            const QString plain = QStringLiteral("btnfr");
            const QString control = QStringLiteral("\b\t\n\f\r");
            text += plain.contains(escaped) ? control.at(plain.indexOf(escaped)) : escaped;
        }
    }
    return text;
}

// A quoted Java string in which a backslash takes the next character with it, so an escaped quote
// does not end the match. The group captures the contents without the outer quotes.
const QString Literal = QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"");

// Matches the whole statement, not a part of it. The word LITERAL in a pattern becomes a capturing
// group, so callers must count it when they number their captures: in "new Command\(LITERAL,
// (...), (...)\)" the type is capture 2 and the priority capture 3.
QRegularExpressionMatch matchStatement(const QString &statement, const QString &pattern)
{
    QString expanded = pattern;
    expanded.replace(QStringLiteral("LITERAL"), Literal);
    return QRegularExpression(QLatin1Char('^') + expanded + QLatin1Char('$')).match(statement);
}

// The right-hand side of each "field = new ...;" statement of the constructor,
// in order; the variables the constructor loads the pictures into are written
// as their loadImage calls.
QStringList constructorCalls(const QStringList &source)
{
    static const QRegularExpression assignment(QStringLiteral("^        \\w+ = (new .*);$"));
    static const QRegularExpression pictureLoad(
        QStringLiteral("^        Image (\\w+) = (loadImage\\(.*\\));$"));
    QStringList calls;
    QList<QPair<QRegularExpression, QString>> pictures;
    for (const QString &line : source) {
        // A load is remembered before later lines are examined, so a variable is replaced only in
        // calls that come after its loadImage line. The word boundaries keep a name such as image1
        // from matching inside image10.
        if (const QRegularExpressionMatch load = pictureLoad.match(line); load.hasMatch())
            pictures.append(
                {QRegularExpression(QStringLiteral("\\b%1\\b").arg(load.captured(1))), load.captured(2)});
        const QRegularExpressionMatch match = assignment.match(line);
        if (match.hasMatch()) {
            QString call = match.captured(1);
            for (const auto &[variable, loading] : std::as_const(pictures))
                call.replace(variable, loading);
            calls << call;
        }
    }
    return calls;
}

// The names of the fields declared with that type, in order.
QStringList declaredFields(const QStringList &source, const QString &type)
{
    const QRegularExpression declaration(QStringLiteral("^    private final %1 (\\w+);$").arg(type));
    QStringList fields;
    for (const QString &line : source) {
        const QRegularExpressionMatch match = declaration.match(line);
        if (match.hasMatch())
            fields << match.captured(1);
    }
    return fields;
}

} // namespace

// Every case of the generator's warning table is run through the shipped
// form generator and through the rules: both must give the same warnings,
// word for word, and the same values for every item and command.
class TestGeneratorAgreement : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheGenerator_data()
    {
        QTest::addColumn<QStringList>("formLines");
        QString error;
        const QList<Case> cases = readCases(error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Keeps the test from passing on a table that was read but yielded few or no cases, for
        // instance after a change of its line format.
        QVERIFY(cases.size() > 30);
        for (const Case &testCase : cases)
            QTest::addRow("line %d", testCase.line) << testCase.formLines;
    }

    void sameAsTheGenerator()
    {
        QFETCH(QStringList, formLines);
        FormModel form;
        // The model is emptied first so that it holds just what the lines of this case put there.
        form.clearForm();
        for (const QString &line : formLines)
            form.readLine(line);
        const Generated generated = generate(form);
        QVERIFY(generated.executed);

        const ModelScriptForm scriptForm(form);
        formrules::Problems problems;
        const QStringList calls = constructorCalls(generated.source);
        // The constructor is expected to create the items first and then the commands, one call
        // for each. The indexes used below rest on this count.
        QCOMPARE(calls.size(), scriptForm.itemCount() + scriptForm.commandCount());
        for (int i = 0; i < scriptForm.itemCount(); ++i) {
            const ScriptForm::Item record = scriptForm.item(i);
            formrules::RuleItem item;
            for (const auto &[member, value] : record.texts)
                item.set(member, value);
            // Adds the warnings of this item to the shared list, so items must be visited in form
            // order for the final comparison to hold.
            formrules::addRefusedValues(item, i, problems);
            compareValues(item, calls.at(i));
            // A failed QCOMPARE inside the helper leaves just the helper; without this check the
            // loop would go on after a failure.
            if (QTest::currentTestFailed())
                return;
        }
        std::vector<ScriptForm::Command> commands;
        for (int slot = 1; slot <= scriptForm.commandCount(); ++slot)
            commands.push_back(scriptForm.command(slot));
        for (int slot = 1; slot <= scriptForm.commandCount(); ++slot) {
            const ScriptForm::Command &command = commands[size_t(slot - 1)];
            const formrules::CommandValues values =
                formrules::commandValues({command.caption, command.priority, command.ctype}, slot, &problems);
            // Slots count from 1 and calls from 0, after the items: with three items, slot 1 is
            // call 3.
            const QRegularExpressionMatch call =
                matchStatement(calls.at(scriptForm.itemCount() + slot - 1),
                               QStringLiteral("new Command\\(LITERAL, (Command\\.\\w+), (-?\\d+)\\)"));
            QVERIFY2(call.hasMatch(), qPrintable(calls.at(scriptForm.itemCount() + slot - 1)));
            QCOMPARE(values.type, javaValue(call.captured(2)));
            QCOMPARE(values.priority, call.captured(3).toInt());
        }

        QStringList warnings;
        for (const formrules::Problem &problem : problems)
            warnings << qt(generatorWarning(problem));
        // Compares text, order and number at once, so a warning given by one side alone fails as
        // well.
        QCOMPARE(warnings, generated.warnings);

        compareNames(scriptForm, generated.source);
    }

private:
    // Picks the pattern by the item's type and compares the rule values with the constructor
    // arguments. A type without a branch, such as StringItem, has no values compared here.
    void compareValues(const formrules::RuleItem &item, const QString &call)
    {
        if (item.type == u"TextField") {
            const formrules::TextFieldValues values = formrules::textFieldValues(item);
            const QRegularExpressionMatch match =
                matchStatement(call, QStringLiteral("new TextField\\(LITERAL, LITERAL, (\\d+), (.*)\\)"));
            QVERIFY2(match.hasMatch(), qPrintable(call));
            QCOMPARE(qt(values.text), javaLiteral(match.captured(2)));
            QCOMPARE(values.maxSize, match.captured(3).toInt());
            QCOMPARE(values.constraints, javaValue(match.captured(4)));
        } else if (item.type == u"DateField") {
            const formrules::DateFieldValues values = formrules::dateFieldValues(item);
            const QRegularExpressionMatch match =
                matchStatement(call, QStringLiteral("new DateField\\(LITERAL, (DateField\\.\\w+)(?:, "
                                                    "TimeZone.getTimeZone\\(LITERAL\\))?\\)"));
            QVERIFY2(match.hasMatch(), qPrintable(call));
            QCOMPARE(values.mode, javaValue(match.captured(2)));
            // Without a time zone argument the optional group captures nothing, and the rules must
            // then give an empty time zone.
            QCOMPARE(qt(values.timeZone), javaLiteral(match.captured(3)));
        } else if (item.type == u"ChoiceGroup") {
            const formrules::ChoiceGroupValues values = formrules::choiceGroupValues(item);
            const QRegularExpressionMatch match = matchStatement(
                call,
                QStringLiteral(
                    "new ChoiceGroup\\(LITERAL, (Choice\\.\\w+)(?:, new String\\[\\] \\{(.*)\\}, (.*))?\\)"));
            QVERIFY2(match.hasMatch(), qPrintable(call));
            QCOMPARE(values.choiceType, javaValue(match.captured(2)));
            // Choices are counted by the separators between quoted strings: "A", "B" holds one
            // separator and so two choices. A call without the array has none.
            QCOMPARE(values.choiceCount, match.captured(3).isEmpty()
                                             ? 0
                                             : int(match.captured(3).count(QStringLiteral("\", \""))) + 1);
            QCOMPARE(values.pictures,
                     !match.captured(4).isEmpty() && match.captured(4) != QLatin1String("null"));
            if (values.pictures) {
                QStringList pictures;
                for (int i = 0; i < values.choiceCount; ++i) {
                    const QString picture = qt(formrules::choicePicture(item, i));
                    pictures << (picture.isEmpty() ? QStringLiteral("null")
                                                   : QStringLiteral("loadImage(\"/%1\")").arg(picture));
                }
                // A first picture a.png and no second one must read new Image[]
                // {loadImage("/a.png"), null}. This works because constructorCalls has already put
                // the load calls in place of the variables.
                QCOMPARE(match.captured(4),
                         QStringLiteral("new Image[] {%1}").arg(pictures.join(QStringLiteral(", "))));
            }
        } else if (item.type == u"Gauge") {
            const formrules::GaugeValues values = formrules::gaugeValues(item);
            const QRegularExpressionMatch match = matchStatement(
                call, QStringLiteral("new Gauge\\(LITERAL, (true|false), ([\\w.-]+), ([\\w.-]+)\\)"));
            // Both numbers may be written as digits or as a constant; Gauge.INDEFINITE, for
            // example, is compared as -1.
            QVERIFY2(match.hasMatch(), qPrintable(call));
            QCOMPARE(values.interactive, match.captured(2) == QLatin1String("true"));
            QCOMPARE(values.maxValue, javaValue(match.captured(3)));
            QCOMPARE(values.value, javaValue(match.captured(4)));
        } else if (item.type == u"ImageItem") {
            const formrules::ImageItemValues values = formrules::imageItemValues(item);
            const QRegularExpressionMatch match = matchStatement(
                call,
                QStringLiteral("new ImageItem\\(LITERAL, (?:null|loadImage\\(LITERAL\\)), (.*), LITERAL\\)"));
            QVERIFY2(match.hasMatch(), qPrintable(call));
            // The generated path starts with a slash that the rule value does not have, so the
            // first character is cut off. For null the capture is empty and so must the image be.
            QCOMPARE(qt(values.image),
                     match.captured(2).isEmpty() ? QString() : javaLiteral(match.captured(2)).mid(1));
            QCOMPARE(values.layout, javaValue(match.captured(3)));
        }
    }

    // The class and the fields of items and commands.
    void compareNames(const ScriptForm &form, const QStringList &source)
    {
        static const QRegularExpression classLine(QStringLiteral("^public class (\\w+) extends Form\\b"));
        QString declaredClass;
        for (const QString &line : source) {
            if (const QRegularExpressionMatch match = classLine.match(line); match.hasMatch())
                declaredClass = match.captured(1);
        }
        QCOMPARE(qt(formrules::classIdentifier(form.formName())), declaredClass);
        // One pool serves items and commands, and names are taken from it in that order. Separate
        // pools or another order could give different names when two fields want the same one.
        formrules::JavaNamePool names;
        QStringList itemFields;
        for (int i = 0; i < form.itemCount(); ++i) {
            const ScriptForm::Item record = form.item(i);
            formrules::RuleItem item;
            for (const auto &[member, value] : record.texts)
                item.set(member, value);
            itemFields << qt(names.take(formrules::fieldIdentifier(item.name, u"item")));
        }
        QStringList commandFields;
        // The prefix is added before the conversion, so the caption Exit is passed on as cmd_Exit.
        for (int slot = 1; slot <= form.commandCount(); ++slot)
            commandFields << qt(
                names.take(formrules::fieldIdentifier(u"cmd_" + form.command(slot).caption, u"cmd")));
        const QString itemTypes =
            QStringLiteral("(?:StringItem|TextField|DateField|ChoiceGroup|Gauge|ImageItem)");
        QCOMPARE(declaredFields(source, itemTypes), itemFields);
        QCOMPARE(declaredFields(source, QStringLiteral("Command")), commandFields);
    }
};

QTEST_GUILESS_MAIN(TestGeneratorAgreement)
#include "tst_generatoragreement.moc"
