/*
 * Builds the main window and the new-form dialog under a given list of languages and compares a
 * sample of their texts with the expected wording. The data rows pair each language list with
 * either the English or the German set of texts. The sample covers a menu, an action, a dialog, a
 * standard button of Qt and a question asked on closing, so that program texts and Qt's own are
 * both checked.
 */
#include "app/ProgramTranslations.h"
#include "mainwindow/MainWindow.h"
#include "project/NewFormDialog.h"
#include "support/FakeDialogs.h"
#include "support/TemporarySettings.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The windows in the user's language: the program's own texts and Qt's
// standard buttons, English where the user asks for it or no translation
// exists. The test lies beside the program, so that it finds the program's
// translations there.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsSpeakTheFirstLanguageTranslated_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("openProject");
        QTest::addColumn<QString>("newFormTitle");
        QTest::addColumn<QString>("newFormCancel");
        QTest::addColumn<QString>("standardCancel");
        QTest::addColumn<QString>("quitQuestion");

        // The order is that of the columns after "languages". The ampersands belong to the
        // compared texts, so a moved access key fails the test too.
        const QString english[] = {
            QStringLiteral("&File"),    QStringLiteral("&Open project"),
            QStringLiteral("New Form"), QStringLiteral("Cancel"),
            QStringLiteral("Cancel"),   QStringLiteral("question|Quit|Do you want to quit the program?")};
        const QString german[] = {QStringLiteral("&Datei"),
                                  QStringLiteral("Projekt ö&ffnen"),
                                  QStringLiteral("Neues Formular"),
                                  QStringLiteral("Abbrechen"),
                                  QStringLiteral("Abbrechen"),
                                  QStringLiteral("question|Beenden|Möchten Sie das Programm beenden?")};
        // Taking the array by reference with its size makes the compiler refuse a set that has
        // more or fewer than six texts.
        const auto row = [](const char *name, const QStringList &languages, const QString(&texts)[6]) {
            QTest::newRow(name) << languages << texts[0] << texts[1] << texts[2] << texts[3] << texts[4]
                                << texts[5];
        };
        row("German", {QStringLiteral("de-DE")}, german);
        row("English", {QStringLiteral("en-US")}, english);
        // English is the sources' language: put first, it wins over a translation.
        row("English before German", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, english);
        // French is passed over and the search goes on; de-AT must find the same German texts as
        // de-DE in the first row.
        row("German after an untranslated language", {QStringLiteral("fr-FR"), QStringLiteral("de-AT")},
            german);
        row("no language translated", {QStringLiteral("fr-FR")}, english);
    }

    void theWindowsSpeakTheFirstLanguageTranslated()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, fileMenu);
        QFETCH(QString, openProject);
        QFETCH(QString, newFormTitle);
        QFETCH(QString, newFormCancel);
        QFETCH(QString, standardCancel);
        QFETCH(QString, quitQuestion);

        const TemporarySettings settings;
        // Made before the window, whose texts are set while it is built, and destroyed after it,
        // as locals go in reverse order.
        const ProgramTranslations translations(languages, ProgramTranslations::programTranslationsFolder());
        FakeDialogs dialogs;
        MainWindow window(dialogs);

        // Looked up by object name, since the captions differ from row to row; renaming these
        // objects breaks the test.
        QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuFile"))->title(), fileMenu);
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("actOpenProject"))->text(), openProject);
        NewFormDialog *newForm = window.newFormDialog();
        QCOMPARE(newForm->windowTitle(), newFormTitle);
        QCOMPARE(newForm->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(), newFormCancel);
        // A button box outside the program's windows, so its caption comes from Qt's own texts and
        // not from the program's.
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), standardCancel);
        window.close(); // asks, and stays open on the fake's No
        // Compares the whole list, so any other message shown since the window was built fails the
        // row as well.
        QCOMPARE(dialogs.shown, QStringList{quitQuestion});
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
