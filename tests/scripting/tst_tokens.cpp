/*
 * Checks NumToken and GetToken, which count and pick the pieces of a text between separators,
 * against tables of rows. Each _data slot fills the table from which the slot of the same name
 * fetches, one run per row. Together the rows fix that token numbers start at 1, that neighbouring
 * separators enclose an empty token, and that a number out of range gives an empty result.
 */
#include "scripting/Tokens.h"

#include <QtTest>

namespace {

// The view borrows the string's UTF-16 buffer, so the QString must outlive it and stay unchanged.
std::u16string_view viewOf(const QString &text)
{
    return std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
}

} // namespace

class TestTokens : public QObject {
    Q_OBJECT

private slots:
    void numToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("count");
        // Empty text has no tokens, yet a lone separator has two empty ones.
        QTest::newRow("empty") << QString() << QStringLiteral(",") << 0;
        QTest::newRow("one") << QStringLiteral("abc") << QStringLiteral(",") << 1;
        QTest::newRow("three") << QStringLiteral("a,b,c") << QStringLiteral(",") << 3;
        QTest::newRow("trailing separator") << QStringLiteral("a,b,") << QStringLiteral(",") << 3;
        QTest::newRow("separator only") << QStringLiteral(",") << QStringLiteral(",") << 2;
        QTest::newRow("hash") << QStringLiteral("a#b") << QStringLiteral("#") << 2;
        QTest::newRow("blank") << QStringLiteral("a  b") << QStringLiteral(" ") << 3;
        // U+1F600 takes two UTF-16 units, so the separator is matched as a pair; the one at the
        // end adds an empty third token.
        QTest::newRow("beyond 16 bits")
            << QStringLiteral("a\U0001F600b\U0001F600") << QStringLiteral("\U0001F600") << 3;
    }

    void numToken()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(int, count);
        QCOMPARE(NumToken(viewOf(text), viewOf(separator)), count);
    }

    void getToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("token");
        QTest::newRow("first") << QStringLiteral("a,b,c") << 1 << QStringLiteral("a");
        QTest::newRow("second") << QStringLiteral("a,b,c") << 2 << QStringLiteral("b");
        QTest::newRow("last") << QStringLiteral("a,b,c") << 3 << QStringLiteral("c");
        QTest::newRow("beyond") << QStringLiteral("a,b,c") << 4 << QString();
        QTest::newRow("zero") << QStringLiteral("a,b,c") << 0 << QString();
        QTest::newRow("negative") << QStringLiteral("a,b,c") << -1 << QString();
        QTest::newRow("empty last") << QStringLiteral("a,b,") << 3 << QString();
        QTest::newRow("empty first") << QStringLiteral(",a") << 1 << QString();
        QTest::newRow("after empty first") << QStringLiteral(",a") << 2 << QStringLiteral("a");
        QTest::newRow("empty middle") << QStringLiteral("a,,b") << 2 << QString();
        QTest::newRow("after empty middle") << QStringLiteral("a,,b") << 3 << QStringLiteral("b");
        QTest::newRow("empty text") << QString() << 1 << QString();
        QTest::newRow("empty text, far") << QString() << 7 << QString();
        QTest::newRow("whole text") << QStringLiteral("abc") << 1 << QStringLiteral("abc");
    }

    void getToken()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, token);
        const std::u16string_view found = GetToken(viewOf(text), u",", number);
        // QString() is expected for an empty token and for a missing one alike; the rows do not
        // tell them apart.
        QCOMPARE(QStringView(found.data(), qsizetype(found.size())), token);
    }
};

QTEST_APPLESS_MAIN(TestTokens)
#include "tst_tokens.moc"
