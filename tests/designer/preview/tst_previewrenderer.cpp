/*
 * Paints forms into the designer's preview and checks them by exact pixels and by the positions
 * that painting writes into the model's items. paint() and paintOne() serve tests that need one
 * picture from a new renderer; tests about repainting keep a renderer of their own, because it
 * carries its picture and what it knows of the files from one painting to the next. Expected
 * places are built from the font's line height and the screen width W, so they hold for any font
 * height. The files come from a temporary project of one-colour pictures, and the colour tells
 * which file was drawn.
 */
#include "support/FormItems.h"

#include "designer/preview/PreviewFont.h"
#include "designer/preview/PreviewRenderer.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>

using FormItems::add;
using FormItems::Properties;

namespace {

// This is 217 pixels, and some rows below count on it, such as the gauge's last column 205.
constexpr int W = FormModel::InitialWidth;
constexpr QRgb Screen = PreviewRenderer::ScreenColour;
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Blue = qRgb(0, 0, 255);
// The test pictures: the placeholder and the project's pictures.
constexpr QRgb Bird = qRgb(255, 0, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);
constexpr QRgb Cyan = qRgb(0, 255, 255);
// The height counts in itemHeights_data(), the width in pictureLayout_data().
const QSize BirdSize(8, 6);

// The preview is an RGB32 image, so the value is opaque and can be compared directly with the
// qRgb() constants.
QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

// Measures for an image, as the preview is one, so that the screen's resolution has no say in the
// widths.
QFontMetrics previewMetrics()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(PreviewFont::font(), &device);
}

// A word of letters exactly `pixels` wide in the preview font.
QString wordOfWidth(int pixels)
{
    const QFontMetrics metrics = previewMetrics();
    const QString letters = QStringLiteral("mwnoil");
    for (QChar wide : letters) {
        for (QChar narrow : letters) {
            // A run of the wide letter is filled up with n narrow ones. With 9 pixels for m, 3 for
            // i and 30 wanted, n = 0 gives mmm at 27; n = 1 leaves 27 for three m and gives mmmi
            // at 30. The finished word is measured again, because the division may leave a rest.
            for (int n = 0; n * metrics.horizontalAdvance(narrow) <= pixels; ++n) {
                const QString tail(n, narrow);
                const int rest = pixels - metrics.horizontalAdvance(tail);
                const int count = rest / metrics.horizontalAdvance(wide);
                const QString word = QString(count, wide) + tail;
                if (metrics.horizontalAdvance(word) == pixels)
                    return word;
            }
        }
    }
    // No pair of letters gives this width; wrapping_data() checks for the empty word.
    return QString();
}

} // namespace

// The slots share the temporary folder and the line height, and build their own models. A test
// that changes a picture does so in a file that no other test uses, so the tests do not depend on
// their order.
class TestPreviewRenderer : public QObject {
    Q_OBJECT

public:
    // Measuring the font needs the application object, which QTEST_MAIN creates before the test
    // object.
    TestPreviewRenderer() { m_h = previewMetrics().height(); }

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString projectPath() const { return path(QStringLiteral("project/")); }

    // A form painted once by a fresh renderer, pictures from the test project.
    QImage paint(FormModel &model, const std::optional<QString> &dropTarget = std::nullopt)
    {
        // The folder "program" holds bird.png, the placeholder for pictures that cannot be shown.
        PreviewRenderer renderer(path(QStringLiteral("program")));
        // Painting also lays the form out and sets the top and bottom of its items, hence the
        // model that is not const.
        renderer.paint(model, dropTarget);
        return renderer.previewImage();
    }

    // The form of one item of `type`, painted; returns the item's top and bottom.
    QPair<int, int> paintOne(const QString &type, const Properties &properties, QImage *image = nullptr)
    {
        FormModel model;
        model.setProjectPath(projectPath());
        add(model, type, properties);
        const QImage painted = paint(model);
        if (image)
            *image = painted;
        return {model.items().at(0).top, model.items().at(0).bottom};
    }

