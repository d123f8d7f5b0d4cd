/*
 * Opens main windows on a virtual screen, closes them the way a user would, and checks what a
 * second window built afterwards takes over from the settings. Each test starts from fresh
 * temporary settings and a fake that answers the dialogs, so the first window of a test counts as
 * a first start unless the test writes settings beforehand. The screen's size comes from a
 * configuration file that main writes, and the platform reads it while the application object is
 * being built, so that part has to come first.
 */
#include "designer/DesignerCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PhoneFrame.h"
#include "scriptwindow/ScriptingWindow.h"
#include "support/FakeDialogs.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// Where the windows stand: the main window's geometry and docks and the
// scripting window's size come back at the next start; the first start shows
// the whole phone. The screen is a large one (see main), so that the phone fits.
class TestWindowLayout : public QObject {
    Q_OBJECT

private:
    // Replaced in init and kept for the whole test, so that two windows built one after the other
    // in a test share the same saved values.
    std::unique_ptr<TemporarySettings> m_settings;
    FakeDialogs m_dialogs;

    // Closes the window as the user quits the program, answering Yes.
    void quit(MainWindow &window)
    {
        // The window asks its question while close() runs, so the answer has to be queued before
        // the call.
        m_dialogs.questionAnswers.enqueue(true);
        QVERIFY(window.close());
    }

    // With the default height of 1100 this is false; with "1024 600" the height is at most 600 and
    // it is true.
    static bool smallScreen() { return QGuiApplication::primaryScreen()->availableGeometry().height() < 900; }

