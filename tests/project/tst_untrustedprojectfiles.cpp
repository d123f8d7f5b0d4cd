#include "project/ProjectParts.h"
#include "support/TemporarySettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A project from outside (an archive, a download) may hold what the program must
// not follow: links out of the project, named pipes, names it cannot decode.
class TestUntrustedProjectFiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ProjectParts> m_parts;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_projectFile;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // A file outside the project, as a shell's start-up file would be.
    QString outsideFile() const { return path(QStringLiteral("home/.profile")); }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_parts = std::make_unique<ProjectParts>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_projectFile = writeProject(path(QStringLiteral("project")), QStringLiteral("P"),
                                     {{QStringLiteral("A.form"), newFormFile("A")}});
        writeFile(outsideFile(), "export PATH\n");
        writeFile(path(QStringLiteral("project/shared/I.form")), newFormFile("I"));
    }

    void cleanup()
    {
        m_parts.reset();
        m_dir.reset();
        m_settings.reset();
    }

    // Only regular forms are listed; links are listed, but only those that
    // stay inside the project open. Nothing blocks, nothing outside is read.
    void formsThatAreNoPlainProjectFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("refusal"); // empty when the form opens
        QTest::newRow("named pipe") << QStringLiteral("P.form") << false << QString();
        QTest::newRow("link out of the project")
            << QStringLiteral("L.form") << true
            << QStringLiteral("the file is a link to a file outside the project folder");
        QTest::newRow("link inside the project") << QStringLiteral("I.form") << true << QString();
    }

    void formsThatAreNoPlainProjectFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QFETCH(QString, refusal);
        const QString form = path(QStringLiteral("project/forms/") + name);
        if (name == QLatin1String("P.form"))
            QCOMPARE(mkfifo(QFile::encodeName(form).constData(), 0600), 0);
        else if (name == QLatin1String("L.form"))
            QVERIFY(QFile::link(outsideFile(), form));
        else
            QVERIFY(QFile::link(QStringLiteral("../shared/I.form"), form));

        QVERIFY(m_parts->lifecycle->loadProject(m_projectFile));
        QCOMPARE(m_parts->explorer->formNames().contains(name), listed);
        if (!listed)
            return;
        m_parts->dialogs.shown.clear();
        const bool opened = m_parts->forms->openForm(name);
        QCOMPARE(opened, refusal.isEmpty());
        if (opened) {
            QCOMPARE(m_parts->model().formName(), QStringLiteral("I"));
            return;
        }
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        QVERIFY(m_parts->dialogs.shown.first().endsWith(refusal));
        QCOMPARE(m_parts->model().formName(), QStringLiteral("A"));
    }

    // The open form's file replaced by a link out of the project: the save is
    // refused, and the file the link leads to stays as it was.
    void saveNeverWritesThroughALinkOutOfTheProject()
    {
        QVERIFY(m_parts->lifecycle->loadProject(m_projectFile));
        const QString form = path(QStringLiteral("project/forms/A.form"));
        QCOMPARE(m_parts->document.filePath(), form);
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        QVERIFY(QFile::remove(form) && QFile::link(outsideFile(), form));

        QVERIFY(!m_parts->forms->save());
        QCOMPARE(readFile(outsideFile()), QByteArray("export PATH\n"));
        // The changed file is put to the user first; keeping the form, its save is refused.
        QCOMPARE(m_parts->dialogs.shown.size(), 2);
        QVERIFY(m_parts->dialogs.shown.first().startsWith(QStringLiteral("question|File changed")));
        QVERIFY(m_parts->dialogs.shown.last().startsWith(QStringLiteral("error|Error|Cannot create file")));
        QVERIFY(m_parts->document.isModified());
    }

    // The open form's file replaced by a named pipe: the save is refused at
    // once instead of waiting for a reader that never comes.
    void saveNeverWritesIntoANamedPipe()
    {
        QVERIFY(m_parts->lifecycle->loadProject(m_projectFile));
        const QString form = path(QStringLiteral("project/forms/A.form"));
        m_parts->document.setFormLabel(QStringLiteral("Edited"));
        QVERIFY(QFile::remove(form));
        QCOMPARE(mkfifo(QFile::encodeName(form).constData(), 0600), 0);
        m_parts->dialogs.questionAnswers.enqueue(false); // keeps the shown form

        QVERIFY(!m_parts->forms->save());
        QVERIFY(m_parts->dialogs.shown.last().endsWith(QStringLiteral("the file is not a regular file")));
        QVERIFY(m_parts->document.isModified());
    }

    // Names that are not UTF-8 (Windows-1252 names from a Windows archive)
    // cannot be opened through Qt: they are named, all in one message.
    void undecodableNamesAreToldOnce()
    {
        for (const QByteArray &raw :
             {QByteArray("project/forms/caf\xe9.form"), QByteArray("project/res/\xe9t\xe9.png"),
              QByteArray("project/res/notes-\xe9.txt")}) {
            QDir().mkpath(QFileInfo(path(QString::fromLatin1(raw))).absolutePath());
            const QByteArray name = QFile::encodeName(m_dir->path()) + '/' + raw;
            const int file = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(file >= 0);
            ::close(file);
        }
        QVERIFY(m_parts->lifecycle->loadProject(m_projectFile));
        QCOMPARE(m_parts->explorer->formNames(), QStringList{QStringLiteral("A.form")});
        QCOMPARE(m_parts->dialogs.shown.size(), 1);
        const QString shown = m_parts->dialogs.shown.first();
        QVERIFY2(shown.startsWith(QStringLiteral("information|Information|")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral(":\n\ncafé.form\nété.png")), qPrintable(shown));
    }
};

QTEST_MAIN(TestUntrustedProjectFiles)
#include "tst_untrustedprojectfiles.moc"