    // Filled once by initTestCase() and deleted with the test object.
    QTemporaryDir m_dir;
    int m_h = 0; // the font's line height
    // The room for a line of text: 10 pixels stay free on either side, which leaves 197.
    const int M = W - 20;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir root(m_dir.path());
        // The folder is written Res although pictures are looked up in res: its letter case must
        // not matter.
        QVERIFY(root.mkpath(QStringLiteral("program")) && root.mkpath(QStringLiteral("project/Res")));
        QVERIFY(root.mkpath(QStringLiteral("no-bird")) && root.mkpath(QStringLiteral("broken-bird")));
        QVERIFY(FormItems::writePicture(path(QStringLiteral("program/bird.png")), BirdSize, Bird));
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/Res/red.png")), QSize(12, 5), Red));
        // Wider than the 217 pixels of the screen, for the centred picture that is cut on both
        // sides.
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/Res/wide.png")), QSize(300, 4), Cyan));
        // A good picture in the project but outside Res. It would show as green, so a placeholder
        // means that it was refused and not merely missing.
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/outside.png")), QSize(12, 5), Green));
        QVERIFY(root.mkpath(QStringLiteral("project/Res/Icons")));
        QVERIFY(
            FormItems::writePicture(path(QStringLiteral("project/Res/Icons/green.png")), QSize(3, 3), Green));
        // Long sides are drawn; only more pixels than the limit are refused.
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/Res/long.png")), QSize(20000, 2), Red));
        // This makes 67,125,249 pixels. At one bit a pixel they take about 8 MB, where 32 bits
        // would take some 268 MB.
        QImage overLimit(8193, 8193, QImage::Format_Mono);
        QVERIFY(qint64(overLimit.width()) * overLimit.height() > PreviewPictures::MaxPixels);
        overLimit.fill(0);
        QVERIFY(overLimit.save(path(QStringLiteral("project/Res/huge.png")), "PNG"));
        // Links: one out of the project (to a picture of another), one within it.
        QVERIFY(FormItems::writePicture(path(QStringLiteral("elsewhere.png")), QSize(12, 5), Green));
        // A relative target counts from the link's own folder: two levels up from project/Res is
        // the temporary folder itself.
        QVERIFY(QFile::link(QStringLiteral("../../elsewhere.png"),
                            path(QStringLiteral("project/Res/escape.png"))));
        QVERIFY(QFile::link(QStringLiteral("red.png"), path(QStringLiteral("project/Res/alias.png"))));
        // Pictures that each fit the limit, but not three together.
        QImage large(5000, 5000, QImage::Format_Mono);
        // Each has 25 million pixels. Two make 50 million; three make 75 million, more than the
        // 67,125,249 shown above to exceed the limit.
        large.fill(0);
        for (const char *name : {"large1.png", "large2.png", "large3.png"})
            QVERIFY(large.save(path(QStringLiteral("project/Res/") + QLatin1String(name)), "PNG"));
        for (const QString &broken :
             {QStringLiteral("project/Res/broken.png"), QStringLiteral("broken-bird/bird.png")}) {
            // The PNG signature followed by plain text: by its first bytes the file passes for a
            // PNG, yet it cannot be decoded.
            QFile file(path(broken));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("\x89PNG\r\n\x1a\n not really") > 0);
        }
    }

    void emptyFormIsTheBareScreen()
    {
        FormModel model;
        // RGB32 matters here, because QImage's comparison includes the format.
        QImage expected(W, FormModel::InitialHeight, QImage::Format_RGB32);
        expected.fill(Screen);
        QCOMPARE(paint(model), expected);
        QCOMPARE(model.designerHeight(), FormModel::InitialHeight);
    }

    // Where an item ends, in lines of text (h) and pixels, when it starts at 10.
    void itemHeights_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Properties>("properties");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pixels");
        // A line of text takes h + 1 pixels. Starting at 10, one line ends at h + 11, which the
        // row writes as 1 and 11.
        QTest::newRow("string item") << ItemType::StringItem << Properties() << 1 << 11;
        QTest::newRow("text field") << ItemType::TextField << Properties() << 2 << 21;
        // An empty label still keeps its line, so the result is that of the text field above.
        QTest::newRow("empty label") << ItemType::TextField
                                     << Properties{{QStringLiteral("Label"), QString()}} << 2 << 21;
        // The label line ends at h + 11; 10 rows of box and one pixel more make h + 22.
        QTest::newRow("gauge") << ItemType::Gauge << Properties() << 1 << 22;
        // Date and time each add h + 10 to the label line: (h + 11) + 2 * (h + 10) = 3h + 31. With
        // only one of them it is 2h + 21.
        QTest::newRow("date and time") << ItemType::DateField << Properties() << 3 << 31;
        QTest::newRow("date") << ItemType::DateField
                              << Properties{{QStringLiteral("Mode"), QStringLiteral("DATE")}} << 2 << 21;
        QTest::newRow("time") << ItemType::DateField
                              << Properties{{QStringLiteral("Mode"), QStringLiteral("TIME")}} << 2 << 21;
        // Without a mode the label stands alone, which the wrapping tests make use of.
        QTest::newRow("no mode") << ItemType::DateField << Properties{{QStringLiteral("Mode"), QString()}}
                                 << 1 << 11;
        // Each choice is a box one line high and 3 pixels of space.
        QTest::newRow("three choices") << ItemType::ChoiceGroup << Properties() << 4 << 20;
        QTest::newRow("no choices") << ItemType::ChoiceGroup
                                    << Properties{{QStringLiteral("ItemList"), QString()}} << 1 << 11;
        // A picture adds its height and one pixel to the h + 11 of the label line: the 6 rows of
        // the placeholder end at h + 18, the 5 rows of red.png below at h + 17.
        QTest::newRow("placeholder picture")
            << ItemType::ImageItem << Properties() << 1 << 12 + BirdSize.height();
        QTest::newRow("project picture")
            << ItemType::ImageItem << Properties{{QStringLiteral("Image"), QStringLiteral("red.png")}} << 1
            << 17;
    }

    void itemHeights()
    {
        QFETCH(QString, type);
        QFETCH(Properties, properties);
        QFETCH(int, lines);
        QFETCH(int, pixels);
        FormModel model;
        model.setProjectPath(projectPath());
        add(model, type, properties);
        // The second item is there for the gap: it has to start 10 pixels below the end of the
        // first.
        add(model, ItemType::StringItem);
        paint(model);
        QCOMPARE(model.items().at(0).top, 10);
        QCOMPARE(model.items().at(0).bottom, lines * m_h + pixels);
        QCOMPARE(model.items().at(1).top, lines * m_h + pixels + 10);
    }

    void everyItemTypeIsDrawn_data()
    {
        QTest::addColumn<QString>("type");
        // Taken from the program's own list, so a type added there is tested without a change
        // here.
        for (const ItemTypeDescriptor &type : ItemTypes::all())
            QTest::newRow(qPrintable(type.name)) << type.name;
    }

    // Without a label, what is drawn is the type's own: each has a painter
    // that takes room and draws in it.
    void everyItemTypeIsDrawn()
    {
        QFETCH(QString, type);
        QImage image;
        const auto [top, bottom] = paintOne(type, {{QStringLiteral("Label"), QString()}}, &image);
        QVERIFY(bottom > top);
        bool drawn = false;
        // One pixel in another colour is enough, and both loops stop at it. The last column is
        // left out, since paintings do not cover it.
        for (int y = top; y < bottom && !drawn; ++y) {
            for (int x = 0; x < W - 1 && !drawn; ++x)
                drawn = pixel(image, x, y) != Screen;
        }
        QVERIFY(drawn);
    }

    void tickerBar()
    {
        FormModel model;
        model.setTickerText(QStringLiteral("News"));
        add(model, ItemType::StringItem);
        const QImage image = paint(model);
        // The bar moves the start of the first item from 10 to h + 7.
        QCOMPARE(model.items().at(0).top, m_h + 7);
        // The four corners of the bar, and then pixels just beyond its edges: it covers columns 5
        // to 211 and rows 1 to h + 1, no more. Corners are used because no letter of the text lies
        // there.
        for (const QPoint inside :
             {QPoint(5, 1), QPoint(W - 6, 1), QPoint(5, m_h + 1), QPoint(W - 6, m_h + 1)})
            QCOMPARE(pixel(image, inside.x(), inside.y()), Black);
        for (const QPoint outside : {QPoint(4, 1), QPoint(W - 5, 1), QPoint(5, m_h + 2), QPoint(5, 0)})
            QCOMPARE(pixel(image, outside.x(), outside.y()), Screen);
    }

    void selectionFrameSurroundsTheItem()
    {
        FormModel model;
        add(model, ItemType::StringItem);
        model.selectByName(QStringLiteral("StringItem1"));
        const QImage image = paint(model);
        // The frame runs 3 pixels above the item's top and 4 below its bottom: at row 7 and, for
        // an item that ends at h + 11, at row h + 15.
        const int top = 10 - 3;
        const int bottom = model.items().at(0).bottom + 4;
        for (const QPoint onFrame : {QPoint(5, top), QPoint(W - 6, top), QPoint(5, bottom),
                                     QPoint(W - 6, bottom), QPoint(100, bottom)})
            QCOMPARE(pixel(image, onFrame.x(), onFrame.y()), White);
        // Pixels right beside the frame, inside and outside, show that it is one pixel thick.
        for (const QPoint offFrame : {QPoint(6, top + 1), QPoint(4, top), QPoint(5, top - 1),
                                      QPoint(5, bottom + 1), QPoint(W - 5, top)})
            QCOMPARE(pixel(image, offFrame.x(), offFrame.y()), Screen);
    }

    void gaugeBar_data()
    {
        QTest::addColumn<QString>("initValue");
        QTest::addColumn<QString>("maxValue");
        QTest::addColumn<int>("barEnd"); // last gray column, -1 for no bar
        QTest::newRow("half") << QStringLiteral("50") << QStringLiteral("100") << 102;
        // The borders of the box are columns 10 and 206, so a full bar covers 11 to 205.
        QTest::newRow("full") << QStringLiteral("100") << QStringLiteral("100") << 205;
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("100") << -1;
        // A value past the maximum is not cut down to a full bar; no bar is drawn at all.
        QTest::newRow("above the maximum") << QStringLiteral("101") << QStringLiteral("100") << -1;
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("100") << -1;
        QTest::newRow("no value") << QString() << QStringLiteral("100") << -1;
        QTest::newRow("no maximum") << QStringLiteral("50") << QString() << -1;
        // Values with a fraction are not accepted, so the bar stays away although 1.5 of 3 would
        // be half.
        QTest::newRow("not whole numbers") << QStringLiteral("1.5") << QStringLiteral("3") << -1;
        QTest::newRow("maximum zero") << QStringLiteral("0") << QStringLiteral("0") << -1;
    }

    void gaugeBar()
    {
        QFETCH(QString, initValue);
        QFETCH(QString, maxValue);
        QFETCH(int, barEnd);
        QImage image;
        paintOne(ItemType::Gauge,
                 {{QStringLiteral("InitValue"), initValue}, {QStringLiteral("MaxValue"), maxValue}}, &image);
        const int y = 10 + m_h + 1; // the box's top
        QCOMPARE(pixel(image, 10, y), Black);
        QCOMPARE(pixel(image, W - 11, y + 9), Black);
        if (barEnd < 0) {
            // One pixel inside the corner: the box is drawn, but it is empty.
            QCOMPARE(pixel(image, 11, y + 1), Screen);
            return;
        }
        QCOMPARE(pixel(image, 11, y + 1), Gray);
        QCOMPARE(pixel(image, barEnd, y + 8), Gray);
        // After the bar comes the empty box or, when the bar is full, the black border. That is
        // why only gray is ruled out here.
        QVERIFY(pixel(image, barEnd + 1, y + 4) != Gray);
        QCOMPARE(pixel(image, 11, y + 9), Black);
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");
        const QString fits = wordOfWidth(M);
        const QString tooWide = wordOfWidth(M + 1);
        QVERIFY(!fits.isEmpty() && !tooWide.isEmpty());
        // 98 + 10 = 108 pixels: one such word fits into the 197 of a line, but two with a blank
        // between them do not.
        const QString half = wordOfWidth(M / 2 + 10);
        QTest::newRow("exactly as wide as a line") << fits << 1;
        QTest::newRow("one pixel wider") << tooWide << 2; // a blank line, then the word
        QTest::newRow("two words too wide together") << half + QLatin1Char(' ') + half << 2;
        // A blank line, the word, and then x on a line of its own, as nothing fits beside the
        // word.
        QTest::newRow("over-wide first word") << tooWide + QStringLiteral(" x") << 3;
        // Here x takes the first line, so no blank line arises: x, the word, x.
        QTest::newRow("over-wide later word") << QStringLiteral("x ") + tooWide + QStringLiteral(" x") << 3;
    }

    void wrapping()
    {
        QFETCH(QString, label);
        QFETCH(int, lines);
        // A DateField without a mode shows its label alone.
        const auto [top, bottom] = paintOne(
            ItemType::DateField, {{QStringLiteral("Label"), label}, {QStringLiteral("Mode"), QString()}});
        // With nothing but the label, the item is as high as its lines, each of h + 1 pixels.
        QCOMPARE(bottom - top, lines * (m_h + 1));
    }

    void wrappedLabelStartsWithTwoBlanks()
    {
        // Both lines begin with the same letter, so the blank space that belongs to the letter
        // itself cancels out when their first ink is compared.
        const QString word = QStringLiteral("Hello");
        QImage image;
        const auto [top, bottom] =
            paintOne(ItemType::DateField,
                     {{QStringLiteral("Label"), QStringList(12, word).join(QLatin1Char(' '))},
                      {QStringLiteral("Mode"), QString()}},
                     &image);
        // Makes sure that there is a second line to measure.
        QVERIFY(bottom - top >= 2 * (m_h + 1));
        // Goes through the columns from left to right and returns the first that has ink within
        // the rows of the line, or -1 for an empty line.
        const auto firstInk = [&image](int lineTop, int lineHeight) {
            for (int x = 0; x < W; ++x) {
                for (int y = lineTop; y < lineTop + lineHeight; ++y) {
                    if (pixel(image, x, y) != Screen)
                        return x;
                }
            }
            return -1;
        };
        const int firstLine = firstInk(top, m_h);
        const int secondLine = firstInk(top + m_h + 1, m_h);
        // The second line starts at the margin or a little after it; the check also rules out the
        // -1 of an empty line.
        QVERIFY(secondLine >= 10);
        QCOMPARE(firstLine - secondLine, previewMetrics().horizontalAdvance(QStringLiteral("  ")));
    }

    void choiceBoxes_data()
    {
        QTest::addColumn<QString>("choiceType");
        QTest::addColumn<bool>("exclusive");
        QTest::newRow("exclusive") << QStringLiteral("EXCLUSIVE") << true;
        QTest::newRow("multiple") << QStringLiteral("MULTIPLE") << false;
        // In lower case the name is not taken for EXCLUSIVE, and the boxes look like those of
        // MULTIPLE.
        QTest::newRow("type names are case-sensitive") << QStringLiteral("exclusive") << false;
    }

    void choiceBoxes()
    {
        QFETCH(QString, choiceType);
        QFETCH(bool, exclusive);
        QImage image;
        paintOne(ItemType::ChoiceGroup, {{QStringLiteral("ChoiceType"), choiceType}}, &image);
        // The first box starts below the label line, the second h + 3 lower: h rows of box and 3
        // of space.
        const int first = 10 + m_h + 1;
        const int second = first + m_h + 3;
        // Rounded boxes leave their corner pixels out; the first one is marked.
        QCOMPARE(pixel(image, 10, first), exclusive ? Screen : Black);
        QCOMPARE(pixel(image, 11, first), Black);
        // The gray mark is looked for 3 pixels inside the box, clear of its border. A group that
        // is not exclusive shows none there.
        QCOMPARE(pixel(image, 13, first + 3), exclusive ? Gray : Screen);
        QCOMPARE(pixel(image, 13, second + 3), Screen);
        QCOMPARE(pixel(image, 10, second), exclusive ? Screen : Black);
    }

    void pictureLayout_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRgb>("colour");
        const QString bird; // missing: the placeholder, 8 wide
        QTest::newRow("default") << bird << QStringLiteral("LAYOUT_DEFAULT") << 10 << 8 << Bird;
        QTest::newRow("left") << bird << QStringLiteral("LAYOUT_LEFT") << 10 << 8 << Bird;
        // (217 - 8) / 2 is 104, so the picture covers columns 104 to 111.
        QTest::newRow("center") << bird << QStringLiteral("LAYOUT_CENTER") << (W - 8) / 2 << 8 << Bird;
        // Columns 199 to 206, which keeps 10 pixels free on the right as well.
        QTest::newRow("right") << bird << QStringLiteral("LAYOUT_RIGHT") << W - 18 << 8 << Bird;
        // A layout that gives no horizontal place leaves the picture at the left margin.
        QTest::newRow("other layout") << bird << QStringLiteral("LAYOUT_VCENTER") << 10 << 8 << Bird;
        // (217 - 300) / 2, rounded toward zero: cut on both sides.
        QTest::newRow("center, wider than the screen")
            << QStringLiteral("wide.png") << QStringLiteral("LAYOUT_CENTER") << -41 << 300 << Cyan;
    }

    void pictureLayout()
    {
        QFETCH(QString, image);
        QFETCH(QString, layout);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(QRgb, colour);
        QImage painted;
        paintOne(ItemType::ImageItem, {{QStringLiteral("Image"), image}, {QStringLiteral("Layout"), layout}},
                 &painted);
        const int y = 10 + m_h + 1;
        // For wide.png this is -41 + 300 - 1 = 258. The checks below bring both ends back into the
        // image, to 0 and to 215, the last column that paintings cover.
        const int right = left + width - 1;
        QCOMPARE(pixel(painted, qMax(left, 0), y), colour);
        QCOMPARE(pixel(painted, qMin(right, W - 2), y), colour);
        // The pixel beside an edge can be checked only where that edge is visible.
        if (left > 0)
            QCOMPARE(pixel(painted, left - 1, y), Screen);
        if (right < W - 2)
            QCOMPARE(pixel(painted, right + 1, y), Screen);
    }

    void pictureSource_data()
    {
        QTest::addColumn<QString>("image");
        // The colour tells the outcome: red or green for a picture of the project, Bird for the
        // placeholder.
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("from res, folder named Res") << QStringLiteral("red.png") << Red;
        // No folder sub is ever made, so the name has to be tidied as text before the file is
        // looked up.
        QTest::newRow("through a subfolder and back") << QStringLiteral("sub/../red.png") << Red;
        // Names written on Windows match in any letter case.
        QTest::newRow("name in capitals") << QStringLiteral("RED.PNG") << Red;
        QTest::newRow("folder and name in other cases") << QStringLiteral("icons\\Green.Png") << Green;
        // Only 2 pixels high, so it has 40,000 in all, far below the limit.
        QTest::newRow("wider than 16,384 pixels") << QStringLiteral("long.png") << Red;
        QTest::newRow("more pixels than the limit") << QStringLiteral("huge.png") << Bird;
        QTest::newRow("missing") << QStringLiteral("nothere.png") << Bird;
        QTest::newRow("no name") << QString() << Bird;
        QTest::newRow("undecodable") << QStringLiteral("broken.png") << Bird;
        // The file exists and can be decoded, so the placeholder shows that the way out of Res was
        // refused.
        QTest::newRow("out of res") << QStringLiteral("../outside.png") << Bird;
        QTest::newRow("out of res, Windows separators") << QStringLiteral("..\\outside.png") << Bird;
        QTest::newRow("absolute path") << path(QStringLiteral("project/outside.png")) << Bird;
        QTest::newRow("drive letter") << QStringLiteral("c:\\stars.png") << Bird;
        QTest::newRow("link out of the project") << QStringLiteral("escape.png") << Bird;
        // A link is judged by where it leads, and red.png lies in the project.
        QTest::newRow("link inside the project") << QStringLiteral("alias.png") << Red;
    }

    void pictureSource()
    {
        QFETCH(QString, image);
        QFETCH(QRgb, colour);
        QImage painted;
        paintOne(ItemType::ImageItem, {{QStringLiteral("Image"), image}}, &painted);
        // The top left pixel of the picture: at the left margin, right below the label line.
        QCOMPARE(pixel(painted, 10, 10 + m_h + 1), colour);
    }

    // The pictures of a form share one budget of pixels: past it they show the
    // placeholder, and the reason is told once.
    void picturesOfAFormShareOnePixelBudget()
    {
        // The height of an item that shows the placeholder: its bottom less the 10 at which it
        // starts.
        const int placeholderItem =
            paintOne(ItemType::ImageItem, {{QStringLiteral("Image"), QString()}}).second - 10;
        FormModel model;
        model.setProjectPath(projectPath());
        for (const char *name : {"large1.png", "large2.png", "large3.png"})
            add(model, ItemType::ImageItem, {{QStringLiteral("Image"), QLatin1String(name)}});
        PreviewRenderer renderer(path(QStringLiteral("program")));
        // An empty range of rows lays the form out without drawing it, and the heights are all
        // this test needs.
        renderer.paint(model, std::nullopt, {0, 0});
        const ItemList &items = model.items();
        // More than 5000 means that the item got room for the real picture, which is 5000 rows
        // high.
        QVERIFY(items.at(0).bottom - items.at(0).top > 5000);
        QVERIFY(items.at(1).bottom - items.at(1).top > 5000);
        // The third picture would go past the budget, so its item is only as high as one with the
        // placeholder.
        QCOMPARE(items.at(2).bottom - items.at(2).top, placeholderItem);
        const QStringList notices = renderer.takeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("large3.png")), qPrintable(notices.first()));
        // The same form meets the same limit again, but the notice has been given already.
        renderer.paint(model, std::nullopt, {0, 0});
        QCOMPARE(renderer.takeNotices(), QStringList());
    }

    // The res folder's listing is kept between paintings, yet a picture added
    // later is found at the next painting.
    void pictureAddedLaterIsFound()
    {
        FormModel model;
        model.setProjectPath(projectPath());
        // The file made below has its name in lower case. It can only be matched through the
        // folder's listing, so a listing kept too long would show here.
        add(model, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("LATE.PNG")}});
        PreviewRenderer renderer(path(QStringLiteral("program")));
        const int y = 10 + m_h + 1;
        // This painting sees the folder while the file is still absent.
        renderer.paint(model);
        QCOMPARE(pixel(renderer.previewImage(), 10, y), Bird);
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/Res/late.png")), QSize(12, 5), Green));
        renderer.paint(model);
        QCOMPARE(pixel(renderer.previewImage(), 10, y), Green);
    }

    void noDecodablePicture_data()
    {
        QTest::addColumn<QString>("placeholderFolder");
        QTest::newRow("no bird.png") << QStringLiteral("no-bird");
        QTest::newRow("broken bird.png") << QStringLiteral("broken-bird");
    }

    void noDecodablePicture()
    {
        QFETCH(QString, placeholderFolder);
        FormModel model;
        model.setProjectPath(projectPath());
        add(model, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("broken.png")}});
        PreviewRenderer renderer(path(placeholderFolder));
        renderer.paint(model);
        // Neither the picture nor the placeholder can be decoded, so the picture takes no rows.
        // What remains is the label line and the closing pixel: h + 12.
        QCOMPARE(model.items().at(0).bottom, 10 + m_h + 1 + 1);
    }

    void changedPictureShowsAtTheNextPainting()
    {
        const QString file = path(QStringLiteral("project/Res/changing.png"));
        QVERIFY(FormItems::writePicture(file, QSize(12, 5), Red));
        FormModel model;
        model.setProjectPath(projectPath());
        add(model, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("changing.png")}});
        PreviewRenderer renderer(path(QStringLiteral("program")));
        const int y = 10 + m_h + 1;
        renderer.paint(model);
        QCOMPARE(pixel(renderer.previewImage(), 10, y), Red);

        // Same size on disk perhaps, but a later modification time.
        const QDateTime modified = QFileInfo(file).lastModified();
        QVERIFY(FormItems::writePicture(file, QSize(12, 5), Green));
        QFile changed(file);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file.
        QVERIFY(changed.open(QIODevice::ReadWrite));
        // The time is put a minute ahead, because two writes in quick succession may get the same
        // time on a file system with coarse time stamps.
        QVERIFY(changed.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
        changed.close();
        renderer.paint(model);
        QCOMPARE(pixel(renderer.previewImage(), 10, y), Green);
    }

    void insertionMarker_data()
    {
        // An unset target means that nothing is dragged; a set one that matches no item's name
        // means a drag over empty space. Neither shows a marker.
        QTest::addColumn<std::optional<QString>>("dropTarget");
        QTest::addColumn<int>("markedItem"); // -1: no marker
        QTest::newRow("dragging onto the second item") << std::optional(QStringLiteral("StringItem2")) << 1;
        QTest::newRow("dragging onto the first item") << std::optional(QStringLiteral("StringItem1")) << 0;
        QTest::newRow("dragging over no item") << std::optional(QStringLiteral("none")) << -1;
        QTest::newRow("not dragging") << std::optional<QString>() << -1;
    }

    void insertionMarker()
    {
        QFETCH(std::optional<QString>, dropTarget);
        QFETCH(int, markedItem);
        FormModel model;
        add(model, ItemType::StringItem);
        add(model, ItemType::StringItem);
        PreviewRenderer renderer(path(QStringLiteral("program")));
        renderer.paint(model);
        // The marker has to appear in a picture that was painted without it just before, as when a
        // drag begins.
        renderer.paint(model, dropTarget);
        const QImage &image = renderer.previewImage();
        int bluePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            // A true comparison adds 1, so the sum is the number of blue pixels in the whole
            // image.
            for (int x = 0; x < image.width(); ++x)
                bluePixels += pixel(image, x, y) == Blue;
        }
        if (markedItem < 0) {
            QCOMPARE(bluePixels, 0);
            return;
        }
        // Columns 5 to 211 are 207 pixels, which is W - 10. With both ends checked below, the
        // marker is a single row and nothing else is blue.
        QCOMPARE(bluePixels, W - 10);
        const int y = model.items().at(markedItem).top - 2;
        QCOMPARE(pixel(image, 5, y), Blue);
        QCOMPARE(pixel(image, W - 6, y), Blue);
    }

    // A painting during a drag that pushes the items down and makes the form
    // taller ends with the marker above the target where it now is.
    void markerFollowsAPaintingThatMakesTheFormTaller()
    {
        FormModel model;
        PreviewRenderer renderer(path(QStringLiteral("program")));
        // The preview has been taller before, which a cleared form keeps.
        for (int i = 0; i < 40; ++i)
            add(model, ItemType::StringItem);
        // This makes the renderer's image tall. clearForm() resets the form's height but not that
        // image, so the form can grow later within an image that is already there.
        renderer.paint(model);
        model.clearForm();
        for (int i = 0; i < 4; ++i)
            add(model, ItemType::StringItem);
        const QString target = model.items().at(3).name;
        renderer.paint(model, target);
        const int heightBefore = model.designerHeight();
        const int markerBefore = model.items().at(3).top - 2;

        // A property is set on the selected item. The selection is dropped again afterwards, so
        // that no selection frame is drawn.
        model.selectByName(model.items().at(0).name);
        // 200 words wrap over many lines and push the target, three items further on, down the
        // form.
        model.setSelectedProperty(QStringLiteral("Label"),
                                  QStringList(200, QStringLiteral("word")).join(QLatin1Char(' ')));
        model.unselectAll();
        renderer.paint(model, target);
        QVERIFY(model.designerHeight() > heightBefore);
        const QImage &image = renderer.previewImage();
        const int markerNow = model.items().at(3).top - 2;
        QCOMPARE(pixel(image, 5, markerNow), Blue);
        QCOMPARE(pixel(image, W - 6, markerNow), Blue);
        // The old marker must be gone, not merely joined by a new one.
        QVERIFY(pixel(image, 5, markerBefore) != Blue);
    }

    void formGrowsAndNeverShrinks()
    {
        FormModel model;
        PreviewRenderer renderer(path(QStringLiteral("program")));
        renderer.paint(model);
        // The form's height is worked out while painting, so each added item is painted before the
        // loop looks at the height again.
        while (model.designerHeight() == FormModel::InitialHeight) {
            add(model, ItemType::TextField);
            renderer.paint(model);
        }
        const int lastBottom = model.items().items().back().bottom;
        // The form grows once its last item plus 10 pixels passes the initial height, and its new
        // height then leaves 20 pixels below that item.
        QVERIFY(lastBottom + 10 > FormModel::InitialHeight);
        QCOMPARE(model.designerHeight(), lastBottom + 20);
        QCOMPARE(renderer.previewImage().height(), lastBottom + 20);
        const int grown = model.designerHeight();

        model.selectByName(model.items().items().back().name);
        model.deleteSelected();
        renderer.paint(model);
        // Fewer items do not make the form lower again; only clearing it does, as the next step
        // shows.
        QCOMPARE(model.designerHeight(), grown);

        // The form goes back to its initial height, but the renderer's image stays as tall as it
        // was. Code that reads the image must therefore take the height from the model.
        model.clearForm();
        renderer.paint(model);
        QCOMPARE(model.designerHeight(), FormModel::InitialHeight);
        QCOMPARE(renderer.previewImage().height(), grown);
    }

    // A renderer that has painted the form before draws only what changed; the
    // picture must be the one a fresh renderer draws. (The last row and column
    // are never painted over, so they may keep older drawing.)
    void repaintingMatchesAFreshPainting()
    {
        const QString changing = path(QStringLiteral("project/Res/repaint.png"));
        QVERIFY(FormItems::writePicture(changing, QSize(30, 20), Red));
        FormModel model;
        model.setProjectPath(projectPath());
        PreviewRenderer renderer(path(QStringLiteral("program")));
        std::optional<QString> dropTarget;
        // Goes round the six types in turn, so 40 items hold seven of each of the first four and
        // six of each of the last two.
        const auto addMixed = [&model](int count) {
            const QString types[] = {ItemType::StringItem,  ItemType::TextField, ItemType::DateField,
                                     ItemType::ChoiceGroup, ItemType::Gauge,     ItemType::ImageItem};
            for (int i = 0; i < count; ++i)
                add(model, types[i % 6], {{QStringLiteral("Image"), QStringLiteral("repaint.png")}});
        };
        // The steps build on each other: each starts from the form and the picture that the one
        // before left behind, so their order matters. The item selected in the second step, for
        // instance, has its label wrapped, is moved and is later deleted.
        const QList<QPair<const char *, std::function<void()>>> steps = {
            {"a form of mixed items", [&] { addMixed(40); }},
            {"an item selected", [&] { model.selectByName(model.items().at(3).name); }},
            {"its label wrapped",
             [&] {
                 model.setSelectedProperty(QStringLiteral("Label"),
                                           QStringList(30, QStringLiteral("word")).join(QLatin1Char(' ')));
             }},
            {"a ticker", [&] { model.setTickerText(QStringLiteral("News")); }},
            {"a drag over an item", [&] { dropTarget = model.items().at(20).name; }},
            {"the item moved",
             [&] {
                 dropTarget.reset();
                 // Takes the item with the long label away from near the top, so the items between
                 // the two places shift as well.
                 model.moveItem(3, 25);
             }},
            {"the picture changed",
             [&] {
                 // The new picture has the same size as the old one, so the time is moved on by a
                 // minute to make the change noticeable.
                 const QDateTime modified = QFileInfo(changing).lastModified();
                 QVERIFY(FormItems::writePicture(changing, QSize(30, 20), Cyan));
                 QFile file(changing);
                 QVERIFY(file.open(QIODevice::ReadWrite) &&
                         file.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
             }},
            {"the selected item deleted", [&] { model.deleteSelected(); }},
            {"the ticker removed", [&] { model.setTickerText(QString()); }},
            {"the form emptied and refilled",
             [&] {
                 model.clearForm();
                 addMixed(3);
             }},
            {"a longer form", [&] { addMixed(80); }},
        };
        for (const auto &[name, change] : steps) {
            change();
            renderer.paint(model, dropTarget);
            // Nothing has changed since the painting before, so this one must leave the picture as
            // it is.
            renderer.paint(model, dropTarget);
            PreviewRenderer fresh(path(QStringLiteral("program")));
            fresh.paint(model, dropTarget);
            // The two images may differ in height, as the older renderer's does not shrink.
            // Compared are the rows that both images and the form have, less the last one.
            const int height = std::min({model.designerHeight(), fresh.previewImage().height(),
                                         renderer.previewImage().height()}) -
                               1;
            const QRect compared(0, 0, W - 1, height);
            QVERIFY2(renderer.previewImage().copy(compared) == fresh.previewImage().copy(compared), name);
        }
    }

    // A renderer that paints other rows each time (a scrolled designer) draws
    // them as a whole painting of the form would.
    void paintedRowsMatchAWholePainting()
    {
        FormModel model;
        model.setProjectPath(projectPath());
        const QString types[] = {ItemType::StringItem,  ItemType::TextField, ItemType::DateField,
                                 ItemType::ChoiceGroup, ItemType::Gauge,     ItemType::ImageItem};
        for (int i = 0; i < 60; ++i)
            add(model, types[i % 6], {{QStringLiteral("Image"), QStringLiteral("red.png")}});
        model.selectByName(model.items().at(30).name);
        PreviewRenderer renderer(path(QStringLiteral("program")));
        // The ranges overlap, jump, shrink to a single row and begin above the form. Their order
        // matters, since the renderer comes to each with the rows it painted for the one before.
        const QList<QPair<int, int>> windows = {{0, 300},     {100, 400}, {1500, 1800}, {1450, 2100},
                                                {120, 121},   {0, 3000},  {2000, 2300}, {-50, 100},
                                                {2900, 9000}, {700, 1000}};
        for (const auto &[top, bottom] : windows) {
            // The ticker moves the items down, so rows painted for earlier ranges no longer fit.
            if (top == 1450)
                model.setTickerText(QStringLiteral("News")); // everything moves
            renderer.paint(model, std::nullopt, {top, bottom});
            PreviewRenderer whole(path(QStringLiteral("program")));
            whole.paint(model);
            const QImage &image = renderer.previewImage();
            // The row of the form at which the image starts, needed to turn rows of the form into
            // rows of the image.
            const int first = renderer.previewTop();
            // The range is first cut to the form: for -50 to 100 the image has to start no lower
            // than row 0, and a range past the end need only be covered up to designerHeight().
            QVERIFY(first <= std::max(top, 0));
            QVERIFY(first + image.height() >= std::min(bottom, model.designerHeight()));
            // The image may reach past the range by 512 rows in all: for 120 to 121 it has at most
            // 513.
            QVERIFY(image.height() <= bottom - top + 2 * 256);
            // Takes the rows that image and form share, without the form's last row and column. In
            // the image they lie higher by first: if that is 1280, row 1500 of the form is row 220
            // of the image.
            const QRect rows(0, first, W - 1, std::min(image.height(), model.designerHeight() - 1 - first));
            QVERIFY2(image.copy(rows.translated(0, -first)) == whole.previewImage().copy(rows),
                     qPrintable(QStringLiteral("rows %1 to %2").arg(top).arg(bottom)));
        }
    }

    // Large, odd input is laid out top to bottom and drawn wherever it lies,
    // far below the height an image of the whole form could have.
    void outsizedForms()
    {
        FormModel model;
        model.setProjectPath(projectPath());
        const QString tall = path(QStringLiteral("project/Res/tall.png"));
        QVERIFY(FormItems::writePicture(tall, QSize(2, 16384), Red));
        // The pictures alone make 8 * 16,384 = 131,072 rows. At 2 pixels wide they still have few
        // pixels, so the shared budget is not touched.
        for (int i = 0; i < 8; ++i)
            add(model, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("tall.png")}});
        // A single word of 100,000 letters offers no blank to wrap at; the 20,000 short words
        // after it wrap over a great many lines.
        add(model, ItemType::StringItem, {{QStringLiteral("Text"), QString(100000, QLatin1Char('w'))}});
        add(model, ItemType::StringItem,
            {{QStringLiteral("Text"), QStringList(20000, QStringLiteral("ab")).join(QLatin1Char(' '))}});
        for (int i = 0; i < 2000; ++i)
            add(model, i % 2 ? ItemType::ChoiceGroup : ItemType::Gauge);
        add(model, ItemType::StringItem);
        const QString last = model.items().items().back().name;
        model.selectByName(last);
        PreviewRenderer renderer(path(QStringLiteral("program")));
        renderer.paint(model, std::nullopt, {0, 0}); // laid out, nothing drawn
        QVERIFY(model.designerHeight() > 200000);
        // Each item starts 10 pixels below the one before, so nothing overlaps or drifts however
        // far down it lies.
        for (int i = 1; i < model.itemCount(); ++i)
            QCOMPARE(model.items().at(i).top, model.items().at(i - 1).bottom + 10);

        // Known only since the layout above. The 20 rows painted on either side leave room for the
        // item's selection frame.
        const int top = model.items().items().back().top;
        const int bottom = model.items().items().back().bottom;
        renderer.paint(model, std::nullopt, {top - 20, bottom + 20});
        const QImage &image = renderer.previewImage();
        // The image's size follows the range and not the form, which is more than 200,000 rows
        // high.
        QVERIFY(image.height() < 1000);
        const int first = renderer.previewTop();
        // The frame lies where selectionFrameSurroundsTheItem() finds it, 3 pixels above and 4
        // below, here less the image's first row.
        QCOMPARE(pixel(image, 5, top - 3 - first), White);
        QCOMPARE(pixel(image, W - 6, bottom + 4 - first), White);
        QCOMPARE(pixel(image, 5, bottom + 5 - first), Screen);
    }
};

QTEST_MAIN(TestPreviewRenderer)
#include "tst_previewrenderer.moc"
