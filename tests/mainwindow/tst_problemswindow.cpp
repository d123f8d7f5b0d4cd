/*
 * Drives the Problems list of a real main window through simulated edits and clicks. A form is
 * loaded for each test, and its text field, picture and date field give one row apiece. The list
 * is refreshed when a timer in the window fires, so the tests fire that timer themselves instead
 * of waiting, and must do so after a change before they read the new rows. They then compare the
 * rows as text, or click one and check what the designer, the chooser, the property grid and the
 * tabs show.
 */
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/ProblemsWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString FormLine = QStringLiteral("RIZEZirorezObject#Type:Form#Name:Main#Label:Main#FormTickerText:#");
const QString ExitLine = QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Exit#Priority:1#CType:EXIT#");
// MaxSize:0 is the refused value here; the expected row says that 100 is written in its place.
const QString AgeLine = QStringLiteral("RIZEZirorezObject#Type:TextField#Name:Age#Label:Age#Text:12#"
                                       "Constraints:NUMERIC#MaxSize:0#ItemStateListener:false#");
// The capitals matter: init gives the project a picture called logo.png, so this name differs from
// it in case alone.
const QString LogoLine = QStringLiteral(
    "RIZEZirorezObject#Type:ImageItem#Name:Logo#Label:#Image:LOGO.PNG#Layout:LAYOUT_CENTER#AlternText:#");
const QString MeetingLine = QStringLiteral("RIZEZirorezObject#Type:DateField#Name:Meeting#Label:#"
                                           "TimeZone:Europe/Berlin#Mode:DATE#ItemStateListener:false#");

} // namespace

// The Problems window of the main window, driven as a user drives it: it
// lists the open form's problems, follows the edits once they pause, and a
// click on a problem selects its item and property.
class TestProblemsWindow : public QObject {
    Q_OBJECT

    TemporarySettings m_settings; // the windows remember the form last open
    std::unique_ptr<OpenFormWindow> m_form;

    ProblemsWindow &problems() const { return *m_form->window->problemsWindow(); }
    QTreeWidget &list() const { return *problems().list(); }

    // The pause after the edits ends: the timer the window waits on fires.
    void editsPause() const
    {
        // The timer is found by its object name. If that name changes in the window, findChild
        // gives null and the next line crashes instead of failing neatly.
        QTimer *timer = problems().findChild<QTimer *>(QStringLiteral("problemsRefreshTimer"));
        QVERIFY(timer->isActive());
        // Stopping the timer first keeps the real timeout from arriving later and refreshing the
        // list a second time.
        timer->stop();
        // QTimer::timeout takes a private tag type that code outside the class cannot name; the
        // empty braces build it, which lets the test emit the signal.
        emit timer->timeout({});
    }

    // Joins the two columns of a row as "Age, MaxSize | message", so that a single comparison
    // covers the place, the wording and the order of the problems.
    QStringList listed() const
    {
        QStringList rows;
        for (int i = 0; i < list().topLevelItemCount(); ++i)
            rows << list().topLevelItem(i)->text(0) + QStringLiteral(" | ") + list().topLevelItem(i)->text(1);
        return rows;
    }

    void clickRow(int row) const
    {
        QTreeWidgetItem *item = list().topLevelItem(row);
        // visualItemRect is relative to the viewport, so a row scrolled out of sight would give a
        // point the click cannot hit.
        list().scrollToItem(item);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(item).center());
    }

