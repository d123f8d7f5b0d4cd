#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"

#include "designer/PhoneCanvas.h"
#include "mainwindow/DesignerViews.h"
#include "widgets/GradientHeader.h"

#include <QAction>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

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

} // namespace

// The phone view in the main window: switched from the View menu and the
// header, pressed and dragged as the design view, its menu opened, its device
// remembered for the project.
class TestPhoneView : public QObject {
    Q_OBJECT

private:
    QAction *action(OpenFormWindow &open, const char *name) const
    {
        return open.window->findChild<QAction *>(QString::fromLatin1(name));
    }
    PhoneCanvas *phone(OpenFormWindow &open) const { return open.window->views().phoneCanvas(); }
    // The middle of an item on the phone's screen.
    QPoint middleOf(OpenFormWindow &open, int index) const
    {
        const PhoneRenderer &renderer = phone(open)->renderer();
        for (const PhoneItem &item : renderer.layout().items) {
            if (item.index == index)
                return item.rect.center() + renderer.geometry().formOrigin(phone(open)->scroll());
        }
        qFatal("no item %d on the phone", index);
    }
    void click(QWidget *widget, const QPoint &at) const
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    TemporarySettings m_settings;

private slots:
    void viewsAreSwitchedFromTheMenuAndTheHeader()
    {
        OpenFormWindow open;
        auto *pages = open.window->findChild<QStackedWidget *>(QStringLiteral("designerViews"));
        QCOMPARE(pages->currentWidget(), open.window->findChild<QWidget *>(QStringLiteral("phoneFrame")));
        auto *device = open.window->findChild<QToolButton *>(QStringLiteral("deviceButton"));
        QVERIFY(!device->isEnabled() && !action(open, "actWholeForm")->isEnabled());

        action(open, "actPhoneView")->trigger();
        QCOMPARE(pages->currentWidget(),
                 open.window->findChild<QScrollArea *>(QStringLiteral("phoneViewArea")));
        QVERIFY(phone(open)->isVisible());
        QVERIFY(device->isEnabled() && action(open, "actWholeForm")->isEnabled());
        QCOMPARE(device->text(), QStringLiteral("240x320"));

        // The header's buttons hold the menu's entries.
        QToolButton *design = nullptr;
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
        QCOMPARE(phone(open)->size(), phone(open)->renderer().geometry().phone.size());
    }

    void pressSelectsAndDragMovesAsInTheDesignView()
    {
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        click(phone(open), middleOf(open, 1));
        QCOMPARE(open.designer().selectedName(), QStringLiteral("Second"));
        QCOMPARE(open.selectedProperty(QStringLiteral("Name")), QStringLiteral("Second"));

        // The gauge dragged onto the first item goes before it.
        QTest::mousePress(phone(open), Qt::LeftButton, {}, middleOf(open, 2));
        QVERIFY(phone(open)->isDragging());
        QTest::mouseMove(phone(open), middleOf(open, 0));
        QTest::mouseRelease(phone(open), Qt::LeftButton, {}, middleOf(open, 0));
        QCOMPARE(open.designer().itemNames(),
                 (QStringList{QStringLiteral("Third"), QStringLiteral("First"), QStringLiteral("Second")}));

        // A press beside the items selects the form.
        click(phone(open), phone(open)->renderer().geometry().title.center());
        QVERIFY(open.designer().isFormSelected());
    }

    void selectedItemIsScrolledIntoTheScreen()
    {
        OpenFormWindow open;
        QStringList longForm = Form;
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
        QVERIFY(g.form.contains(middleOf(open, 3) + QPoint(0, 20)));
        open.document().selectItem(QStringLiteral("First"));
        QCOMPARE(phone(open)->scroll(), 0);
    }

    void leftSoftKeyOpensTheMenu()
    {
        OpenFormWindow open;
        open.load(Form);
        action(open, "actPhoneView")->trigger();
        const SoftKeys &keys = phone(open)->renderer().scene().keys;
        QCOMPARE(keys.right, QStringLiteral("Back"));
        QCOMPARE(keys.menu, (QStringList{QStringLiteral("Save"), QStringLiteral("Help")}));
        const QRect bar = phone(open)->renderer().geometry().softKeys;
        click(phone(open), QPoint(bar.left() + 10, bar.center().y()));
        QVERIFY(phone(open)->isMenuOpen());
        // Any press closes it and does nothing else.
        const QString selected = open.designer().selectedName();
        click(phone(open), middleOf(open, 1));
        QVERIFY(!phone(open)->isMenuOpen());
        QCOMPARE(open.designer().selectedName(), selected);
    }

    void deviceIsRememberedForTheProject()
    {
        QString project;
        {
            OpenFormWindow open;
            project = open.designer().projectPath();
            action(open, "actPhoneView")->trigger();
            open.window->findChild<QAction *>(QStringLiteral("actDevice176x208"))->trigger();
            action(open, "actWholeForm")->trigger();
        }
        OpenFormWindow again;
        again.document().setProjectPath(project);
        QCOMPARE(phone(again)->profile().name(), QStringLiteral("176x208"));
        QVERIFY(phone(again)->wholeForm());
        QVERIFY(again.window->findChild<QAction *>(QStringLiteral("actDevice176x208"))->isChecked());
        // Another project has its own.
        again.document().setProjectPath(again.projectFolder.path() + QLatin1Char('/'));
        QCOMPARE(phone(again)->profile().name(), QStringLiteral("240x320"));
        QVERIFY(!phone(again)->wholeForm());
    }
};

QTEST_MAIN(TestPhoneView)
#include "tst_phoneview.moc"
