#include "support/FormItems.h"

#include "designer/DesignerCanvas.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using FormItems::add;

namespace {

const QString Select = QStringLiteral("Select");
// Drops that are not onto an item.
constexpr int BelowEveryItem = -1;
constexpr int NotMoved = -2;

// "A B C" as a list of words.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace

// The designer on screen, driven with the mouse. The owner's press handler does
// what the main window does: select by position, or insert with a palette tool.
class TestDesignerCanvas : public QObject {
    Q_OBJECT

private:
    // A shown designer holding items named after `names`, each labelled with its
    // position so that items of the same name stay apart; painted once.
    void showForm(const QStringList &names)
    {
        m_document = std::make_unique<FormDocument>();
        m_designer = std::make_unique<DesignerCanvas>(*m_document);
        for (int i = 0; i < names.size(); ++i) {
            add(form(), ItemType::StringItem, {{QStringLiteral("Label"), QString::number(i)}});
            form().selectByName(form().items().at(i).name);
            form().setSelectedProperty(QStringLiteral("Name"), names.at(i));
        }
        form().unselectAll();
        form().setAction(Select);
        m_designer->setMouseDownHandler([this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            form().setFormSelected(form().action() == Select);
            form().applyAction(x, y);
        });
        m_designer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_designer.get()));
        m_designer->repaint();
    }

    // The items' labels in form order.
    QStringList labels() const
    {
        QStringList result;
        for (const FormItem &item : form().items().items())
            result.append(item.label);
        return result;
    }

    int middleOf(int index) const
    {
        const FormItem &item = form().items().at(index);
        return (item.top + item.bottom) / 2;
    }

    void press(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_designer.get(), button, {}, QPoint(50, y));
    }
    void moveTo(int y) { QTest::mouseMove(m_designer.get(), QPoint(50, y)); }
    void release(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(m_designer.get(), button, {}, QPoint(50, y));
        m_designer->repaint();
    }

    // The fixtures set the form up directly; only the canvas's own drops go through the document.
    FormModel &form() const { return m_document->modelForLayout(); }

    std::unique_ptr<FormDocument> m_document;
    std::unique_ptr<DesignerCanvas> m_designer;

