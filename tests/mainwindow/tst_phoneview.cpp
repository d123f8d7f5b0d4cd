/*
 * Drives the phone view of a real main window with synthetic mouse, wheel and key events, and
 * checks the results in the document, the designer and the renderer. A test opens its own window,
 * usually loads records into it and switches to the phone view before it measures anything. Press
 * positions are not fixed pixels: helpers read them from the renderer's current layout and scroll,
 * so they have to be asked for again after the order or the scroll changes. The last test opens
 * two windows in turn to show that view settings come back with the project.
 */
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"

#include "designer/PhoneCanvas.h"
#include "mainwindow/DesignerViews.h"
#include "widgets/GradientHeader.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The order of the records matters. The three items come first and have the indexes 0, 1 and 2
// that the tests pass to middleOf; the form's own record is fourth, followed by the commands.
const QStringList Form{
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:First#Label:First#Text:one#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:TextField#Name:Second#Label:Second#Text:two#Constraints:ANY#MaxSize:"
        "10#ItemStateListener:false#"),
    QStringLiteral("RIZEZirorezObject#Type:Gauge#Name:Third#Label:Third#InitValue:1#MaxValue:5#Interactive:"
                   "True#ItemStateListener:false#"),
    QStringLiteral("RIZEZirorezObject#Type:Form#Name:Form1#Label:Title#FormTickerText:#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Back#Priority:1#CType:Back#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Save#Priority:1#CType:OK#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Help#Priority:2#CType:Help#"),
};

// A labelled text followed by an unlabelled one, which shares the row of the first one's text.
const QStringList SharedRow{
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:Labelled#Label:Label#Text:one#"),
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:Beside#Label:#Text:two#"),
    QStringLiteral("RIZEZirorezObject#Type:Form#Name:Form1#Label:Title#FormTickerText:#"),
};

// Back on the right soft key and 19 commands in the menu, in the order of their numbers.
QStringList manyCommands()
{
    // The first four records are the three items and the form, so the commands of Form are left
    // out and only those added below count.
    QStringList form = Form.mid(0, 4);
    form << QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Back#Priority:1#CType:Back#");
    // One arg() call fills both %1 markers, so the seventh command is "Command 7" with priority 7.
    // Its entry in the menu has index 6, because the highlight counts from 0.
    for (int i = 1; i <= 19; ++i)
        form << QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Command %1#Priority:%1#CType:Screen#")
                    .arg(i);
    return form;
}

} // namespace

// Lets the part travel through a QVariant, which addColumn and QFETCH need. The macro has to stand
// at global scope, before the first use of the type in a test table.
Q_DECLARE_METATYPE(PhonePart)

