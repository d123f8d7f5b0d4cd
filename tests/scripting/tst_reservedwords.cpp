#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList Scripts = {QStringLiteral("MIDP 2.0 Form.pas"), QStringLiteral("MIDP 2.0 MIDlet.pas"),
                             QStringLiteral("MIDP 2.0 Manifest.pas")};

struct Constant {
    bool found = false;
    QString value;
    QString error;
};

// The value of the string constant `Name = 'a' + 'b' ...;` in the script:
// its literals joined.
Constant stringConstant(const QString &script, const QString &name)
{
    Constant constant;
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/Scripts/") + script);
    if (!file.open(QIODevice::ReadOnly)) {
        constant.error = file.errorString();
        return constant;
    }
    const QString source = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("^\\s*%1\\s*=\\s*").arg(name), QRegularExpression::MultilineOption)
            .match(source);
    if (!start.hasMatch()) {
        constant.error = QStringLiteral("no %1 constant").arg(name);
        return constant;
    }
    bool expectLiteral = true;
    for (qsizetype i = start.capturedEnd(); i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('\'') && expectLiteral) {
            // '' inside a literal is one quote.
            for (++i; i < source.size(); ++i) {
                if (source.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < source.size() && source.at(i + 1) == QLatin1Char('\''))
                        ++i;
                    else
                        break;
                }
                constant.value += source.at(i);
            }
            expectLiteral = false;
        } else if (c == QLatin1Char('+') && !expectLiteral) {
            expectLiteral = true;
        } else if (c == QLatin1Char(';') && !expectLiteral) {
            constant.found = true;
            return constant;
        } else if (!c.isSpace()) {
            constant.error = QStringLiteral("unexpected %1 in the constant").arg(c);
            return constant;
        }
    }
    constant.error = QStringLiteral("the constant does not end");
    return constant;
}

Constant reservedWords(const QString &script)
{
    return stringConstant(script, QStringLiteral("ReservedWords"));
}

QStringList sortedWords(const QString &list)
{
    QStringList words = list.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

} // namespace

// Each shipped generator keeps its own copy of the Java words a generated
// name must not be and of the letters accented ones become (a script cannot
// include another); the copies must agree, or one generator would name a
// class that another refers to differently.
class TestReservedWords : public QObject {
    Q_OBJECT

private slots:
    void listOfEachScript_data()
    {
        QTest::addColumn<QString>("script");
        for (const QString &script : Scripts)
            QTest::newRow(qPrintable(script)) << script;
    }

    // The scripts look a name up as ' ' + name + ' ', so the list starts and
    // ends with a blank and its words are separated by single blanks.
    void listOfEachScript()
    {
        QFETCH(QString, script);
        const Constant words = reservedWords(script);
        QVERIFY2(words.found, qPrintable(words.error));
        QVERIFY(words.value.startsWith(QLatin1Char(' ')) && words.value.endsWith(QLatin1Char(' ')));
        QVERIFY(!words.value.contains(QStringLiteral("  ")));
        QVERIFY(words.value.contains(QStringLiteral(" class ")));
    }

    void listsAgree_data()
    {
        QTest::addColumn<QString>("script");
        for (const QString &script : Scripts.mid(1))
            QTest::newRow(qPrintable(script)) << script;
    }

    void listsAgree()
    {
        QFETCH(QString, script);
        const QStringList expected = sortedWords(reservedWords(Scripts.first()).value);
        const QStringList words = sortedWords(reservedWords(script).value);
        QStringList missing, extra;
        for (const QString &word : expected) {
            if (!words.contains(word))
                missing << word;
        }
        for (const QString &word : words) {
            if (!expected.contains(word))
                extra << word;
        }
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QStringLiteral("missing: %1; not in %2: %3")
                                .arg(missing.join(QLatin1Char(' ')), Scripts.first(),
                                     extra.join(QLatin1Char(' ')))));
        QCOMPARE(words, expected);
    }

    // The same for the table of accented letters, which names the classes.
    void letterTablesAgree_data() { listsAgree_data(); }

    void letterTablesAgree()
    {
        QFETCH(QString, script);
        const QString name = QStringLiteral("LatinLetters");
        const Constant expected = stringConstant(Scripts.first(), name);
        const Constant letters = stringConstant(script, name);
        QVERIFY2(expected.found, qPrintable(expected.error));
        QVERIFY2(letters.found, qPrintable(letters.error));
        // One letter for each character from U+00C0 to U+017F.
        QCOMPARE(expected.value.size(), 0x180 - 0xC0);
        QCOMPARE(letters.value, expected.value);
    }
};

QTEST_GUILESS_MAIN(TestReservedWords)
#include "tst_reservedwords.moc"
