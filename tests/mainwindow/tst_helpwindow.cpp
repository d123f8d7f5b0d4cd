/*
 * Runs HelpWindow on a small set of pages written afresh for each test, and on the shipped help
 * pages for the questions users ask. search() types into the window's own field, presses Return
 * and returns the titles in the result list, so the tests compare plain lists of titles. Widgets
 * and actions are found by object name, and the page on show is recognised by its document title,
 * which is why the pages written here have different titles. Other tests cover history, places
 * within a page, missing pages and the closing keys.
 */
#include "mainwindow/HelpWindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The help window's search: typing words and Enter lists the pages holding all
// of them, opens the best one and opens any other one chosen.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void searchListsThePagesHoldingEveryWord_data();
    void searchListsThePagesHoldingEveryWord();
    void wordsInTheTitleRankFirst();
    void choosingAResultOpensItsPage();
    void anEmptyFieldHidesTheResults();
    void theShippedHelpAnswersTheQuestionsUsersAsk_data();
    void theShippedHelpAnswersTheQuestionsUsersAsk();
    void backForwardAndHomeGoAsInABrowser_data();
    void backForwardAndHomeGoAsInABrowser();
    void aPageOpensAtItsPlace();
    void aMissingPageIsNotShown();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();

private:
    void writePage(const QString &file, const QByteArray &title, const QByteArray &body);
    QStringList search(HelpWindow &window, const QString &words);

    // Replaced by init() for each test and data row; the old folder is deleted with its object.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The title is what both the result list and the browser report, so the tests name pages by it.
// The file is closed, and so flushed, when page goes out of scope.
void TestHelpWindow::writePage(const QString &file, const QByteArray &title, const QByteArray &body)
{
    QFile page(m_folder->filePath(file));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body +
               "</body></html>");
}

// When nothing matches, the list holds one row with a message, so the message comes back as if it
// were a title. A blank search gives an empty list.
QStringList TestHelpWindow::search(HelpWindow &window, const QString &words)
{
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("helpSearchField"));
    field->setText(words);
    QTest::keyClick(field, Qt::Key_Return);
    QStringList titles;
    auto *results = window.findChild<QListWidget *>(QStringLiteral("helpSearchResults"));
    for (int row = 0; row < results->count(); ++row)
        titles << results->item(row)->text();
    return titles;
}

void TestHelpWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    writePage(QStringLiteral("index.html"), "Contents", "<h1>Contents</h1><p>Start here.</p>");
    // Holds script several times in its text and also in its title, which the two ranking checks
    // need.
    writePage(QStringLiteral("scripts.html"), "Scripts",
              "<p>A generator script calls <code>GetControl</code>; every script writes lines. "
              "Scripts, scripts, scripts.</p>");
    writePage(QStringLiteral("forms.html"), "Forms", "<p>A form file holds items. Ça va, café?</p>");
    writePage(QStringLiteral("mixed.html"), "Mixed", "<p>A form and a script &amp; more.</p>");
    // Holds both script and form but is no HTML page: if the search read it, the expected lists
    // would not match.
    QFile notAPage(m_folder->filePath(QStringLiteral("notes.txt")));
    QVERIFY(notAPage.open(QIODevice::WriteOnly));
    notAPage.write("script form");
}

void TestHelpWindow::searchListsThePagesHoldingEveryWord_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("titles");
    const QString none = QStringLiteral("No page holds all of these words.");
    QTest::newRow("one word, most mentions first")
        << QStringLiteral("script") << QStringList{QStringLiteral("Scripts"), QStringLiteral("Mixed")};
    QTest::newRow("case does not matter")
        << QStringLiteral("GETCONTROL") << QStringList{QStringLiteral("Scripts")};
    // form is on Forms and Mixed, script on Scripts and Mixed, so only Mixed has both; the extra
    // spaces must not count as words.
    QTest::newRow("every word must stand on the page")
        << QStringLiteral("  form   script ") << QStringList{QStringLiteral("Mixed")};
    QTest::newRow("the title counts")
        << QStringLiteral("contents") << QStringList{QStringLiteral("Contents")};
    // café is only on Forms and the ampersand only on Mixed, where it is written as an entity, so
    // no page has both.
    QTest::newRow("entities and accents") << QStringLiteral("café &") << QStringList{none};
    // Upper and lower case have to match outside ASCII too: ÇA VA finds Ça va.
    QTest::newRow("accented word") << QStringLiteral("ÇA VA") << QStringList{QStringLiteral("Forms")};
    // The only code in these pages is the tag around GetControl.
    QTest::newRow("markup is not text") << QStringLiteral("code") << QStringList{none};
    QTest::newRow("no page") << QStringLiteral("zebra") << QStringList{none};
}