// The phone view in the main window: switched from the View menu and the
// header, pressed and dragged as the design view, its menu opened, its device
// remembered for the project.
class TestPhoneView : public QObject {
    Q_OBJECT

private:
    QAction *action(OpenFormWindow &open, const char *name) const
    {
        // The name must be the object name of an existing action: findChild returns null for any
        // other, and the callers use the result directly.
        return open.window->findChild<QAction *>(QString::fromLatin1(name));
    }
    PhoneCanvas *phone(OpenFormWindow &open) const { return open.window->views().phoneCanvas(); }
    // The middle of an item on the phone's screen.
    QPoint middleOf(OpenFormWindow &open, int index) const
    {
        const PhoneRenderer &renderer = phone(open)->renderer();
        for (const PhoneItem &item : renderer.layout().items) {
            // Item rectangles are relative to the form, so the form's origin at the current scroll
            // is added to get a position in the widget, where mouse events are sent.
            if (item.index == index)
                return item.rect.center() + renderer.geometry().formOrigin(phone(open)->scroll());
        }
        // Ends the whole test program, not just the running test, so no return value is needed
        // after it.
        qFatal("no item %d on the phone", index);
    }
    // The middle of an item's piece of that part.
    QPoint middleOf(OpenFormWindow &open, int index, PhonePart part) const
    {
        const PhoneRenderer &renderer = phone(open)->renderer();
        for (const PhoneItem &item : renderer.layout().items) {
            for (const PhonePiece &piece : item.pieces) {
                // The first matching piece wins if an item has several of the same part.
                if (item.index == index && piece.part == part)
                    return piece.rect.center() + renderer.geometry().formOrigin(phone(open)->scroll());
            }
        }
        qFatal("no such piece of item %d on the phone", index);
    }
    void drag(OpenFormWindow &open, int from, int onto) const
    {
        // The target is measured after the press, so a scroll caused by the press would already be
        // counted in it. The move in between is needed, since a release alone sets no place to
        // drop.
        QTest::mousePress(phone(open), Qt::LeftButton, {}, middleOf(open, from));
        QTest::mouseMove(phone(open), middleOf(open, onto));
        QTest::mouseRelease(phone(open), Qt::LeftButton, {}, middleOf(open, onto));
    }
    void openMenu(OpenFormWindow &open) const
    {
        const QRect bar = phone(open)->renderer().geometry().softKeys;
        // Ten pixels in from the left end of the bar falls on the left soft key, well away from
        // the right one, which holds a command of its own.
        click(phone(open), QPoint(bar.left() + 10, bar.center().y()));
    }
    void turnWheel(QWidget *widget, int notches) const
    {
        const QPointF at = widget->rect().center();
        // Qt counts 120 units for one notch of a wheel. Positive notches turn it away from the
        // user, which moves the highlight up; negative ones move it down.
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so the caller can check the new state at
        // once.
        QApplication::sendEvent(widget, &wheel);
    }
    void click(QWidget *widget, const QPoint &at) const
    {
        // No move is sent between press and release, which is what separates this from drag().
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // Created with the test object, so it exists before the first window opens and outlives every
    // window of the tests.
    TemporarySettings m_settings;

private slots:
    void viewsAreSwitchedFromTheMenuAndTheHeader()
    {
        OpenFormWindow open;
        auto *pages = open.window->findChild<QStackedWidget *>(QStringLiteral("designerViews"));
        // Despite its name, "phoneFrame" is the page shown at the start, before the phone view is
        // chosen. The phone view's page is "phoneViewArea".
        QCOMPARE(pages->currentWidget(), open.window->findChild<QWidget *>(QStringLiteral("phoneFrame")));
        auto *device = open.window->findChild<QToolButton *>(QStringLiteral("deviceButton"));
        // The device and the whole form option apply to the phone view only, so both are disabled
        // until it is shown.
        QVERIFY(!device->isEnabled() && !action(open, "actWholeForm")->isEnabled());

        action(open, "actPhoneView")->trigger();
        QCOMPARE(pages->currentWidget(),
                 open.window->findChild<QScrollArea *>(QStringLiteral("phoneViewArea")));
        QVERIFY(phone(open)->isVisible());
        QVERIFY(device->isEnabled() && action(open, "actWholeForm")->isEnabled());
        QCOMPARE(device->text(), QStringLiteral("240x320"));

        // The header's buttons hold the menu's entries.
        QToolButton *design = nullptr;
        // The button is found by the action it holds, not by a name. This also proves that header
        // and menu share one action; if no button has it, the pointer stays null and the check
        // after the loop ends the test.
        for (QToolButton *button : open.window->header()->findChildren<QToolButton *>()) {
            if (button->defaultAction() == action(open, "actDesignView"))
                design = button;
        }
        QVERIFY(design);
        click(design, design->rect().center());
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(action(open, "actDesignView")->isChecked());
    }

    void deviceSetsTheScreen_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("screen");
        // The device text is also the end of an action's name, "actDevice128x160" here, so a new
        // row needs a device that the menu offers. The size is width by height.
        QTest::newRow("small") << QStringLiteral("128x160") << QSize(128, 160);
        QTest::newRow("landscape") << QStringLiteral("320x240") << QSize(320, 240);
        QTest::newRow("large") << QStringLiteral("360x640") << QSize(360, 640);
    }

    void deviceSetsTheScreen()
    {
        QFETCH(QString, device);
        QFETCH(QSize, screen);
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        open.window->findChild<QAction *>(QStringLiteral("actDevice") + device)->trigger();
        QCOMPARE(phone(open)->renderer().geometry().screen.size(), screen);
        // The widget is as large as the whole phone, not just its screen.
        QCOMPARE(phone(open)->size(), phone(open)->renderer().geometry().phone.size());
    }

    void pressSelectsAndDragMovesAsInTheDesignView()
    {
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        click(phone(open), middleOf(open, 1));
        QCOMPARE(open.designer().selectedName(), QStringLiteral("Second"));
        // The selection has to reach the property list too, not only the designer.
        QCOMPARE(open.selectedProperty(QStringLiteral("Name")), QStringLiteral("Second"));

        // The gauge dragged onto the first item goes before it.
        QTest::mousePress(phone(open), Qt::LeftButton, {}, middleOf(open, 2));
        // The press alone starts the drag, before any move.
        QVERIFY(phone(open)->isDragging());
        QTest::mouseMove(phone(open), middleOf(open, 0));
        QTest::mouseRelease(phone(open), Qt::LeftButton, {}, middleOf(open, 0));
        QCOMPARE(open.designer().itemNames(),
                 (QStringList{QStringLiteral("Third"), QStringLiteral("First"), QStringLiteral("Second")}));

        // A press beside the items selects the form.
        click(phone(open), phone(open)->renderer().geometry().title.center());
        QVERIFY(open.designer().isFormSelected());
    }

