#include "designer/model/TextFile.h"

#include <QtTest>

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("LF") << QStringLiteral("a\nb\n")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("CR") << QStringLiteral("a\rb\r")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("mixed") << QStringLiteral("a\rb\nc\r\nd")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("d")};
        QTest::newRow("LF CR is two ends")
            << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("empty lines") << QStringLiteral("\r\n\r\nx")
                                     << QStringList{QString(), QString(), QStringLiteral("x")};
        QTest::newRow("no final end") << QStringLiteral("only") << QStringList{QStringLiteral("only")};
    }

    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(text), lines);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                             "e")
                               << QStringLiteral("Grüße");
        QTest::newRow("Windows-1252 letters") << QByteArray("Gr\xfc\xdf"
                                                            "e")
                                              << QStringLiteral("Grüße");
        QTest::newRow("Windows-1252 euro and quotes")
            << QByteArray("\x80 \x93x\x94") << QStringLiteral("€ “x”");
        QTest::newRow("truncated UTF-8") << QByteArray("a\xc3") << QStringLiteral("aÃ");
        QTest::newRow("unassigned 0x81") << QByteArray("\x81") << QString(QChar(0x81));
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    void writesUtf8WithCrLfAfterEveryLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QString error;
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("é"), QString()}, error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xc3\xa9\r\n\r\n"));
        QStringList lines;
        QVERIFY(TextFile::readLines(path, lines, error));
        QCOMPARE(lines, (QStringList{QStringLiteral("é"), QString()}));
    }

    void unusablePathsGiveAReason()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!TextFile::writeLines(dir.path(), {QStringLiteral("x")}, error)); // a folder
        QVERIFY(!error.isEmpty());
        error.clear();
        QString text;
        QVERIFY(!TextFile::readText(dir.filePath(QStringLiteral("missing")), text, error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