void TestHelpWindow::searchListsThePagesHoldingEveryWord()
{
    QFETCH(QString, words);
    QFETCH(QStringList, titles);
    HelpWindow window(nullptr, m_folder->path());
    // Opens Contents first, so that a search without a hit has a page to stay on.
    QVERIFY(window.showTableOfContents());
    QCOMPARE(search(window, words), titles);
    auto *results = window.findChild<QListWidget *>(QStringLiteral("helpSearchResults"));
    QVERIFY(results->isVisibleTo(&window));
    // The best page opens at once; without one the page shown stays.
    auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    // The message row has no item flags, so it can be neither selected nor activated; that tells
    // it from a real result.
    const bool found = results->item(0)->flags() != Qt::NoItemFlags;
    // For zebra the browser still shows Contents, which differs from the message, and found is
    // false, so both sides agree. For script the title is Scripts and both are true.
    QCOMPARE(browser->documentTitle() == titles.first(), found);
    if (!found)
        QCOMPARE(browser->documentTitle(), QStringLiteral("Contents"));
}

void TestHelpWindow::wordsInTheTitleRankFirst()
{
    // Twenty mentions in the text against a hit in the title: Scripts still comes first, while
    // Long beats Mixed, which has one mention.
    writePage(QStringLiteral("long.html"), "Long",
              QByteArray("<p>") + QByteArray("script ").repeated(20) + "</p>");
    HelpWindow window(nullptr, m_folder->path());
    QVERIFY(window.showTableOfContents());
    QCOMPARE(search(window, QStringLiteral("script")),
             (QStringList{QStringLiteral("Scripts"), QStringLiteral("Long"), QStringLiteral("Mixed")}));
}

void TestHelpWindow::choosingAResultOpensItsPage()
{
    HelpWindow window(nullptr, m_folder->path());
    QVERIFY(window.showTableOfContents());
    // Contents is found by the a in Start, so words match inside longer ones too; notes.txt is not
    // among the four.
    QCOMPARE(search(window, QStringLiteral("a")).size(), 4);
    auto *results = window.findChild<QListWidget *>(QStringLiteral("helpSearchResults"));
    auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    // Goes from the last row up, because the first result is already open after the search and
    // activating it first would prove nothing.
    for (int row = results->count() - 1; row >= 0; --row) {
        emit results->itemActivated(results->item(row));
        QCOMPARE(browser->documentTitle(), results->item(row)->text());
    }
    // The first place of the word is marked.
    QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("a"));
}

void TestHelpWindow::anEmptyFieldHidesTheResults()
{
    HelpWindow window(nullptr, m_folder->path());
    QVERIFY(window.showTableOfContents());
    search(window, QStringLiteral("form"));
    auto *results = window.findChild<QListWidget *>(QStringLiteral("helpSearchResults"));
    QVERIFY(results->isVisibleTo(&window));
    // Spaces alone count as an empty field.
    QVERIFY(search(window, QStringLiteral("   ")).isEmpty());
    QVERIFY(!results->isVisibleTo(&window));
}

void TestHelpWindow::theShippedHelpAnswersTheQuestionsUsersAsk_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("page");
    QTest::newRow("writing a generator")
        << QStringLiteral("install own generator") << QStringLiteral("Writing your own generator");
    QTest::newRow("a routine of the API")
        << QStringLiteral("GetCommandsCount") << QStringLiteral("The script API");
    QTest::newRow("the project file")
        << QStringLiteral("QuorvexProject") << QStringLiteral("Projects and files");
    QTest::newRow("the command line")
        << QStringLiteral("lumora-cli render") << QStringLiteral("The command line");
    QTest::newRow("an item type") << QStringLiteral("Gauge Interactive") << QStringLiteral("The designer");
    QTest::newRow("a statement") << QStringLiteral("repeat until")
                                 << QStringLiteral("The scripting language");
}

