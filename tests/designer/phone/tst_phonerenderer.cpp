/*
 * Draws forms on simulated phone screens and checks the result as whole pictures, single pixels
 * and layout rectangles. initTestCase() copies the forms and makes pictures in a temporary
 * project; load() fills a FormModel from there, while other tests build small models in code. The
 * order is the same throughout: the profile and the whole-form switch are set, layOut() works out
 * geometry and items from the model, and image(), itemAt() or menuLayout() are asked afterwards.
 * What moves in the view, such as an open menu or the ticker, goes to image() in a PhoneViewState
 * and needs no new layout.
 */
#include "support/FormItems.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/phone/PhoneRenderer.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// LUMORA_UPDATE_GOLDENS=1 writes the goldens anew instead of comparing.
bool updatingGoldens()
{
    // The value is read as a number: unset or non-numeric text gives 0, so "true" still compares.
    return qEnvironmentVariableIntValue("LUMORA_UPDATE_GOLDENS") == 1;
}

// The macro has to be a string literal, as it is joined to the pattern at compile time. The name
// reglages-128x160 becomes reglages-128x160.png in that folder.
QString goldenPath(const QString &name)
{
    return QStringLiteral(LUMORA_PHONE_GOLDENS "/%1.png").arg(name);
}

} // namespace

// Lets a DeviceProfile be stored in a QVariant, as the data tables with a profile column need.
Q_DECLARE_METATYPE(DeviceProfile)

// The phone view as lumora-cli writes it: forms on the screens of several
// devices, held against golden pictures; the frame around any screen; the
// device profiles.
class TestPhoneRenderer : public QObject {
    Q_OBJECT

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Reads a form by its bare name and clears the selection, so that no selection frame gets into
    // the pictures. The project path is the temporary project, whose res folder holds the pictures
    // made in initTestCase().
    void load(FormModel &model, const QString &form)
    {
        QString error;
        QVERIFY2(FormFile::load(model, path(QStringLiteral("project/forms/%1.form").arg(form)), error),
                 qPrintable(error));
        model.unselectAll();
        model.setProjectPath(path(QStringLiteral("project/")));
    }

