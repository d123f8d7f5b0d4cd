/*
 * Runs the shipped form generator script on a form with one item and one command and looks for the
 * expected field declarations in the Java it writes. The same names are then computed with the
 * formrules functions, so the script and the C++ rules are held to one table of expected results.
 * A data row gives the text typed by the user, the item's field name and the command's field name.
 */
#include "designer/model/FormModel.h"
#include "formrules/JavaNames.h"
#include "scripting/GeneratorRun.h"
#include "scripting/forms/ModelScriptForm.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The Java the shipped form generator writes for `form`, or the reason it wrote none.
QString generatedClass(const FormModel &form, QString &error)
{
    // The path is joined at compile time, but the script is read from the source tree at run time,
    // so a changed script is tested without a rebuild.
    QFile script(QStringLiteral(LUMORA_SOURCE_DIR "/Scripts/MIDP 2.0 Form.pas"));
    if (!script.open(QIODevice::ReadOnly)) {
        error = script.errorString();
        return QString();
    }
    QStringList lines;
    GeneratorHooks hooks;
    hooks.sourceLine = [&lines](const std::string &line) { lines << QString::fromStdString(line); };
    // rfind with position 0 matches only at the start of the entry, so a message that merely
    // mentions an error further on is not collected.
    hooks.output = [&error](const std::string &entry) {
        if (entry.rfind("Error", 0) == 0 || entry.rfind("[Error]", 0) == 0)
            error += QString::fromStdString(entry);
    };
    const ModelScriptForm scriptForm(form);
    // Lines collected before a failed run are dropped, so half a class is never taken for a
    // result.
    if (runGenerator(script.readAll().toStdString(), scriptForm, hooks) != GeneratorOutcome::Executed)
        return QString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The form generator names fields after the items and the commands: what the
// user calls them, in any language, becomes a Java identifier of ASCII
// letters that keeps its meaning. The form rules name them alike.
class TestGeneratedNames : public QObject {
    Q_OBJECT

private slots:
    void namesKeepTheirLetters_data()
    {
        QTest::addColumn<QString>("name"); // of the item, and the caption of a command
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        QTest::newRow("umlauts") << QStringLiteral("Zurück") << QStringLiteral("zurueck")
                                 << QStringLiteral("cmdZurueck");
        QTest::newRow("o umlaut") << QStringLiteral("Löschen") << QStringLiteral("loeschen")
                                  << QStringLiteral("cmdLoeschen");
        QTest::newRow("sharp s") << QStringLiteral("Größe") << QStringLiteral("groesse")
                                 << QStringLiteral("cmdGroesse");
        // Blanks vanish and the word after one starts with a capital; the first letter of a field
        // is lowered, while after "cmd" it stays a capital.
        QTest::newRow("capital umlaut") << QStringLiteral("Ärger über Öl") << QStringLiteral("aergerUeberOel")
                                        << QStringLiteral("cmdAergerUeberOel");
        QTest::newRow("accents") << QStringLiteral("Café crème à la française")
                                 << QStringLiteral("cafeCremeALaFrancaise")
                                 << QStringLiteral("cmdCafeCremeALaFrancaise");
        QTest::newRow("ligatures") << QStringLiteral("Œuvre æsthetik") << QStringLiteral("oeuvreAesthetik")
                                   << QStringLiteral("cmdOeuvreAesthetik");
        // Only the German umlauts gain an e: Ø becomes o and Å becomes A, while Þ turns into the
        // two letters Th.
        QTest::newRow("Nordic") << QStringLiteral("Ørsted Þing Åse") << QStringLiteral("orstedThingAse")
                                << QStringLiteral("cmdOrstedThingAse");
        QTest::newRow("Central European")
            << QStringLiteral("Łódź Čeština Ősz") << QStringLiteral("lodzCestinaOsz")
            << QStringLiteral("cmdLodzCestinaOsz");
        QTest::newRow("other scripts dropped")
            << QStringLiteral("Ωmega Привет") << QStringLiteral("mega") << QStringLiteral("cmdMega");
        // "item" itself is the parameter of itemStateChanged.
        QTest::newRow("no letter left")
            << QStringLiteral("×÷") << QStringLiteral("item_2") << QStringLiteral("cmd");
    }

    void namesKeepTheirLetters()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, command);
        FormModel form;
        form.clearForm();
        form.readLine(QStringLiteral("RIZEZirorezObject#Type:StringItem#Label:#Text:#"));
        // The item was read without a name and goes by its type and a number; it must be selected,
        // because setSelectedProperty changes the selection.
        form.selectByName(QStringLiteral("StringItem1"));
        form.setSelectedProperty(QStringLiteral("Name"), name);
        form.unselectAll(); // commands belong to the form
        form.addCommand(name, QStringLiteral("1"), QStringLiteral("SCREEN"));
        QString error;
        const QString java = generatedClass(form, error);
        QVERIFY2(!java.isEmpty(), qPrintable(error));
        // The semicolon closes the match, so a longer name that merely starts with the expected
        // one, such as zurueck_2, does not pass.
        QVERIFY2(java.contains(QStringLiteral("private final StringItem %1;").arg(field)), qPrintable(java));
        QVERIFY2(java.contains(QStringLiteral("private final Command %1;").arg(command)), qPrintable(java));
        // A fresh pool per row, so no name taken by an earlier row can add a number here.
        formrules::JavaNamePool names;
        QCOMPARE(
            QString::fromStdU16String(names.take(formrules::fieldIdentifier(name.toStdU16String(), u"item"))),
            field);
        // The prefix passes through the same rules as the name: in "cmd_Zurück" the underscore
        // goes and the next letter is a capital, giving cmdZurueck.
        QCOMPARE(
            QString::fromStdU16String(formrules::fieldIdentifier(u"cmd_" + name.toStdU16String(), u"cmd")),
            command);
    }
};

QTEST_GUILESS_MAIN(TestGeneratedNames)
#include "tst_generatednames.moc"
