/*
 * Checks which folder programFolderFor picks for a program that sits in bin. The data rows name
 * the folders to create under a fresh temporary root, and the test compares the answer with the
 * expected folder below that root.
 */
#include "designer/model/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The program finds its files beside itself in the build tree and under
// share/lumora once installed.
class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void findsTheFilesOfEachLayout_data();
    void findsTheFilesOfEachLayout();
};

void TestProgramFolder::findsTheFilesOfEachLayout_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList{QStringLiteral("bin/Scripts")} << QStringLiteral("bin");
    QTest::newRow("installed") << QStringList{QStringLiteral("bin"), QStringLiteral("share/lumora/Scripts")}
                               << QStringLiteral("share/lumora");
    // A share folder without lumora/Scripts does not count, so the answer is bin, though bin holds
    // no Scripts here either.
    QTest::newRow("another program's share folder")
        << QStringList{QStringLiteral("bin"), QStringLiteral("share/other")} << QStringLiteral("bin");
}

void TestProgramFolder::findsTheFilesOfEachLayout()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));

    const QString found = programFolderFor(root.filePath(QStringLiteral("bin")));
    // The result may carry native separators while filePath joins with forward slashes, so it is
    // converted before the exact comparison.
    QCOMPARE(QDir::fromNativeSeparators(found), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
