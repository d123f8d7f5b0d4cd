/*
 * Checks which forms of a project are reported because their generated classes would collide. The
 * rows give form names and the expected reports; the test passes the names to classClashes,
 * flattens each returned clash to "index: reason" and compares the whole list, so the order and
 * number of reports count as well as the wording.
 */
#include "formrules/ProjectRules.h"

#include <QtTest>

// Forms of one project whose generated classes would be one file.
class TestClassClashes : public QObject {
    Q_OBJECT

private slots:
    void clashes_data()
    {
        QTest::addColumn<QStringList>("formNames");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("different classes")
            << QStringList{QStringLiteral("Main"), QStringLiteral("Order")} << QStringList();
        QTest::newRow("the same name")
            << QStringList{QStringLiteral("Main"), QStringLiteral("Main")}
            << QStringList{QStringLiteral("1: gives the class Main, as form \"Main\" gives Main")};
        QTest::newRow("names that convert alike")
            << QStringList{QStringLiteral("Order form"), QStringLiteral("Order-form"),
                           QStringLiteral("Other")}
            << QStringList{
                   QStringLiteral("1: gives the class Order_form, as form \"Order form\" gives Order_form")};
        // Main gives MainMIDlet besides Main, so a form that is itself called MainMIDlet collides
        // with that second class.
        QTest::newRow("another form's MIDlet")
            << QStringList{QStringLiteral("Main"), QStringLiteral("MainMIDlet")}
            << QStringList{
                   QStringLiteral("1: gives the class MainMIDlet, as form \"Main\" gives MainMIDlet")};
        QTest::newRow("another letter case")
            << QStringList{QStringLiteral("main"), QStringLiteral("Main")}
            << QStringList{QStringLiteral("1: gives the class Main, as form \"main\" gives main")};
        QTest::newRow("empty names")
            << QStringList{QString(), QString()}
            << QStringList{
                   QStringLiteral("1: gives the class GeneratedForm, as form \"\" gives GeneratedForm")};
    }

    void clashes()
    {
        QFETCH(QStringList, formNames);
        QFETCH(QStringList, reported);
        std::vector<std::u16string> names;
        for (const QString &name : formNames)
            names.push_back(name.toStdU16String());
        // The views point into the strings held by names, so that vector must be complete before
        // they are made and must outlive the call.
        const std::vector<std::u16string_view> views(names.begin(), names.end());
        QStringList actual;
        for (const formrules::ClassClash &clash : formrules::classClashes(views)) {
            QCOMPARE(clash.problem.kind, formrules::Problem::Kind::ClassNameClash);
            // clash.form counts from 0 in the order the names were passed; in the rows with a
            // clash it is 1, the later form of the pair.
            QCOMPARE(clash.problem.value, names[size_t(clash.form)]);
            actual << QString::number(clash.form) + QStringLiteral(": ") +
                          QString::fromStdU16String(clash.problem.reason);
        }
        QCOMPARE(actual, reported);
    }
};

QTEST_GUILESS_MAIN(TestClassClashes)
#include "tst_classclashes.moc"
