/*
 * Checks that ControlsPalette offers the pointer followed by the item types, and that picking an
 * entry changes the tool it reports. Each test builds its own palette, so no selection carries
 * over from one case to the next. Entries are read and picked in group 0 of the palette's
 * NavigationBar, by mouse or through clickEntry(), and the result is read back from
 * selectedTool().
 */
#include "designer/model/ItemTypes.h"
#include "toolwindows/ControlsPalette.h"
#include "widgets/NavigationBar.h"

#include <QListWidget>
#include <QtTest>

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void showsTheSevenEntriesInOrder()
    {
        ControlsPalette palette;
        QCOMPARE(palette.windowTitle(), QStringLiteral("Controls"));
        const NavigationBar *bar = palette.navigationBar();
        QStringList captions;
        for (int i = 0; i < bar->entryCount(0); ++i)
            captions << bar->entryCaption(0, i);
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Pointer"), QStringLiteral("Text"), QStringLiteral("Edit"),
                              QStringLiteral("Date/Time"), QStringLiteral("Listbox"), QStringLiteral("Gauge"),
                              QStringLiteral("Image")}));
        // The list is found by its object name, which selectedTool() relies on too; findChild()
        // returns null when nothing bears that name.
        const auto *entries = bar->findChild<QListWidget *>(QStringLiteral("Standard"));
        QVERIFY(entries);
        QCOMPARE(entries->iconSize(), QSize(28, 28));
        QCOMPARE(entries->viewport()->cursor().shape(), Qt::PointingHandCursor);
        for (int i = 0; i < entries->count(); ++i)
            QVERIFY2(!entries->item(i)->icon().pixmap(28).isNull(), qPrintable(entries->item(i)->text()));
    }

    void selectedTool_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("tool");
        // -1 means no click: the tool is then already "Select", just as after a click on Pointer,
        // but selectedEntry(0) stays -1 instead of 0.
        QTest::newRow("nothing picked") << -1 << QStringLiteral("Select");
        QTest::newRow("Pointer") << 0 << QStringLiteral("Select");
        QTest::newRow("Text") << 1 << QStringLiteral("StringItem");
        QTest::newRow("Edit") << 2 << QStringLiteral("TextField");
        QTest::newRow("Date/Time") << 3 << QStringLiteral("DateField");
        QTest::newRow("Listbox") << 4 << QStringLiteral("ChoiceGroup");
        QTest::newRow("Gauge") << 5 << QStringLiteral("Gauge");
        QTest::newRow("Image") << 6 << QStringLiteral("ImageItem");
    }

    // Clicks the entry with the mouse, as a user picks a tool.
    void selectedTool()
    {
        QFETCH(int, entry);
        QFETCH(QString, tool);
        ControlsPalette palette;
        palette.show();
        // The click below aims at a position on screen, so the list must be shown and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        if (entry >= 0) {
            auto *entries = palette.navigationBar()->findChild<QListWidget *>(QStringLiteral("Standard"));
            // visualItemRect() is in viewport coordinates, hence the click on the viewport and not
            // on the list itself.
            const QRect place = entries->visualItemRect(entries->item(entry));
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, place.center());
        }
        QCOMPARE(palette.selectedTool(), tool);
        QCOMPARE(palette.navigationBar()->selectedEntry(0), entry);
    }

    void everyItemTypeHasItsEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("type");
        // Incremented before use, so the first registered type is expected right after the
        // pointer.
        int entry = ControlsPalette::Pointer;
        for (const ItemTypeDescriptor &type : ItemTypes::all())
            QTest::newRow(qPrintable(type.name)) << ++entry << type.name;
    }

    // After the pointer, one entry per registered type in the registry's order.
    void everyItemTypeHasItsEntry()
    {
        QFETCH(int, entry);
        QFETCH(QString, type);
        ControlsPalette palette;
        // The extra one is the pointer, which is not a registered type: six types make seven
        // entries.
        QCOMPARE(palette.navigationBar()->entryCount(0), int(ItemTypes::all().size()) + 1);
        QCOMPARE(palette.navigationBar()->entryCaption(0, entry), ItemTypes::find(type)->palette.caption);
        palette.navigationBar()->clickEntry(0, entry);
        QCOMPARE(palette.selectedTool(), type);
    }

    void resetReturnsToThePointer()
    {
        ControlsPalette palette;
        // Leaves the pointer first, since a fresh palette already reports "Select".
        palette.navigationBar()->clickEntry(0, ControlsPalette::Image);
        palette.resetToPointer();
        QCOMPARE(palette.navigationBar()->selectedEntry(0), int(ControlsPalette::Pointer));
        QCOMPARE(palette.selectedTool(), QStringLiteral("Select"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below.
QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
