#include "app/ProgramTranslations.h"
#include "mainwindow/MainWindow.h"
#include "project/NewFormDialog.h"
#include "support/FakeDialogs.h"
#include "support/TemporarySettings.h"
#include "toolwindows/ControlsPalette.h"
#include "widgets/NavigationBar.h"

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
        QTest::addColumn<QString>("dateEntry");
        QTest::addColumn<QString>("newFormTitle");
        QTest::addColumn<QString>("newFormCancel");
        QTest::addColumn<QString>("standardCancel");
        QTest::addColumn<QString>("quitQuestion");

        struct Texts {
            const char *fileMenu, *openProject, *dateEntry, *newFormTitle, *newFormCancel, *standardCancel,
                *quitQuestion;
        };
        const Texts english{"&File",
                            "&Open project",
                            "Date/Time",
                            "New Form",
                            "Cancel",
                            "Cancel",
                            "question|Quit|Do you want to quit the program?"};
        const Texts german{"&Datei",
                           "Projekt ö&ffnen",
                           "Datum/Uhrzeit",
                           "Neues Formular",
                           "Abbrechen",
                           "Abbrechen",
                           "question|Beenden|Möchten Sie das Programm beenden?"};
        const auto row = [](const char *name, const QStringList &languages, const Texts &texts) {
            QTest::newRow(name) << languages << QString::fromUtf8(texts.fileMenu)
                                << QString::fromUtf8(texts.openProject) << QString::fromUtf8(texts.dateEntry)
                                << QString::fromUtf8(texts.newFormTitle)
                                << QString::fromUtf8(texts.newFormCancel)
                                << QString::fromUtf8(texts.standardCancel)
                                << QString::fromUtf8(texts.quitQuestion);
        };
        row("German", {QStringLiteral("de-DE")}, german);
        row("English", {QStringLiteral("en-US")}, english);
        // English is the sources' language: put first, it wins over a translation.
        row("English before German", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, english);
        row("German after an untranslated language", {QStringLiteral("fr-FR"), QStringLiteral("de-AT")},
            german);
        row("no language translated", {QStringLiteral("fr-FR")}, english);
    }

    void theWindowsSpeakTheFirstLanguageTranslated()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, fileMenu);
        QFETCH(QString, openProject);
        QFETCH(QString, dateEntry);
        QFETCH(QString, newFormTitle);
        QFETCH(QString, newFormCancel);
        QFETCH(QString, standardCancel);
        QFETCH(QString, quitQuestion);

        const TemporarySettings settings;
        const ProgramTranslations translations(languages, ProgramTranslations::programTranslationsFolder());
        FakeDialogs dialogs;
        MainWindow window(dialogs);

        QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuFile"))->title(), fileMenu);
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("actOpenProject"))->text(), openProject);
        // Pointer, Text, Edit, then Date/Time.
        QCOMPARE(window.findChild<ControlsPalette *>()->navigationBar()->entryCaption(0, 3), dateEntry);
        NewFormDialog *newForm = window.newFormDialog();
        QCOMPARE(newForm->windowTitle(), newFormTitle);
        QCOMPARE(newForm->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(), newFormCancel);
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), standardCancel);
        window.close(); // asks, and stays open on the fake's No
        QCOMPARE(dialogs.shown, QStringList{quitQuestion});
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