void TestHelpWindow::theShippedHelpAnswersTheQuestionsUsersAsk()
{
    QFETCH(QString, words);
    QFETCH(QString, page);
    HelpWindow window(nullptr, QStringLiteral(LUMORA_HELP_DIR));
    QVERIFY(window.showTableOfContents());
    // The page has to be listed, but need not come first.
    QVERIFY2(search(window, words).contains(page), qPrintable(search(window, words).join(QLatin1Char('|'))));
}

void TestHelpWindow::backForwardAndHomeGoAsInABrowser_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("toolbar buttons") << false;
    QTest::newRow("keys") << true;
}

void TestHelpWindow::backForwardAndHomeGoAsInABrowser()
{
    QFETCH(bool, byKeyboard);
    HelpWindow window(nullptr, m_folder->path());
    auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    auto *back = window.findChild<QAction *>(QStringLiteral("helpBack"));
    auto *forward = window.findChild<QAction *>(QStringLiteral("helpForward"));
    auto *home = window.findChild<QAction *>(QStringLiteral("helpHome"));
    QVERIFY(back && forward && home);
    // Takes the keys from the action itself, so the test holds for whatever shortcut the platform
    // gives it.
    const auto go = [&](QAction *action) {
        if (!byKeyboard) {
            action->trigger();
            return;
        }
        const QKeySequence key = action->shortcut();
        QVERIFY(!key.isEmpty());
        QTest::keySequence(&window, key);
    };

    // Opened at a window's page, not at the contents.
    QVERIFY(window.showPage(QStringLiteral("scripts.html")));
    // Shortcuts reach only an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!back->isEnabled() && !forward->isEnabled());
    // Home is a step in the history like any other. The history becomes Scripts, Contents, Forms,
    // and the steps below walk it back to Scripts and forward to Forms, where the button for going
    // further is disabled.
    go(home);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Contents"));
    QVERIFY(window.showPage(QStringLiteral("forms.html")));
    QVERIFY(back->isEnabled());
    go(back);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Contents"));
    go(back);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Scripts"));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    go(forward);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Contents"));
    go(forward);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Forms"));
    QVERIFY(!forward->isEnabled());
}

void TestHelpWindow::aPageOpensAtItsPlace()
{
    // Three hundred lines do not fit in a window 300 pixels high, so the heading can be in view
    // only after scrolling.
    writePage(QStringLiteral("long.html"), "Long",
              QByteArray("<p>top</p>") + QByteArray("<p>line</p>").repeated(300) +
                  "<h2 id=\"end\">End</h2><p>last</p>");
    HelpWindow window(nullptr, m_folder->path());
    window.resize(400, 300);
    QVERIFY(window.showPage(QStringLiteral("long.html#end")));
    auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("end"));
    // Lets pending layout and scrolling finish before the scroll bar is read.
    QCoreApplication::processEvents();
    QVERIFY(browser->verticalScrollBar()->value() > 0);
}

void TestHelpWindow::aMissingPageIsNotShown()
{
    HelpWindow window(nullptr, m_folder->path());
    QVERIFY(!window.showPage(QStringLiteral("nowhere.html#end")));
    QVERIFY(!window.isVisible());
    // The place after # is not part of the file name: nowhere.html#end becomes nowhere.html.
    QCOMPARE(window.pagePath(QStringLiteral("nowhere.html#end")),
             m_folder->filePath(QStringLiteral("nowhere.html")));
}

void TestHelpWindow::keysCloseTheWindow_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestHelpWindow::keysCloseTheWindow()
{
    QFETCH(QKeySequence, keys);
    HelpWindow window(nullptr, m_folder->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, keys);
    // Polled, since the window may close only with a later event.
    QTRY_VERIFY(!window.isVisible());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