    static void showAndWait(QWidget &window)
    {
        window.show();
        // The checks on visible regions and frames need a window that is really on screen, so this
        // waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    static void verifyTheWholePhoneShows(const MainWindow &window)
    {
        const auto *phone = window.findChild<PhoneFrame *>();
        QVERIFY(phone);
        // The visible region is cut by every parent widget, so a phone partly scrolled away or
        // squeezed by a dock gives a rectangle smaller than phoneRect().
        const QRect shown = phone->visibleRegion().boundingRect();
        QVERIFY2(
            shown.contains(phone->phoneRect()),
            qPrintable(QStringLiteral("%1x%2 of the phone shows").arg(shown.width()).arg(shown.height())));
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_dialogs = FakeDialogs();
    }

    void firstStartShowsTheWholePhone()
    {
        MainWindow window(m_dialogs);
        showAndWait(window);
        verifyTheWholePhoneShows(window);
        // In the middle of the screen.
        const QPoint offCentre =
            window.frameGeometry().center() - window.screen()->availableGeometry().center();
        // The distance is |x| + |y|: an offset of 15,20 gives 35 and passes, 25,20 gives 45 and
        // fails.
        QVERIFY2(offCentre.manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // The commands page lists type and priority beside each caption: at the
    // first start the captions still read.
    void firstStartShowsTheCommandsCaptions()
    {
        MainWindow window(m_dialogs);
        window.setStatus(MainWindow::ProjectOpen);
        showAndWait(window);
        // The tab widget is found by its object name, and index 1 has to be the commands page: the
        // list only becomes visible once its tab is the current one.
        window.propertiesWindow()
            ->findChild<QTabWidget *>(QStringLiteral("propertyTabs"))
            ->setCurrentIndex(1);
        const QTreeWidget *list = window.propertiesWindow()->commandsPage()->commandsList();
        QTRY_VERIFY(list->isVisible());
        // The caption is measured in the list's own font, so the check holds whatever font the
        // platform supplies.
        const int caption = list->fontMetrics().horizontalAdvance(QStringLiteral("Settings..."));
        QVERIFY2(list->columnWidth(0) >= caption,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(list->columnWidth(0)).arg(caption)));
    }

    void firstStartFitsASmallScreen()
    {
        if (!smallScreen())
            QSKIP("Only on a screen smaller than the phone (tst_windowlayout_smallscreen)");
        MainWindow window(m_dialogs);
        showAndWait(window);
        const QRect available = window.screen()->availableGeometry();
        // The window system's frame included.
        QCOMPARE(window.frameGeometry().height(), available.height());
        // The height must fill the screen exactly, while the width only has to stay within it.
        QVERIFY(window.width() <= available.width());
    }

    void geometryAndDocksComeBackAtTheNextStart()
    {
        // Declared outside the block because it has to outlive the first window. The block
        // destroys that window before the second one is built, as between two runs of the program.
        QRect geometry;
        {
            MainWindow first(m_dialogs);
            showAndWait(first);
            // Place, size, palette side and hidden explorer all differ from a first start, so a
            // second window that merely showed its defaults would fail.
            first.setGeometry(QRect(first.geometry().topLeft() + QPoint(30, 20), QSize(1100, 900)));
            first.addDockWidget(Qt::LeftDockWidgetArea, first.paletteWindow());
            first.findChild<QAction *>(QStringLiteral("actWindowsExplorer"))->trigger();
            // The resize may arrive late, so the geometry to compare with is read only once the
            // new size is there.
            QTRY_COMPARE(first.size(), QSize(1100, 900));
            geometry = first.geometry();
            quit(first);
        }
        MainWindow second(m_dialogs);
        showAndWait(second);
        QCOMPARE(second.geometry(), geometry);
        QCOMPARE(second.dockWidgetArea(second.paletteWindow()), Qt::LeftDockWidgetArea);
        QVERIFY(!second.explorerWindow()->isVisible());
        // The properties window was not touched, which shows that hiding the explorer did not hide
        // its neighbours.
        QVERIFY(second.propertiesWindow()->isVisible());
        // The "Windows" entries tick the windows that show.
        QVERIFY(!second.findChild<QAction *>(QStringLiteral("actWindowsExplorer"))->isChecked());
        QVERIFY(second.findChild<QAction *>(QStringLiteral("actWindowsControls"))->isChecked());
    }

    void aQuitThatIsCancelledSavesNothing()
    {
        MainWindow window(m_dialogs);
        showAndWait(window);
        m_dialogs.questionAnswers.enqueue(false);
        QVERIFY(!window.close());
        // The refused close must leave no file behind, so saving has to come after the answer and
        // not before the question.
        QVERIFY(!QFile::exists(m_settings->recentProjectsFile()));
    }

    void scriptingWindowSizeComesBack()
    {
        {
            MainWindow first(m_dialogs);
            // Declared after the main window and so destroyed before it; it is still alive when
            // quit() closes the main window and its size is saved.
            ScriptingWindow scripting(first.designer()->model(), m_dialogs);
            first.setScriptingWindow(&scripting);
            scripting.resize(700, 560);
            showAndWait(first);
            quit(first);
        }
        MainWindow second(m_dialogs);
        ScriptingWindow scripting(second.designer()->model(), m_dialogs);
        // The second main window is never shown, so the size has to be restored by this call
        // itself.
        second.setScriptingWindow(&scripting);
        QCOMPARE(scripting.size(), QSize(700, 560));
    }

    void unusableSavedPlacesCountAsAFirstStart_data()
    {
        QTest::addColumn<QVariant>("geometry");
        QTest::addColumn<QVariant>("docks");
        QTest::addColumn<QVariant>("scriptingSize");
        // This row stores values of the wrong type, the next one values of the right type with
        // unusable content, such as a size with a negative width.
        QTest::newRow("text") << QVariant(QStringLiteral("large")) << QVariant(QStringLiteral("left"))
                              << QVariant(QStringLiteral("big"));
        // The length is given explicitly because the leading zero byte would otherwise end the
        // array at once.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\x02", 3)) << QVariant(QByteArray("\xff", 1))
                               << QVariant(QSize(-5, 10));
    }

    void unusableSavedPlacesCountAsAFirstStart()
    {
        QFETCH(QVariant, geometry);
        QFETCH(QVariant, docks);
        QFETCH(QVariant, scriptingSize);
        {
            // The block ends before the main window is built, so the settings object has written
            // its values by the time the window reads them. Organization and application name must
            // be the ones the program itself uses.
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                               QStringLiteral("Lumora"));
            settings.setValue(QStringLiteral("MainWindowGeometry"), geometry);
            settings.setValue(QStringLiteral("MainWindowDocks"), docks);
            settings.setValue(QStringLiteral("ScriptingWindowSize"), scriptingSize);
        }
        MainWindow window(m_dialogs);
        ScriptingWindow scripting(window.designer()->model(), m_dialogs);
        // Taken before setScriptingWindow, the call that would apply a saved size, so that the
        // last check can tell that nothing was applied.
        const QSize scriptingStart = scripting.size();
        window.setScriptingWindow(&scripting);
        showAndWait(window);
        verifyTheWholePhoneShows(window);
        QCOMPARE(window.dockWidgetArea(window.paletteWindow()), Qt::RightDockWidgetArea);
        QCOMPARE(scripting.size(), scriptingStart);
    }
};

// A screen large enough for the whole phone, as most desktops have, or the
// width and height LUMORA_TEST_SCREEN gives ("1024 600").
int main(int argc, char *argv[])
{
    // Has to live until main returns, since the folder and the file in it are removed with this
    // object.
    QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    // "1600 1100" splits into width "1600" and height "1100", which go into the JSON text below as
    // they stand.
    const QList<QByteArray> size =
        qEnvironmentVariable("LUMORA_TEST_SCREEN", QStringLiteral("1600 1100")).toLatin1().split(' ');
    // Equal logical and base DPI give a scale factor of 1, so the pixel sizes in the tests are
    // those of the screen.
    screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" + size.value(0) +
                  R"(, "height": )" + size.value(1) + R"(, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    // Closing puts the buffered text on disk before the platform plugin opens the file.
    screens.close();
    // The platform plugin is chosen in the QApplication constructor; set any later, the variable
    // would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestWindowLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlayout.moc"