private slots:
    void init()
    {
        m_form = std::make_unique<OpenFormWindow>();
        m_form->setImages({QStringLiteral("logo.png")});
        m_form->load({FormLine, AgeLine, LogoLine, MeetingLine, ExitLine});
        // Loading leaves a check pending. Ending it here lets a test start with a filled list and
        // no refresh under way.
        editsPause();
    }
    void cleanup() { m_form.reset(); }

    void isATickedWindowOfTheWindowsMenu()
    {
        QVERIFY(problems().isVisible());
        QAction *entry = m_form->window->findChild<QAction *>(QStringLiteral("actWindowsProblems"));
        QVERIFY(entry->isChecked());
        entry->trigger();
        QVERIFY(!problems().isVisible());
        entry->trigger();
        QVERIFY(problems().isVisible());
    }

    void listsTheProblemsOfTheOpenForm()
    {
        // Rows follow the order of the items in the form. ExitLine adds no row, and it also keeps
        // away the one about a missing EXIT command.
        QCOMPARE(listed(),
                 (QStringList{
                     QStringLiteral("Age, MaxSize | \"0\": not positive; 100 written instead"),
                     QStringLiteral("Logo, Image | \"LOGO.PNG\": res/ holds LOGO.PNG only as logo.png, and "
                                    "a phone finds pictures by their exact name"),
                     QStringLiteral("Meeting, TimeZone | \"Europe/Berlin\": CLDC 1.1 promises only GMT; a "
                                    "phone without this zone uses GMT")}));
    }

    // Typing a value checks the form again only once the edits pause.
    void followsTheEditsOnceTheyPause()
    {
        m_form->choose(QStringLiteral("Age"));
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("MaxSize"));
        QVERIFY(editor);
        editor->setText(QStringLiteral("20"));
        MainWindowDriver::pressReturn(editor);
        QCOMPARE(m_form->designer().items().at(0).maxSize, QStringLiteral("20"));
        QVERIFY(problems().isRefreshPending());
        // The model already holds 20, yet the row for Age is still listed because the timer has
        // not fired.
        QCOMPARE(list().topLevelItemCount(), 3);

        editsPause();
        QCOMPARE(list().topLevelItemCount(), 2);
        QVERIFY(listed().first().startsWith(QStringLiteral("Logo, Image")));
    }

    void aClickSelectsTheItemAndItsPropertyRow_data()
    {
        // The row numbers rely on the order that listsTheProblemsOfTheOpenForm checks: Age, Logo,
        // Meeting.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("property");
        QTest::newRow("refused value") << 0 << QStringLiteral("Age") << QStringLiteral("MaxSize");
        QTest::newRow("picture") << 1 << QStringLiteral("Logo") << QStringLiteral("Image");
        QTest::newRow("time zone") << 2 << QStringLiteral("Meeting") << QStringLiteral("TimeZone");
    }

    void aClickSelectsTheItemAndItsPropertyRow()
    {
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, property);
        // Starting with the form selected and the second tab in front means that the click itself
        // has to bring about both the selection and the tab change.
        m_form->pressBelowItems();
        m_form->properties().tabs()->setCurrentIndex(1);
        clickRow(row);
        QCOMPARE(m_form->chooser().currentText(), item);
        QCOMPARE(m_form->designer().selectedName(), item);
        QCOMPARE(m_form->properties().tabs()->currentIndex(), 0);
        QVERIFY(m_form->grid().currentItem());
        QCOMPARE(m_form->grid().currentItem()->text(0), property);
    }

    // Names of the form's lines that opening it replaced are listed until the
    // form is saved with the names the items have now, or the item is renamed.
    void listsNamesOpeningReplaced()
    {
        // "bird count" fails for its space and the second Score for being a duplicate; the first
        // Score keeps its name and gets no row.
        m_form->load(
            {FormLine, QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:bird count#Label:#Text:#"),
             QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:Score#Label:#Text:#"),
             QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:Score#Label:#Text:#"), ExitLine});
        editsPause();
        QCOMPARE(
            listed(),
            (QStringList{QStringLiteral("StringItem1, Name | \"bird count\": not a Java identifier, so "
                                        "opening the form names the item StringItem1"),
                         QStringLiteral("StringItem2, Name | \"Score\": an earlier item has this name, so "
                                        "opening the form names the item StringItem2")}));
        clickRow(1);
        QCOMPARE(m_form->designer().selectedName(), QStringLiteral("StringItem2"));
        QCOMPARE(m_form->grid().currentItem()->text(0), QStringLiteral("Name"));

        // Renaming StringItem2 to Best settles its row, so two rows become one. The row of
        // StringItem1 stays until the save below.
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Name"), QStringLiteral("StringItem2"),
                                                       QStringLiteral("Best"));
        editsPause();
        QCOMPARE(list().topLevelItemCount(), 1);
        QString error;
        QVERIFY2(m_form->document().save(error), qPrintable(error));
        editsPause();
        QCOMPARE(list().topLevelItemCount(), 0);
    }

    // A form without an EXIT command: its problem leads to the form's commands.
    void aCommandProblemLeadsToTheCommands()
    {
        // "Save!" and "Save?" both come down to cmdSave, so the second command is the one
        // reported.
        m_form->load({FormLine,
                      QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Save!#Priority:1#CType:OK#"),
                      QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Save?#Priority:1#CType:OK#")});
        editsPause();
        QCOMPARE(listed(),
                 (QStringList{QStringLiteral("command 2 \"Save?\", Caption | \"Save?\": gives the Java "
                                             "name cmdSave, as command 1 \"Save!\" does; cmdSave_2 "
                                             "written instead"),
                              QStringLiteral("Main | no EXIT command: the user cannot leave the MIDlet")}));
        clickRow(0);
        QVERIFY(m_form->designer().isFormSelected());
        QCOMPARE(m_form->properties().tabs()->currentIndex(), 1);
        const QTreeWidget *commands = m_form->properties().commandsPage()->commandsList();
        // Index 1 is the second command, the one named in the row clicked.
        QCOMPARE(commands->indexOfTopLevelItem(commands->currentItem()), 1);

        // Going back to the first tab makes the second click prove that it switches tabs too.
        m_form->properties().tabs()->setCurrentIndex(0);
        clickRow(1);
        QCOMPARE(m_form->properties().tabs()->currentIndex(), 1);
    }

    // Without a project nothing is checked.
    void closingTheProjectEmptiesTheList()
    {
        m_form->window->setStatus(MainWindow::NoProject);
        // editsPause also checks that the timer runs, so losing the project has to schedule a
        // refresh like an edit does.
        editsPause();
        QCOMPARE(list().topLevelItemCount(), 0);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// class to link.
QTEST_MAIN(TestProblemsWindow)
#include "tst_problemswindow.moc"