private slots:
    void cleanup()
    {
        m_designer.reset();
        m_document.reset();
    }

    void dragging_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("droppedOn");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << 1 << 3 << words("0 2 1 3");
        QTest::newRow("up") << 3 << 1 << words("0 3 1 2");
        QTest::newRow("onto itself") << 1 << 1 << words("0 1 2 3");
        QTest::newRow("onto the next item") << 1 << 2 << words("0 1 2 3");
        QTest::newRow("below the last item") << 0 << BelowEveryItem << words("0 1 2 3");
        QTest::newRow("clicked, not moved") << 2 << NotMoved << words("0 1 2 3");
    }

    void dragging()
    {
        QFETCH(int, dragged);
        QFETCH(int, droppedOn);
        QFETCH(QStringList, order);
        showForm({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        press(middleOf(dragged));
        QVERIFY(m_designer->isDragging());
        int releasedAt = middleOf(dragged);
        if (droppedOn != NotMoved) {
            releasedAt = droppedOn == BelowEveryItem ? form().items().at(3).bottom + 5 : middleOf(droppedOn);
            moveTo(releasedAt);
        }
        release(releasedAt);
        QVERIFY(!m_designer->isDragging());
        QCOMPARE(labels(), order);
        // The moved item stays the one selected item, painted at its new place.
        const QString selected = form().selectedName();
        QCOMPARE(selected, form().items().at(order.indexOf(QString::number(dragged))).name);
        QCOMPARE(form().items().at(0).top, 10);
    }

    // Each band reaches 5 pixels past its item; between neighbours 10 apart the
    // bands meet at the upper item's bottom + 5, which belongs to neither.
    void dropTargetBands_data()
    {
        QTest::addColumn<int>("offset"); // from the first item's bottom
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("inside the first band") << 4 << QStringLiteral("A") << words("1 0");
        QTest::newRow("where the bands meet") << 5 << DesignerCanvas::NoDropTarget << words("0 1");
        QTest::newRow("inside the second band") << 6 << QStringLiteral("B") << words("0 1");
    }

    void dropTargetBands()
    {
        QFETCH(int, offset);
        QFETCH(QString, target);
        QFETCH(QStringList, order);
        showForm({QStringLiteral("A"), QStringLiteral("B")});
        press(middleOf(1));
        moveTo(form().items().at(0).bottom + offset);
        QCOMPARE(m_designer->dropTarget(), target);
        release(form().items().at(0).bottom + offset);
        QCOMPARE(labels(), order);
    }

    void firstBandStartsAboveTheFirstItem()
    {
        showForm({QStringLiteral("A"), QStringLiteral("B")});
        press(middleOf(1));
        moveTo(10 - 4);
        QCOMPARE(m_designer->dropTarget(), QStringLiteral("A"));
        moveTo(10 - 5);
        QCOMPARE(m_designer->dropTarget(), DesignerCanvas::NoDropTarget);
    }

    void movingWithoutDragChangesNothing()
    {
        showForm({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(m_designer->dropTarget(), QString());
        // A move with no button pressed, which QTest only makes with the cursor.
        const QPoint at(50, middleOf(0));
        QMouseEvent move(QEvent::MouseMove, at, m_designer->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m_designer.get(), &move);
        QVERIFY(!m_designer->isDragging());
        QCOMPARE(m_designer->dropTarget(), DesignerCanvas::NoDropTarget);
    }

    void pressOnEmptySpaceStartsNoDrag()
    {
        showForm({QStringLiteral("A")});
        press(form().items().at(0).bottom + 30);
        QVERIFY(!m_designer->isDragging());
        QVERIFY(form().isFormSelected());
        release(form().items().at(0).bottom + 30);
    }

    void rightButtonDragsToo()
    {
        showForm({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        press(middleOf(2), Qt::RightButton);
        QVERIFY(m_designer->isDragging());
        moveTo(middleOf(0));
        release(middleOf(0), Qt::RightButton);
        QCOMPARE(labels(), words("2 0 1"));
    }

    // The owner's handler runs first: an item it inserts is dragged at once.
    void insertedItemIsDraggedAtOnce()
    {
        showForm({QStringLiteral("A"), QStringLiteral("B")});
        QList<QPoint> pressedAt;
        m_designer->setMouseDownHandler(
            [this, &pressedAt](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                QCOMPARE(button, Qt::LeftButton);
                QCOMPARE(shift, Qt::ShiftModifier);
                pressedAt.append(QPoint(x, y));
                form().setAction(ItemType::TextField);
                form().setFormSelected(false);
                form().applyAction(x, y);
            });
        const int y = form().items().at(1).bottom + 40;
        QTest::mousePress(m_designer.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(70, y));
        QCOMPARE(pressedAt, QList<QPoint>{QPoint(70, y)});
        QVERIFY(m_designer->isDragging());
        moveTo(middleOf(1));
        release(middleOf(1));
        QCOMPARE(form().itemNames(), words("A TextField1 B"));
    }

    void markerFollowsThePointer()
    {
        showForm({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        press(middleOf(0));
        moveTo(middleOf(2));
        m_designer->repaint();
        const QImage &image = m_designer->previewImage();
        const int markerY = form().items().at(2).top - 2;
        QCOMPARE(image.pixel(5, markerY), qRgb(0, 0, 255));
        release(middleOf(2));
        QCOMPARE(m_designer->previewImage().pixel(5, markerY), PreviewRenderer::ScreenColour);
    }

    // However tall the form, the designer in its scrolling area draws the items
    // at the end when they are scrolled to, and only what is visible.
    void tallFormIsDrawnToItsEnd()
    {
        QTemporaryDir project;
        QVERIFY(QDir(project.path()).mkpath(QStringLiteral("res")));
        QVERIFY(FormItems::writePicture(project.filePath(QStringLiteral("res/tall.png")), QSize(2, 16384),
                                        Qt::red));
        FormDocument document;
        QScrollArea screen;
        screen.resize(240, 320);
        auto *designer = new DesignerCanvas(document);
        screen.setWidget(designer);
        FormModel &form = document.modelForLayout();
        form.setProjectPath(project.path() + QLatin1Char('/'));
        for (int i = 0; i < 8; ++i)
            add(form, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("tall.png")}});
        add(form, ItemType::StringItem);
        form.selectByName(form.items().items().back().name);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        designer->repaint();
        QCoreApplication::processEvents();
        const FormItem &last = form.items().items().back();
        QVERIFY(last.top > 8 * 16384);
        QCOMPARE(designer->height(), form.designerHeight());

        screen.verticalScrollBar()->setValue(screen.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QImage shown = screen.viewport()->grab().toImage();
        // The control's row y is the image's row y - 1 (the image stands at (1, 1)).
        const int frameTop = last.top - 3 + 1 - screen.verticalScrollBar()->value();
        QVERIFY(frameTop > 0 && frameTop < shown.height());
        QCOMPARE(shown.pixel(6, frameTop), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(6, frameTop - 1), PreviewRenderer::ScreenColour);
        QVERIFY(designer->previewImage().height() < 2000);
    }

    // Why a picture is not shown is told once, however often the form is painted.
    void aPictureNotShownIsToldOnce()
    {
        QTemporaryDir project;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("secret.png"));
        QVERIFY(FormItems::writePicture(outside, QSize(4, 4), Qt::red));
        QVERIFY(QDir(project.path()).mkpath(QStringLiteral("res")));
        QVERIFY(QFile::link(outside, project.filePath(QStringLiteral("res/escape.png"))));
        FormDocument document;
        DesignerCanvas designer(document);
        FormModel &form = document.modelForLayout();
        form.setProjectPath(project.path() + QLatin1Char('/'));
        add(form, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("escape.png")}});
        QSignalSpy told(&designer, &DesignerCanvas::pictureNotShown);
        designer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&designer));
        designer.repaint();
        designer.repaint();
        QCOMPARE(told.size(), 1);
        QCOMPARE(
            told.first().first().toString(),
            QStringLiteral("The picture escape.png is not shown: the file is a link to a file outside the "
                           "project folder."));
    }

    // The preview image stands one pixel right of and below the control's corner.
    void previewIsShownAtOneOne()
    {
        showForm({QStringLiteral("A")});
        form().selectByName(QStringLiteral("A"));
        m_designer->repaint();
        const QImage shown = m_designer->grab().toImage();
        const int frameTop = form().items().at(0).top - 3;
        QCOMPARE(m_designer->previewImage().pixel(5, frameTop), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(6, frameTop + 1), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(5, frameTop + 1), PreviewRenderer::ScreenColour);
        QCOMPARE(shown.pixel(0, 0), PreviewRenderer::ScreenColour);
    }

    // Where names repeat, the later item of the dragged name is moved and the
    // later item of the target's name is the one it is placed before.
    void repeatedNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<int>("droppedOn");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("dragged name twice")
            << words("A B A C") << QStringLiteral("A") << 1 << words("0 2 1 3");
        QTest::newRow("target name twice")
            << words("S T U T") << QStringLiteral("S") << 1 << words("1 2 0 3");
    }

    void repeatedNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, dragged);
        QFETCH(int, droppedOn);
        QFETCH(QStringList, order);
        showForm(names);
        form().selectByName(dragged);
        m_designer->repaint();
        // A press on the target's band with the form's own handler out of the way.
        m_designer->setMouseDownHandler(nullptr);
        press(middleOf(droppedOn));
        QVERIFY(m_designer->isDragging());
        moveTo(middleOf(droppedOn));
        release(middleOf(droppedOn));
        QCOMPARE(labels(), order);
    }
};

QTEST_MAIN(TestDesignerCanvas)
#include "tst_designercanvas.moc"
