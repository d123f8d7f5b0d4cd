/*
 * Drives the dialog through its fields and buttons and checks both what it shows and what reaches
 * the project behind it. Before each test init() builds new project parts and a dialog on top of
 * their lifecycle and scripted dialogs. A test queues answers in those dialogs, acts on the
 * widgets, then reads the recorded messages, statuses and project state. The temporary settings
 * are shared by all tests of the run.
 */
#include "project/NewProjectDialog.h"
#include "project/ProjectParts.h"
#include "support/TemporarySettings.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestNewProjectDialog : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so being declared first lets the settings outlast
    // the parts and the dialog.
    TemporarySettings m_settings;
    std::unique_ptr<ProjectParts> m_parts;
    std::unique_ptr<NewProjectDialog> m_dialog;

private slots:
    void init()
    {
        m_parts = std::make_unique<ProjectParts>();
        m_dialog = std::make_unique<NewProjectDialog>(*m_parts->lifecycle, m_parts->dialogs);
        m_dialog->show();
    }

    void cleanup()
    {
        // The dialog goes first because it was built on the lifecycle and the dialogs that m_parts
        // owns.
        m_dialog.reset();
        m_parts.reset();
    }

    void startsWithTheDocumentsFolder()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New project"));
        QCOMPARE(m_dialog->size(), QSize(435, 252));
        QVERIFY(!m_dialog->isModal());
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("HeaderTitle"))->text(),
                 QStringLiteral("Create a new project"));
        QCOMPARE(m_dialog->locationField()->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(!m_dialog->createButton()->isEnabled());
        // One character is enough to enable the button, and clearing the field disables it again.
        m_dialog->nameField()->setText(QStringLiteral("D"));
        QVERIFY(m_dialog->createButton()->isEnabled());
        m_dialog->nameField()->clear();
        QVERIFY(!m_dialog->createButton()->isEnabled());
    }

    void theFolderButtonFillsTheLocation()
    {
        // One answer serves two clicks: the first takes it, the second finds the queue empty and
        // must leave the field as it was.
        m_parts->dialogs.folderAnswers.enqueue(QStringLiteral("/chosen/folder"));
        m_dialog->findChild<QToolButton *>(QStringLiteral("chooseFolderButton"))->click();
        QCOMPARE(m_dialog->locationField()->text(), QStringLiteral("/chosen/folder"));
        m_dialog->findChild<QToolButton *>(QStringLiteral("chooseFolderButton"))->click(); // cancelled
        QCOMPARE(m_dialog->locationField()->text(), QStringLiteral("/chosen/folder"));
    }

    void escapeCancels()
    {
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        // Creating or opening a project reports a status, so an empty list shows that Escape did
        // neither.
        QVERIFY(m_parts->statuses.isEmpty());
    }

    void createProjectClosesTheDialogOnlyWhenItCreates()
    {
        QTemporaryDir dir;
        m_dialog->nameField()->setText(QStringLiteral("Demo"));
        // "/ab" has only three characters and is refused as too short, so the dialog stays open
        // for the second try below.
        m_dialog->locationField()->setText(QStringLiteral("/ab"));
        m_dialog->createButton()->click();
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_parts->dialogs.shown,
                 QStringList{QStringLiteral("information|Information|Choose a valid project path.")});

        m_dialog->locationField()->setText(dir.path());
        m_dialog->createButton()->click();
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_parts->state.name, QStringLiteral("Demo"));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Demo.qvp"))));
        // Shown again, the dialog keeps what was typed.
        m_dialog->show();
        QCOMPARE(m_dialog->nameField()->text(), QStringLiteral("Demo"));
        QVERIFY(m_dialog->createButton()->isEnabled());
    }

    // "~" is the home folder; a relative path, which would depend on the
    // folder the program started in, is refused.
    void typedLocations_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // the project's folder in the home folder, empty when refused
        QTest::newRow("~/x") << QStringLiteral("~/demo") << QStringLiteral("/demo/");
        QTest::newRow("relative") << QStringLiteral("projects/demo") << QString();
        QTest::newRow("~user stays as typed") << QStringLiteral("~nobody/x") << QString();
    }

    void typedLocations()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // A failing QVERIFY or QCOMPARE returns from the function at once; the guard restores HOME
        // on that way out too.
        const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        qputenv("HOME", home.path().toLocal8Bit());
        // For "~/demo" the expected folder becomes the temporary home followed by "/demo/".
        if (!folder.isEmpty())
            folder.prepend(home.path());
        m_dialog->nameField()->setText(QStringLiteral("Demo"));
        m_dialog->locationField()->setText(typed);
        m_dialog->createButton()->click();
        if (folder.isEmpty()) {
            QVERIFY(m_dialog->isVisible());
            QCOMPARE(m_parts->dialogs.shown,
                     QStringList{QStringLiteral("information|Information|The location \"%1\" is not a full "
                                                "path. Choose a folder, or type its full path.")
                                     .arg(typed)});
            QVERIFY(m_parts->statuses.isEmpty());
        } else {
            QVERIFY(!m_dialog->isVisible());
            QCOMPARE(m_parts->state.folder, folder);
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("Demo.qvp")));
            // The project state keeps the trailing separator but the field shows the path without
            // it: ".../demo/" against ".../demo".
            QCOMPARE(m_dialog->locationField()->text(), folder.chopped(1));
        }
    }
};

// Creates the QApplication that widgets need before the test object exists. The moc include below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNewProjectDialog)
#include "tst_newprojectdialog.moc"
