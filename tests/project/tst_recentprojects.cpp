/*
 * Opens project paths through a list that keeps them in five settings slots, then checks the
 * stored values and the menu actions separately. A path goes in through storeQStart, which writes
 * File1 to File5 and "last", the number of the slot to be written next. readQStart then fills the
 * actions that the list was given when it was built. Each test function and data row starts with
 * its own settings and actions, made in init and taken down in cleanup.
 */
#include "project/RecentProjects.h"
#include "support/TemporarySettings.h"

#include <QAction>
#include <QtTest>

class TestRecentProjects : public QObject {
    Q_OBJECT

private:
    // Created first in init and released last in cleanup, so the list is built and destroyed while
    // these settings exist.
    std::unique_ptr<TemporarySettings> m_settings;
    // In slot order: the entry at index 0 shows File1. The list receives these same pointers, so
    // the tests see its changes directly.
    QList<QAction *> m_entries;
    std::unique_ptr<RecentProjects> m_recent;

    // QSettings cannot be copied; returning it by value works because C++17 builds it directly in
    // the caller.
    static QSettings key() { return QSettings(QStringLiteral("Varnholt"), QStringLiteral("Lumora")); }
    static QStringList stored()
    {
        QSettings settings = key();
        QStringList values;
        // The keys count from 1, and a slot never written reads as an empty string, which is why
        // the expected lists hold {} there.
        for (int slot = 1; slot <= 5; ++slot)
            values.append(settings.value(QStringLiteral("File%1").arg(slot)).toString());
        values.append(settings.value(QStringLiteral("last")).toString());
        return values;
    }
    // A hidden entry counts as an empty string, so the result can be compared with the slots that
    // stored() returns.
    QStringList shownEntries() const
    {
        QStringList shown;
        for (const QAction *entry : m_entries)
            shown.append(entry->isVisible() ? RecentProjects::pathOf(entry) : QString());
        return shown;
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        for (int i = 0; i < RecentProjects::SlotCount; ++i) {
            m_entries.append(new QAction(this));
            // A new QAction is visible by default; hidden first, an entry found visible later must
            // have been shown by the list.
            m_entries.last()->setVisible(false);
        }
        m_recent = std::make_unique<RecentProjects>(m_entries);
    }

    void cleanup()
    {
        qDeleteAll(m_entries);
        // qDeleteAll frees the actions but leaves their pointers in the list; without clear(), the
        // next init would append behind dangling ones.
        m_entries.clear();
        m_recent.reset();
        m_settings.reset();
    }

    void theRingOfFiveSlots_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("values"); // File1 .. File5, then last

