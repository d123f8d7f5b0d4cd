/*
 * Turns small lists of form commands into soft keys and checks the left caption, the right caption
 * and the menu. generatedCommand() first reads type and priority from their text, then
 * SoftKeys::fromCommands() shares the commands out. The rows fix the outcome: the negative command
 * with the smallest priority number gets the right key, a single positive command the left one,
 * and where more remain, the left key opens a menu of them.
 */
#include "designer/model/FormItem.h"
#include "designer/phone/SoftKeys.h"

#include <QtTest>

namespace {

using Commands = QList<FormCommand>;

// The caption is UTF-8 because of accented names such as Écran. Type comes before priority here,
// while FormCommand takes the priority first.
FormCommand command(const char *caption, const char *type, const char *priority)
{
    return FormCommand{QString::fromUtf8(caption), QString::fromLatin1(priority), QString::fromLatin1(type)};
}

} // namespace

// Lets the list be a column of a data table.
Q_DECLARE_METATYPE(Commands)

// Which commands the soft keys show, and what the menu lists.
class TestSoftKeys : public QObject {
    Q_OBJECT

private slots:
    void fromCommands_data()
    {
        QTest::addColumn<Commands>("commands");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("menu");

        QTest::newRow("no commands") << Commands{} << QString() << QString() << QStringList();
        QTest::newRow("a single positive command on the left")
            << Commands{command("Save", "OK", "1")} << QStringLiteral("Save") << QString() << QStringList();
        QTest::newRow("a single negative command on the right")
            << Commands{command("Back", "Back", "1")} << QString() << QStringLiteral("Back") << QStringList();
        QTest::newRow("one of each") << Commands{command("Back", "Back", "1"),
                                                 command("Order", "Screen", "1")}
                                     << QStringLiteral("Order") << QStringLiteral("Back") << QStringList();
        // Exit, Back, Stop and Cancel are negative. Exit has the smallest number, 1, and takes the
        // right key; the other three stay in the menu at the place their priority gives them.
        QTest::newRow("the highest-priority negative command on the right, the rest in the menu")
            << Commands{command("Quitter", "Exit", "1"),   command("Enregistrer", "OK", "1"),
                        command("Retour", "Back", "2"),    command("Aide", "Help", "3"),
                        command("Écran", "Screen", "4"),   command("Arrêter", "Stop", "5"),
                        command("Annuler", "Cancel", "6"), command("Élément", "Item", "7")}
            << QStringLiteral("Menu") << QStringLiteral("Quitter")
            << QStringList{QStringLiteral("Enregistrer"), QStringLiteral("Retour"),
                           QStringLiteral("Aide"),        QStringLiteral("Écran"),
                           QStringLiteral("Arrêter"),     QStringLiteral("Annuler"),
                           QStringLiteral("Élément")};
        // Stop (2) beats Back (5) for the right key. The rest sort to Save 3, Back 5, Help 9.
        QTest::newRow("a smaller number is a higher priority")
            << Commands{command("Back", "Back", "5"), command("Stop", "Stop", "2"),
                        command("Help", "Help", "9"), command("Save", "OK", "3")}
            << QStringLiteral("Menu") << QStringLiteral("Stop")
            << QStringList{QStringLiteral("Save"), QStringLiteral("Back"), QStringLiteral("Help")};
        // Cancel and Back tie at 2, and Cancel comes first in the form. B and A tie at 1 and stay
        // in that order, so the sorting must be stable and must not look at captions.
        QTest::newRow("equal priorities keep the form's order")
            << Commands{command("Cancel", "Cancel", "2"), command("Back", "Back", "2"),
                        command("B", "OK", "1"), command("A", "OK", "1")}
            << QStringLiteral("Menu") << QStringLiteral("Cancel")
            << QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Back")};
        QTest::newRow("no negative command: the menu on the left, nothing on the right")
            << Commands{command("Save", "OK", "2"), command("Help", "Help", "1")} << QStringLiteral("Menu")
            << QString() << QStringList{QStringLiteral("Help"), QStringLiteral("Save")};
        // An unknown type counts as positive; blanks and letter case in a type do not matter.
        QTest::newRow("types as the generator reads them")
            << Commands{command("Odd", "Weird", "1"), command("Leave", " back ", "x")}
            << QStringLiteral("Odd") << QStringLiteral("Leave") << QStringList();
        // Read as 1, 0, 1 and 2, these sort to Early, First, Later, Last.
        QTest::newRow("priorities as the generator reads them: none or no number is 1")
            << Commands{command("First", "OK", ""), command("Early", "OK", "0"),
                        command("Later", "OK", "abc"), command("Last", "OK", " 2 ")}
            << QStringLiteral("Menu") << QString()
            << QStringList{QStringLiteral("Early"), QStringLiteral("First"), QStringLiteral("Later"),
                           QStringLiteral("Last")};
    }

    void fromCommands()
    {
        QFETCH(Commands, commands);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, menu);
        std::vector<GeneratedCommand> generated;
        for (const FormCommand &command : std::as_const(commands))
            generated.push_back(generatedCommand(command));
        // The caption of the menu key is passed in, which is why the rows expect "Menu" on the
        // left.
        const SoftKeys keys = SoftKeys::fromCommands(generated, QStringLiteral("Menu"));
        QCOMPARE(keys.left, left);
        QCOMPARE(keys.right, right);
        QCOMPARE(keys.menu, menu);
        // The flag has to agree with the list, or the left key would open an empty menu or leave a
        // filled one out of reach.
        QCOMPARE(keys.leftOpensMenu, !menu.isEmpty());
    }
};

// No window or font is involved, so a core application is enough.
QTEST_GUILESS_MAIN(TestSoftKeys)
#include "tst_softkeys.moc"