    // Only the moves of a drag say where it drops: after a drag, a click and
    // an insertion from the palette move nothing.
    void aClickAfterADragMovesNothing()
    {
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        // Moves Third before First, so the indexes change: 0 is now Third, 1 First and 2 Second.
        // That is why the click on index 2 below selects Second.
        drag(open, 2, 0);
        const QStringList dragged{QStringLiteral("Third"), QStringLiteral("First"), QStringLiteral("Second")};
        QCOMPARE(open.designer().itemNames(), dragged);

        click(phone(open), middleOf(open, 2));
        QCOMPARE(open.designer().selectedName(), QStringLiteral("Second"));
        QCOMPARE(open.designer().itemNames(), dragged);

        open.pick(ControlsPalette::Gauge);
        // With a control picked, the click inserts instead of selecting. The new gauge goes to the
        // end although the click is on an item in the form, and it becomes the selected item.
        click(phone(open), middleOf(open, 2));
        const QStringList names = open.designer().itemNames();
        QCOMPARE(names.mid(0, 3), dragged);
        QCOMPARE(names.size(), 4);
        QCOMPARE(names.last(), open.designer().selectedName());
    }

    void eachItemAnswersForWhatItDraws_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<PhonePart>("part");
        QTest::addColumn<QString>("selected");
        // The columns are the item's index, the part of it to press and the name that must be
        // selected. The last two rows press the same screen row at different places.
        QTest::newRow("a label") << 0 << PhonePart::Label << QStringLiteral("Labelled");
        QTest::newRow("the text under it") << 0 << PhonePart::Text << QStringLiteral("Labelled");
        QTest::newRow("the text beside that") << 1 << PhonePart::Text << QStringLiteral("Beside");
    }

    void eachItemAnswersForWhatItDraws()
    {
        QFETCH(int, item);
        QFETCH(PhonePart, part);
        QFETCH(QString, selected);
        OpenFormWindow open;
        open.load(SharedRow);
        action(open, "actPhoneView")->trigger();
        // The two texts share a row.
        QCOMPARE(middleOf(open, 0, PhonePart::Text).y(), middleOf(open, 1, PhonePart::Text).y());
        click(phone(open), middleOf(open, item, part));
        QCOMPARE(open.designer().selectedName(), selected);
        QCOMPARE(open.designer().itemNames(),
                 (QStringList{QStringLiteral("Labelled"), QStringLiteral("Beside")}));
    }

    void selectedItemIsScrolledIntoTheScreen()
    {
        OpenFormWindow open;
        QStringList longForm = Form;
        // Index 3 is the place after the gauge and before the form's record, so the group becomes
        // the fourth item. Its eight choices make the form too long for the 128x128 screen chosen
        // below.
        longForm.insert(
            3, QStringLiteral("RIZEZirorezObject#Type:ChoiceGroup#Name:Fourth#Label:Fourth#ItemList:"
                              "a,b,c,d,e,f,g,h#ImageList:#ChoiceType:MULTIPLE#ItemStateListener:false#"));
        open.load(longForm);
        action(open, "actPhoneView")->trigger();
        open.window->findChild<QAction *>(QStringLiteral("actDevice128x128"))->trigger();
        QCOMPARE(phone(open)->scroll(), 0);
        open.document().selectItem(QStringLiteral("Fourth"));
        QVERIFY(phone(open)->scroll() > 0);
        const PhoneGeometry &g = phone(open)->renderer().geometry();
        // The position already includes the new scroll. The extra 20 pixels check that part of the
        // item below its middle is visible too, not just the middle itself.
        QVERIFY(g.form.contains(middleOf(open, 3) + QPoint(0, 20)));
        open.document().selectItem(QStringLiteral("First"));
        QCOMPARE(phone(open)->scroll(), 0);
    }

    void leftSoftKeyOpensTheMenu()
    {
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        // The command of type Back takes the right key, and the others go into the menu by
        // priority: Save with 1, then Help with 2.
        const SoftKeys &keys = phone(open)->renderer().scene().keys;
        QCOMPARE(keys.right, QStringLiteral("Back"));
        QCOMPARE(keys.menu, (QStringList{QStringLiteral("Save"), QStringLiteral("Help")}));
        const QRect bar = phone(open)->renderer().geometry().softKeys;
        click(phone(open), QPoint(bar.left() + 10, bar.center().y()));
        QVERIFY(phone(open)->isMenuOpen());
        // Any press closes it and does nothing else.
        const QString selected = open.designer().selectedName();
        // The press lands over an item, so one that went through the menu to the form could show
        // in the selection.
        click(phone(open), middleOf(open, 1));
        QVERIFY(!phone(open)->isMenuOpen());
        QCOMPARE(open.designer().selectedName(), selected);
    }

    void menuScrollsToEveryCommand_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("240x320") << QStringLiteral("240x320");
        QTest::newRow("128x128") << QStringLiteral("128x128");
    }

    // More commands than the screen holds: whole entries only, the list
    // following the highlight that the arrow keys and the wheel move.
    void menuScrollsToEveryCommand()
    {
        QFETCH(QString, device);
        OpenFormWindow open;
        open.load(manyCommands());
        action(open, "actPhoneView")->trigger();
        open.window->findChild<QAction *>(QStringLiteral("actDevice") + device)->trigger();
        // Only an active window has keyboard focus; without this wait, focusWidget() could return
        // null when the keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(open.window.get()));
        openMenu(open);
        QVERIFY(phone(open)->isMenuOpen());
        // The keys come to the phone while its menu is open.
        QCOMPARE(QApplication::focusWidget(), phone(open));

        const PhoneGeometry &g = phone(open)->renderer().geometry();
        const PhoneMenuLayout menu = phone(open)->renderer().menuLayout();
        // Some commands must be left out of view, or the scrolling below would prove nothing.
        QVERIFY(menu.rows > 0 && menu.rows < 19);
        QVERIFY(g.screen.contains(menu.area) && menu.area.bottom() < g.softKeys.top());
        // Each visible entry lies wholly inside the menu and clear of the down arrow.
        for (int row = 0; row < menu.rows; ++row)
            QVERIFY(menu.area.contains(menu.entry(row)) && !menu.entry(row).intersects(menu.downArrow()));
        // Kept as a reference, so the checks below read the values as they change.
        const PhoneViewState &state = phone(open)->viewState();
        QCOMPARE(state.menuHighlight, 0);

        // Eighteen presses reach the last entry, index 18, and the two extra ones must leave it
        // there instead of wrapping round. If 8 rows fit, the top is then 19 - 8 = 11 and entries
        // 11 to 18 show.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(state.menuHighlight, 18);
        QCOMPARE(state.menuTop, 19 - menu.rows);

        turnWheel(phone(open), 1);
        QCOMPARE(state.menuHighlight, 17);
        // The highlight moved up to 17, which is still in view, so the list stays where it was.
        QCOMPARE(state.menuTop, 19 - menu.rows);
        // With 8 rows the highlight goes from 17 to 9. That is above the old top, 11, so the list
        // follows and 9 becomes its first visible entry.
        for (int i = 0; i < menu.rows; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(state.menuHighlight, 17 - menu.rows);
        QCOMPARE(state.menuTop, state.menuHighlight);
        turnWheel(phone(open), -2);
        // Two notches down add 2 to 17 - rows, for example 9 to 11 with 8 rows.
        QCOMPARE(state.menuHighlight, 19 - menu.rows);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!phone(open)->isMenuOpen());
        // Opened again, it starts at its first entry.
        openMenu(open);
        QCOMPARE(state.menuHighlight, 0);
        QCOMPARE(state.menuTop, 0);
    }

    void deviceIsRememberedForTheProject()
    {
        QString project;
        {
            // This window is destroyed at the end of the block, before the next one opens, so the
            // device can reach the second window only through what was stored. Just the project's
            // path is carried over.
            OpenFormWindow open;
            project = open.designer().projectPath();
            action(open, "actPhoneView")->trigger();
            open.window->findChild<QAction *>(QStringLiteral("actDevice176x208"))->trigger();
            action(open, "actWholeForm")->trigger();
        }
        OpenFormWindow again;
        // Setting the project's path is what brings back its device and whole form option; no
        // action is triggered in this window.
        again.document().setProjectPath(project);
        QCOMPARE(phone(again)->profile().name(), QStringLiteral("176x208"));
        QVERIFY(phone(again)->wholeForm());
        QVERIFY(again.window->findChild<QAction *>(QStringLiteral("actDevice176x208"))->isChecked());
        // Another project has its own.
        again.document().setProjectPath(again.projectFolder.path() + QLatin1Char('/'));
        // A project with nothing stored gets the defaults, not the values of the project open
        // before it.
        QCOMPARE(phone(again)->profile().name(), QStringLiteral("240x320"));
        QVERIFY(!phone(again)->wholeForm());
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a .cpp, so
// its moc output has to be included after it.
QTEST_MAIN(TestPhoneView)
#include "tst_phoneview.moc"