        QTest::newRow("first on a new machine")
            << QStringList{QStringLiteral("/p1.qvp")}
            << QStringList{QStringLiteral("/p1.qvp"), {}, {}, {}, {}, QStringLiteral("2")};
        // After slot 5 the next slot is 1 again, so "last" wraps instead of becoming 6.
        QTest::newRow("five") << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/p2.qvp"),
                                             QStringLiteral("/p3.qvp"), QStringLiteral("/p4.qvp"),
                                             QStringLiteral("/p5.qvp")}
                              << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/p2.qvp"),
                                             QStringLiteral("/p3.qvp"), QStringLiteral("/p4.qvp"),
                                             QStringLiteral("/p5.qvp"), QStringLiteral("1")};
        // The sixth path lands in slot 1, where /p1.qvp was, and "last" moves on to 2; the other
        // four stay in place.
        QTest::newRow("six: the sixth overwrites the oldest")
            << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/p2.qvp"), QStringLiteral("/p3.qvp"),
                           QStringLiteral("/p4.qvp"), QStringLiteral("/p5.qvp"), QStringLiteral("/p6.qvp")}
            << QStringList{QStringLiteral("/p6.qvp"), QStringLiteral("/p2.qvp"), QStringLiteral("/p3.qvp"),
                           QStringLiteral("/p4.qvp"), QStringLiteral("/p5.qvp"), QStringLiteral("2")};
        // Three new paths set "last" to 4. Opening /p3.qvp and /p1.qvp again moves neither them
        // nor "last".
        QTest::newRow("a path in the list keeps its slot")
            << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/p2.qvp"), QStringLiteral("/p3.qvp"),
                           QStringLiteral("/p3.qvp"), QStringLiteral("/p1.qvp")}
            << QStringList{
                   QStringLiteral("/p1.qvp"), QStringLiteral("/p2.qvp"), QStringLiteral("/p3.qvp"), {}, {},
                   QStringLiteral("4")};
        QTest::newRow("another letter case is another path")
            << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/P1.qvp")}
            << QStringList{QStringLiteral("/p1.qvp"), QStringLiteral("/P1.qvp"), {}, {}, {},
                           QStringLiteral("3")};
    }

    void theRingOfFiveSlots()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, values);
        for (const QString &path : opened)
            m_recent->storeQStart(path);
        QCOMPARE(stored(), values);
        m_recent->readQStart();
        // mid(0, 5) drops "last", which has no entry of its own.
        QCOMPARE(shownEntries(), values.mid(0, 5));
    }

    void aLastThatIsNoSlotStartsAtTheFirst_data()
    {
        QTest::addColumn<QString>("last");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("six") << QStringLiteral("6");
        QTest::newRow("text") << QStringLiteral("x");
    }

    void aLastThatIsNoSlotStartsAtTheFirst()
    {
        QFETCH(QString, last);
        // Written through a separate QSettings object, after init has already built the list.
        key().setValue(QStringLiteral("last"), last);
        m_recent->storeQStart(QStringLiteral("/p.qvp"));
        QCOMPARE(stored(), (QStringList{QStringLiteral("/p.qvp"), {}, {}, {}, {}, QStringLiteral("2")}));
    }

    void captions_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("caption");
        const QString letters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QTest::newRow("49") << 49 << letters.left(49);
        QTest::newRow("50") << 50 << letters.left(50);
        // Up to 50 characters a path stays whole. With 51, the first 24 and the last 24 (from
        // index 27) remain around the dots, so three characters give way to three dots.
        QTest::newRow("51") << 51 << letters.left(24) + QStringLiteral("...") + letters.mid(27, 24);
        QTest::newRow("62") << 62 << letters.left(24) + QStringLiteral("...") + letters.mid(38, 24);
    }

    void captions()
    {
        QFETCH(int, length);
        QFETCH(QString, caption);
        const QString path =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(length);
        QCOMPARE(RecentProjects::shortCaption(path), caption);

        m_recent->storeQStart(path);
        m_recent->readQStart();
        // The ampersand before the slot number makes 1 the access key; the shortened text is for
        // display only, and the tool tip and pathOf keep the full path.
        QCOMPARE(m_entries.first()->text(), QStringLiteral("&1 ") + caption);
        QCOMPARE(m_entries.first()->toolTip(), path);
        QCOMPARE(RecentProjects::pathOf(m_entries.first()), path);
    }

    void anAmpersandIsShownNotTakenForAnAccessKey()
    {
        m_recent->storeQStart(QStringLiteral("/R&D/p.qvp"));
        m_recent->readQStart();
        // In an action's text a doubled ampersand shows as one; a single one would make D the
        // access key.
        QCOMPARE(m_entries.first()->text(), QStringLiteral("&1 /R&&D/p.qvp"));
        QCOMPARE(RecentProjects::pathOf(m_entries.first()), QStringLiteral("/R&D/p.qvp"));
    }

    void theProgramsTitleDoesNotMoveTheList()
    {
        // The name is put back before the checks, because a failing QVERIFY returns at once and
        // would leave the changed name to later tests.
        const QString application = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Telvanic"));
        m_recent->storeQStart(QStringLiteral("/p.qvp"));
        QCoreApplication::setApplicationName(application);
        QVERIFY(QFileInfo::exists(m_settings->recentProjectsFile()));
        QCOMPARE(stored().first(), QStringLiteral("/p.qvp"));
    }
};

QTEST_MAIN(TestRecentProjects)
#include "tst_recentprojects.moc"
