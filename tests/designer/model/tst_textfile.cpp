/*
 * Tests how TextFile turns bytes into text and lines, and lines back into bytes. The table-driven
 * tests feed splitLines and decode with data in memory; the others go through writeLines,
 * readLines and readText on temporary files, folders or device nodes. A refused call must return
 * false and leave a reason in the error string. Tests that need a device or a permission check
 * skip themselves where the system cannot provide it.
 */
#include "designer/model/TextFile.h"

#include <QtTest>

#include <cerrno>

#include <unistd.h>

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // No text means no lines at all, not one empty line.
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
        // Only CR followed by LF is one end. Here LF ends "a" and the CR then ends an empty line
        // of its own.
        QTest::newRow("LF CR is two ends")
            << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("empty lines") << QStringLiteral("\r\n\r\nx")
                                     << QStringList{QString(), QString(), QStringLiteral("x")};
        // Text after the last line end still counts as a line, whereas a final line end, as in the
        // rows above, adds no empty one.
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
        // The literal is split before the e because a hex escape takes in every hex digit that
        // follows, so \x9f and e would merge into one number.
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                             "e")
                               << QStringLiteral("Grüße");
        QTest::newRow("Windows-1252 letters") << QByteArray("Gr\xfc\xdf"
                                                            "e")
                                              << QStringLiteral("Grüße");
        QTest::newRow("Windows-1252 euro and quotes")
            << QByteArray("\x80 \x93x\x94") << QStringLiteral("€ “x”");
        // The lead byte 0xC3 has nothing after it, so the line is not UTF-8 and is read as
        // Windows-1252, where 0xC3 is Ã.
        QTest::newRow("truncated UTF-8") << QByteArray("a\xc3") << QStringLiteral("aÃ");
        // Windows-1252 has no character for 0x81; the byte becomes the control character of the
        // same number instead of being lost.
        QTest::newRow("unassigned 0x81") << QByteArray("\x81") << QString(QChar(0x81));
        // Each line is decoded on its own: one stray byte garbles no other line.
        QTest::newRow("UTF-8 line, then a Windows-1252 line") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                                            "e\r\nGr\xfc\xdf"
                                                                            "e\r\n")
                                                              << QStringLiteral("Grüße\r\nGrüße\r\n");
        QTest::newRow("Windows-1252 line between UTF-8 lines, every line end")
            << QByteArray("\xc3\xa9\n\xe9\r\xc3\xa9") << QStringLiteral("é\né\ré");
        // The mark is dropped even though a later line is not UTF-8, since the first line decodes
        // as UTF-8 on its own.
        QTest::newRow("byte-order mark before a mixed file")
            << QByteArray("\xef\xbb\xbf\xc3\xa9\n\xe9") << QStringLiteral("é\né");
        // What is and is not UTF-8 at the edges of the encoding.
        QTest::newRow("four-byte sequence") << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("😀");
        // The bytes stand for U+FFFE and U+FDD0. Both are validly encoded, so they must not push
        // the line into the Windows-1252 reading.
        QTest::newRow("noncharacters are UTF-8")
            << QByteArray("\xef\xbf\xbe\xef\xb7\x90") << (QString(QChar(0xfffe)) + QChar(0xfdd0));
        // Only one mark is removed from the start; the next one is text and stays as U+FEFF.
        QTest::newRow("a second byte-order mark is kept")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << QString(QChar(0xfeff));
        QTest::newRow("a later byte-order mark is kept")
            << QByteArray("a\xef\xbb\xbf") << (QStringLiteral("a") + QChar(0xfeff));
        // ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids, so the three bytes
        // become three Windows-1252 characters.
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("í\u00a0€");
        // C0 80 spells U+0000 in two bytes where one is enough. UTF-8 forbids such long forms, so
        // the bytes are read one by one.
        QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << QStringLiteral("À€");
        // F4 90 80 80 works out to 0x110000, one past the last code point. The unassigned byte
        // 0x90 stays as U+0090.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
        // The byte E9 makes the whole first line Windows-1252, so the three bytes of the mark turn
        // into visible characters. The second line is still read as UTF-8.
        QTest::newRow("byte-order mark before a first line that is not UTF-8")
            << QByteArray("\xef\xbb\xbf\xe9\n\xc3\xa9") << QStringLiteral("ï»¿é\né");
        QTest::newRow("lead byte without its continuation")
            << QByteArray("\xe2\x82x") << QStringLiteral("â‚x");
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
        // The empty second line gets its own CR LF, which is why two pairs stand at the end.
        QCOMPARE(file.readAll(), QByteArray("\xc3\xa9\r\n\r\n"));
        QStringList lines;
        QVERIFY(TextFile::readLines(path, lines, error));
        QCOMPARE(lines, (QStringList{QStringLiteral("é"), QString()}));
    }

    // A folder that takes no new file beside the form leaves the atomic save
    // no room; the form itself is still written, in place.
    void writesInPlaceWhereTheFolderTakesNoNewFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnlyFolder");
        // The longest name a folder takes leaves no room for a temporary name beside it.
        QTest::newRow("name too long for a temporary name") << QString(250, QLatin1Char('f')) << false;
        QTest::newRow("read-only folder") << QStringLiteral("f.form") << true;
    }

    void writesInPlaceWhereTheFolderTakesNoNewFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QString error;
        // The first text is longer than the second on purpose: a write in place that did not cut
        // the file would leave a tail, and the comparison below would fail.
        QVERIFY2(TextFile::writeLines(path, {QStringLiteral("old content, longer than the new")}, error),
                 qPrintable(error));
        const QFile::Permissions folderPermissions = QFile::permissions(dir.path());
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const bool written = TextFile::writeLines(path, {QStringLiteral("new")}, error);
        // Restored before the result is checked, because a failing QVERIFY2 returns at once and
        // QTemporaryDir could not empty a folder that is still read-only.
        QFile::setPermissions(dir.path(), folderPermissions);
        QVERIFY2(written, qPrintable(error));
        QStringList lines;
        QVERIFY(TextFile::readLines(path, lines, error));
        QCOMPARE(lines, QStringList{QStringLiteral("new")});
        // Nothing but the form itself may remain, so a temporary file left behind by a failed
        // atomic attempt shows up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A device is written to, never replaced by a file; a full disk is reported.
    void aFullDiskIsReported()
    {
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full here");
        QString error;
        QVERIFY(!TextFile::writeLines(QStringLiteral("/dev/full"), {QStringLiteral("x")}, error));
        QCOMPARE(error, qt_error_string(ENOSPC));
        // Had the save put a regular file in the place of the device, isFile would now be true.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // Endless or enormous input is refused with a reason, never read whole.
    void tooLargeInputIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless zeros") << QStringLiteral("/dev/zero");
        QTest::newRow("endless random bytes") << QStringLiteral("/dev/urandom");
        QTest::newRow("a file one byte over the limit") << QString();
    }

    void tooLargeInputIsRefused()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        // The oversized file can only be made once the temporary folder exists, so its row carries
        // no path and the path is filled in here.
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("huge.form"));
            QFile huge(path);
            // Setting the length is enough to go one byte over the limit; no content has to be
            // written.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(TextFile::MaxFileBytes + 1));
        }
        if (!QFileInfo::exists(path))
            QSKIP("no such device here");
        QString text;
        QString error;
        // The device nodes report a size of 0, so a check of the file size alone would not stop
        // the two endless rows.
        QVERIFY(!TextFile::readText(path, text, error));
        QCOMPARE(error, QStringLiteral("the file is larger than 64 MiB"));
    }

    void unusablePathsGiveAReason()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!TextFile::writeLines(dir.path(), {QStringLiteral("x")}, error)); // a folder
        QVERIFY(!error.isEmpty());
        // Cleared so that the reason left by the previous call cannot satisfy the next check.
        error.clear();
        QString text;
        QVERIFY(!TextFile::readText(dir.filePath(QStringLiteral("missing")), text, error));
        QVERIFY(!error.isEmpty());
        error.clear();
        QVERIFY(!TextFile::readText(dir.path(), text, error)); // a folder
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