    // Holds the project for the whole run and is deleted with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("project/forms")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("project/res")));
        // The forms are copied so that they sit beside a res folder of known content.
        // QFile::copy() does not overwrite, which is no hindrance in a fresh folder.
        for (const char *form : {"reglages", "wrapping", "long-texts"}) {
            const QString name = QString::fromLatin1(form) + QStringLiteral(".form");
            QVERIFY(QFile::copy(QStringLiteral(LUMORA_PHONE_FORMS "/") + name,
                                path(QStringLiteral("project/forms/") + name)));
        }
        // A fixed size and a single colour keep these pictures the same from run to run.
        QVERIFY(
            FormItems::writePicture(path(QStringLiteral("project/res/a.png")), QSize(16, 16), Qt::darkGreen));
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/res/stars2.png")), QSize(24, 24),
                                        QColor(240, 200, 0)));
    }

    // A row's name is also the name of its golden, so a renamed or added row calls for a picture
    // of that name.
    void goldens_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<int>("menuDown"); // presses of the Down key in the open menu
        QTest::addColumn<bool>("wholeForm");
        for (const char *device : {"128x160", "240x320", "320x240"})
            QTest::addRow("reglages-%s", device)
                << QStringLiteral("reglages") << QString::fromLatin1(device) << false << 0 << false;
        for (const char *device : {"176x208", "240x320", "360x640"})
            QTest::addRow("wrapping-%s", device)
                << QStringLiteral("wrapping") << QString::fromLatin1(device) << false << 0 << false;
        QTest::newRow("reglages-240x320-menu")
            << QStringLiteral("reglages") << QStringLiteral("240x320") << true << 0 << false;
        QTest::newRow("wrapping-240x320-whole")
            << QStringLiteral("wrapping") << QStringLiteral("240x320") << false << 0 << true;
        // A menu longer than the screen: whole entries, and arrows where more lie beyond.
        QTest::newRow("reglages-128x128-menu")
            << QStringLiteral("reglages") << QStringLiteral("128x128") << true << 0 << false;
        // Six presses of Down come before the picture is taken, so this golden covers the menu
        // once the highlight has moved on.
        QTest::newRow("reglages-128x128-menu-last")
            << QStringLiteral("reglages") << QStringLiteral("128x128") << true << 6 << false;
        // Wrapped choices; a title and a POPUP value that end with an ellipsis.
        for (const char *device : {"128x160", "240x320"})
            QTest::addRow("long-texts-%s", device)
                << QStringLiteral("long-texts") << QString::fromLatin1(device) << false << 0 << true;
    }

    // Compares pixel for pixel, with no tolerance. The picture holds the whole phone, so a change
    // to its frame fails the rows about forms too.
    void goldens()
    {
        QFETCH(QString, form);
        QFETCH(QString, device);
        QFETCH(bool, menuOpen);
        QFETCH(int, menuDown);
        QFETCH(bool, wholeForm);
        FormModel model;
        load(model, form);
        // Nothing creates this path, so the renderer finds no placeholder picture there.
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        // fromName() returns an optional that is read unchecked here: a row must name a size it
        // accepts, see profileNames_data().
        renderer.setProfile(*DeviceProfiles::fromName(device));
        renderer.setWholeForm(wholeForm);
        // Comes after both settings, since the layout depends on the screen and on whether the
        // whole form is shown.
        renderer.layOut(model);
        PhoneViewState state;
        state.menuOpen = menuOpen;
        for (int i = 0; i < menuDown; ++i)
            renderer.moveMenuHighlight(state, 1);
        // QImage compares formats as well as pixels. A PNG may load in another format than the
        // renderer draws in, so both sides are brought to ARGB32.
        const QImage image = renderer.image(state).convertToFormat(QImage::Format_ARGB32);
        const QString golden = goldenPath(QString::fromLatin1(QTest::currentDataTag()));
        // In update mode the row passes once its file is written; nothing is compared.
        if (updatingGoldens()) {
            QVERIFY(image.save(golden, "PNG"));
            return;
        }
        // A golden that does not exist loads as a null image, so the comparison fails instead of
        // passing unnoticed.
        const QImage expected = QImage(golden).convertToFormat(QImage::Format_ARGB32);
        if (image != expected) {
            // Goes to the system's temporary folder and not to m_dir, which is deleted before
            // anyone could look at the picture.
            const QString actual = QDir::temp().filePath(QFileInfo(golden).fileName());
            image.save(actual, "PNG");
            QFAIL(qPrintable(QStringLiteral("%1 differs from %2").arg(actual, golden)));
        }
    }

    void frameSurroundsEveryScreen_data()
    {
        QTest::addColumn<DeviceProfile>("profile");
        // Going through the list covers a profile added there without a change here.
        for (const DeviceProfile &profile : DeviceProfiles::all())
            QTest::addRow("%s", qPrintable(profile.name())) << profile;
        QTest::newRow("unlisted") << *DeviceProfiles::fromName(QStringLiteral("200x150"));
    }

    // The form is empty, which leaves its area white, so its centre can be checked by colour.
    void frameSurroundsEveryScreen()
    {
        QFETCH(DeviceProfile, profile);
        FormModel model;
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.setProfile(profile);
        renderer.layOut(model);
        const PhoneGeometry &g = renderer.geometry();
        QCOMPARE(g.screen.size(), profile.screen);
        // contains() makes this a lower bound: the phone may be larger than the screen with its
        // frame widths, less one pixel at the top, but not smaller.
        QVERIFY(g.phone.contains(g.screen.adjusted(-PhoneGeometry::FrameSide, -PhoneGeometry::FrameTop + 1,
                                                   PhoneGeometry::FrameSide, PhoneGeometry::FrameBottom)));
        const QImage image = renderer.image();
        // The picture covers just the phone, and the geometry's coordinates serve below as picture
        // coordinates.
        QCOMPARE(image.size(), g.phone.size());
        // Frame, screen and frame across the middle.
        const int y = g.screen.center().y();
        QVERIFY(image.pixelColor(g.screen.left() - 8, y) != image.pixelColor(g.screen.center().x(), y));
        QCOMPARE(image.pixelColor(g.form.center()), QColor(Qt::white));
    }

    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("listed") << QStringLiteral("176x220") << QSize(176, 220);
        QTest::newRow("times sign and blanks") << QStringLiteral(" 240 × 320 ") << QSize(240, 320);
        QTest::newRow("unlisted within bounds") << QStringLiteral("100X96") << QSize(100, 96);
        // QSize() marks a name that must be refused: it is -1 by -1 and so not valid, which
        // profileNames() takes to mean that no profile is expected.
        QTest::newRow("too small") << QStringLiteral("50x50") << QSize();
        QTest::newRow("too large") << QStringLiteral("240x99999") << QSize();
        QTest::newRow("one side") << QStringLiteral("240x") << QSize();
        QTest::newRow("no size") << QStringLiteral("phone") << QSize();
    }

    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(QSize, screen);
        const std::optional<DeviceProfile> profile = DeviceProfiles::fromName(name);
        QCOMPARE(profile.has_value(), screen.isValid());
        if (profile)
            QCOMPARE(profile->screen, screen);
    }

    void wholeFormGrowsTheScreen()
    {
        FormModel model;
        load(model, QStringLiteral("wrapping"));
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.layOut(model);
        // A copy, not a reference, because these values are compared with those of the second
        // layout.
        const PhoneGeometry screenful = renderer.geometry();
        QVERIFY(!screenful.scrollBar.isEmpty());
        QVERIFY(screenful.maxScroll(renderer.layout().height) > 0);
        renderer.setWholeForm(true);
        renderer.layOut(model);
        QVERIFY(renderer.geometry().scrollBar.isEmpty());
        QCOMPARE(renderer.geometry().maxScroll(renderer.layout().height), 0);
        // Rows keep their width when the scroll bar goes, so both views have the same room for
        // text.
        QCOMPARE(renderer.geometry().rowWidth(), screenful.rowWidth());
    }

    void itemAtFindsTheItemUnderThePointer()
    {
        FormModel model;
        load(model, QStringLiteral("wrapping"));
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.layOut(model);
        const PhoneGeometry &g = renderer.geometry();
        // Item rectangles are in the form's own coordinates; formOrigin(scroll) moves them to
        // their place in the picture. Items whose centre is scrolled out of the form area are
        // passed over, as nobody can point at them.
        for (int scroll : {0, 40}) {
            for (const PhoneItem &item : renderer.layout().items) {
                const QPoint at = item.rect.center() + g.formOrigin(scroll);
                if (g.form.contains(at))
                    QCOMPARE(renderer.itemAt(at, scroll), item.index);
            }
        }
        // The title belongs to no item, which itemAt() reports as -1.
        QCOMPARE(renderer.itemAt(g.title.center(), 0), -1);
    }

    // The frame round a selected labelled text runs round its label and its
    // text, not round the text that shares the row of its text.
    void selectionFrameRunsRoundWhatTheItemDraws()
    {
        FormModel model;
        FormItems::add(model, ItemType::StringItem,
                       {{QStringLiteral("Label"), QStringLiteral("Label")},
                        {QStringLiteral("Text"), QStringLiteral("one")}});
        FormItems::add(
            model, ItemType::StringItem,
            {{QStringLiteral("Label"), QString()}, {QStringLiteral("Text"), QStringLiteral("two")}});
        model.selectByName(model.items().at(0).name);
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.layOut(model);
        const QPoint origin = renderer.geometry().formOrigin(0);
        const std::vector<PhonePiece> &pieces = renderer.layout().items.at(0).pieces;
        // Piece 0 is the label and piece 1 the text; the indexes below rely on it.
        QCOMPARE(pieces.size(), size_t(2));
        const QRect label = pieces.at(0).rect.translated(origin);
        const QRect text = pieces.at(1).rect.translated(origin);
        const QRect beside = renderer.layout().items.at(1).pieces.at(0).rect.translated(origin);
        // Unless the second text shares the row, the last two checks would prove nothing.
        QCOMPARE(beside.top(), text.top());

        const QImage image = renderer.image();
        // The frame's colour is taken from the pixel left of the label and only has to differ from
        // white. The other sides are then held against it.
        const QColor frame = image.pixelColor(label.left() - 1, label.center().y());
        QVERIFY(frame != QColor(Qt::white));
        QCOMPARE(image.pixelColor(text.left() - 1, text.center().y()), frame);
        QCOMPARE(image.pixelColor(text.center().x(), text.bottom() + 1), frame);
        QCOMPARE(image.pixelColor(text.right() + 1, text.center().y()), frame);
        // At the neighbour's column the frame runs between the label's row and the neighbour's
        // text, and not below that text: the neighbour stays outside.
        QCOMPARE(image.pixelColor(beside.center().x(), label.bottom() + 1), frame);
        QVERIFY(image.pixelColor(beside.center().x(), beside.bottom() + 1) != frame);
    }

    // Whatever the screen, the menu shows only whole entries, between the top of the screen and the soft
    // keys.
    void menuShowsWholeEntries_data()
    {
        QTest::addColumn<DeviceProfile>("profile");
        for (const DeviceProfile &profile : DeviceProfiles::all())
            QTest::addRow("%s", qPrintable(profile.name())) << profile;
    }

    void menuShowsWholeEntries()
    {
        QFETCH(DeviceProfile, profile);
        FormModel model;
        // None of the 31 commands is a negative one, so none takes the right soft key and the menu
        // lists them all.
        for (int i = 1; i <= 31; ++i)
            model.addCommand(QStringLiteral("Command %1").arg(i), QString::number(i),
                             QStringLiteral("Screen"));
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.setProfile(profile);
        renderer.layOut(model);
        const PhoneGeometry &g = renderer.geometry();
        const PhoneMenuLayout menu = renderer.menuLayout();
        QVERIFY(menu.rows > 0);
        QVERIFY(g.screen.contains(menu.area));
        QVERIFY(menu.area.bottom() < g.softKeys.top());
        // Scrolling and hidden entries go together: with 10 rows for 31 entries the menu must
        // scroll, with 31 rows it must not.
        QVERIFY(menu.scrolls() == (menu.rows < 31));
        for (int row = 0; row < menu.rows; ++row) {
            // One pixel less on each side keeps the entries off the edge of the menu.
            QVERIFY(menu.area.adjusted(1, 1, -1, -1).contains(menu.entry(row)));
            QVERIFY(!menu.entry(row).intersects(menu.upArrow()));
            QVERIFY(!menu.entry(row).intersects(menu.downArrow()));
        }
    }

    void tickerMovesOnlyTheTicker()
    {
        FormModel model;
        load(model, QStringLiteral("reglages"));
        PhoneRenderer renderer(path(QStringLiteral("no-placeholder")));
        renderer.layOut(model);
        PhoneViewState moved;
        moved.tickerOffset = 37;
        const QImage still = renderer.image();
        const QImage running = renderer.image(moved);
        const QRect ticker = renderer.geometry().ticker;
        // Without a visible change in the ticker, the comparison below would pass for no reason.
        QVERIFY(still.copy(ticker) != running.copy(ticker));
        QImage outside = running;
        // With the still ticker pasted over the moving one, any difference left lies outside the
        // ticker. The painter is a temporary, so it has finished before the comparison.
        QPainter(&outside).drawImage(ticker.topLeft(), still.copy(ticker));
        QCOMPARE(outside, still);
    }
};

// Starts a GUI application, since text cannot be laid out without fonts.
QTEST_MAIN(TestPhoneRenderer)
#include "tst_phonerenderer.moc"
