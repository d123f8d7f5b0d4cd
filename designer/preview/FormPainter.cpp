/*
 * Draws a form's preview, or only measures it, with the same code. Each item painter takes the y
 * it starts at, puts its wrapped label first, draws its content below or along with it and returns
 * the y of the next free row, so results can be chained from item to item. Everything drawn passes
 * through shows(), which is false without a painter and outside the visible rows, while the
 * returned y never depends on it. A row range therefore has to be set before the drawing it is
 * meant to limit.
 */
#include "designer/preview/FormPainter.h"

#include "designer/model/FormItem.h"
#include "designer/preview/PreviewText.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <iterator>

using Preview::area;
using Preview::down;
using Preview::ScreenColour;

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Blue = qRgb(0, 0, 255);

constexpr int MaxY = 1 << 30;

const QString Exclusive = QStringLiteral("EXCLUSIVE");
const QString LayoutCenter = QStringLiteral("LAYOUT_CENTER");
const QString LayoutRight = QStringLiteral("LAYOUT_RIGHT");
const QString ModeDate = QStringLiteral("DATE");
const QString ModeTime = QStringLiteral("TIME");
const QString ModeDateTime = QStringLiteral("DATE_TIME");
const QString DateSample = QStringLiteral("Date __:__:__");
const QString TimeSample = QStringLiteral("Time __:__");

} // namespace

int Preview::down(int y, int by)
{
    // The sum is made in 64 bits so that it cannot overflow before it is capped. The cap of 2^30
    // leaves room for the small plain int additions the painters make to y, such as y + h + 6.
    return static_cast<int>(std::min<qint64>(qint64(y) + by, MaxY));
}

// The text and picture sources are kept by reference and must outlive this object. The line height
// is read once, so all rows use the same one.
FormPainter::FormPainter(QPainter *painter, PreviewText &text, PreviewPictures::Painting &pictures, int width)
    : m_painter(painter), m_text(text), m_pictures(pictures), W(width), h(text.lineHeight())
{
}

void FormPainter::setVisibleRows(int top, int bottom)
{
    m_visibleTop = top;
    m_visibleBottom = bottom;
}

void FormPainter::fill(const QRect &rect, QRgb colour)
{
    // Empty rectangles are dropped here, so callers may pass areas that have shrunk to nothing,
    // such as a gauge bar for value 0. QRect's bottom() is the last row inside, hence the + 1 for
    // the excluded bottom.
    if (rect.width() > 0 && rect.height() > 0 && shows(rect.top(), rect.bottom() + 1))
        m_painter->fillRect(rect, QColor::fromRgb(colour));
}

int FormPainter::tickerBottom() const
{
    return h + 2;
}

int FormPainter::belowTicker() const
{
    // Leaves five rows below the ticker bar, so a selection frame around an item starting here,
    // which begins three rows higher, still stays clear of the bar.
    return h + 7;
}

void FormPainter::ticker(const QString &tickerText)
{
    fill(area(5, 1, W - 5, tickerBottom()), Black);
    text(10, 2, tickerText, White, Black);
}

void FormPainter::insertionMarker(int y)
{
    fill(area(5, y, W - 5, y + 1), Blue);
}

void FormPainter::selectionFrame(int top, int bottom)
{
    frame(area(5, top - 3, W - 5, bottom + 5), White);
}

int FormPainter::item(ItemKind kind, const FormItem &item, int y)
{
    struct KindPainter {
        ItemKind kind;
        int (FormPainter::*paint)(const FormItem &, int);
    };
    // Indexed by kind: a kind without its painter, or one out of place, does not compile.
    static constexpr KindPainter painters[] = {
        {ItemKind::StringItem, &FormPainter::stringItem}, {ItemKind::TextField, &FormPainter::textField},
        {ItemKind::DateField, &FormPainter::dateField},   {ItemKind::ChoiceGroup, &FormPainter::choiceGroup},
        {ItemKind::Gauge, &FormPainter::gauge},           {ItemKind::ImageItem, &FormPainter::imageItem},
    };
    static_assert(std::size(painters) == std::size_t(ItemKind::Count), "every kind of item needs a painter");
    static_assert(
        [] {
            for (std::size_t i = 0; i < std::size(painters); ++i) {
                if (painters[i].kind != ItemKind(i))
                    return false;
            }
            return true;
        }(),
        "the painters stand in the order of their kinds");
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the table, such as ItemKind::Count, draws nothing and takes no height.
    return index < std::size(painters) ? (this->*painters[index].paint)(item, y) : y;
}

// A 1-pixel border along the inside of `rect`, the inside left as it is.
void FormPainter::frame(const QRect &rect, QRgb colour)
{
    const int l = rect.left(), t = rect.top(), r = rect.right() + 1, b = rect.bottom() + 1;
    fill(area(l, t, r, t + 1), colour);
    fill(area(l, b - 1, r, b), colour);
    fill(area(l, t, l + 1, b), colour);
    fill(area(r - 1, t, r, b), colour);
}

// A black outline filled with the screen colour.
void FormPainter::box(const QRect &rect)
{
    fill(rect, Black);
    fill(rect.adjusted(1, 1, -1, -1), ScreenColour);
}

// As box, with the corners of a 3-by-3 ellipse: the corner pixels are left out.
void FormPainter::roundedBox(const QRect &rect, QRgb inside)
{
    const int l = rect.left(), t = rect.top(), r = rect.right() + 1, b = rect.bottom() + 1;
    fill(area(l + 1, t, r - 1, t + 1), Black);
    fill(area(l + 1, b - 1, r - 1, b), Black);
    fill(area(l, t + 1, l + 1, b - 1), Black);
    fill(area(r - 1, t + 1, r, b - 1), Black);
    fill(area(l + 1, t + 1, r - 1, b - 1), inside);
}

// Text with its top left corner at (x, y), over its own background.
void FormPainter::text(int x, int y, const QString &text, QRgb ink, QRgb background)
{
    // Asked before the cell is requested, so measuring and hidden rows cost no text rendering; it
    // also guarantees a painter for the drawing below.
    if (!shows(y, y + h))
        return;
    const QImage cell = m_text.cell(text, ink, background);
    if (!cell.isNull())
        m_painter->drawImage(x, y, cell);
}

void FormPainter::clippedText(int x, int y, const QString &text, const QRect &clip)
{
    if (!shows(clip.top(), clip.bottom() + 1))
        return;
    const QImage cell = m_text.cell(text, Black, ScreenColour);
    // Only the part of the cell inside the clip is copied, and moving it back by (x, y) gives its
    // place in the cell. With W = 200, a text field's cell 300 pixels wide at x = 13 is cut at
    // 188, so its first 175 columns are drawn.
    const QRect shown = clip & QRect(QPoint(x, y), cell.size());
    if (!shown.isEmpty())
        m_painter->drawImage(shown.topLeft(), cell, shown.translated(-x, -y));
}

// A label at x = 10, wrapped at blanks where it is wider than the screen less
// its margins. The first line of a wrapped label starts with two blanks, a word
// wider than a line stands alone on its own, and when that is the first word a
// line of a single blank comes before it.
int FormPainter::wrapped(const QString &label, int y)
{
    const int maxWidth = W - 20;
    if (m_text.width(label) <= maxWidth)
        return line(label, y);
    const QStringList words = label.split(QLatin1Char(' '));
    QString current;
    // Round 0 adds an empty word, which gives the first line its second blank. When a word does
    // not fit, the text before it is drawn and the word starts the next line without a blank: if "
    // aa bb" fits but "  aa bb cc" does not, the lines are "  aa bb" and "cc". The last line is
    // drawn after the loop, so even an empty label takes one line.
    for (int i = 0; i <= words.size(); ++i) {
        const QString previous = current;
        const QString word = i == 0 ? QString() : words.at(i - 1);
        current += QLatin1Char(' ') + word;
        if (m_text.width(current) > maxWidth) {
            y = line(previous, y);
            current = word;
        }
    }
    return line(current, y);
}

int FormPainter::line(const QString &lineText, int y)
{
    text(10, y, lineText, Black, ScreenColour);
    return down(y, h + 1);
}

int FormPainter::stringItem(const FormItem &item, int y)
{
    return wrapped(item.label + QLatin1Char(' ') + item.text, y);
}

int FormPainter::textField(const FormItem &item, int y)
{
    y = wrapped(item.label, y);
    box(area(10, y, W - 10, y + h + 6));
    // The text stays on one line and is cut, not wrapped, at one pixel before the right border. It
    // stands three rows below the top of the box.
    clippedText(13, y + 3, item.text, area(10, y + 3, W - 12, y + h + 4));
    return down(y, h + 10);
}

int FormPainter::dateField(const FormItem &item, int y)
{
    y = wrapped(item.label, y);
    // DATE_TIME meets both conditions and gets two sample lines, the date above the time; an
    // unknown mode shows the label alone.
    if (item.mode == ModeDate || item.mode == ModeDateTime) {
        text(10, y, DateSample, Black, ScreenColour);
        y = down(y, h + 10);
    }
    if (item.mode == ModeTime || item.mode == ModeDateTime) {
        text(10, y, TimeSample, Black, ScreenColour);
        y = down(y, h + 10);
    }
    return y;
}

int FormPainter::imageItem(const FormItem &item, int y)
{
    y = wrapped(item.label, y);
    // Fetched even when only measuring, because the item's height depends on the picture's.
    // Without a picture the item still moves y on by one row.
    const QImage picture = m_pictures.picture(item.image);
    if (picture.isNull())
        return down(y, 1);
    // Any layout other than centre or right keeps the left margin of 10. With W = 200, a picture
    // 50 wide stands at 75 when centred and at 140 when on the right; a centred one wider than the
    // screen gets a negative x and loses both sides equally.
    int x = 10;
    if (item.layout == LayoutCenter)
        x = (W - picture.width()) / 2;
    else if (item.layout == LayoutRight)
        x = W - picture.width() - 10;
    if (shows(y, y + picture.height()))
        m_painter->drawImage(x, y, picture);
    return down(y, picture.height() + 1);
}

// The bar shows initValue of maxValue; values that are not whole numbers, or a
// maximum of 0, leave the box empty.
int FormPainter::gauge(const FormItem &item, int y)
{
    y = wrapped(item.label, y);
    box(area(10, y, W - 10, y + 10));
    bool maxIsNumber = false;
    bool initIsNumber = false;
    const int maxValue = item.maxValue.toInt(&maxIsNumber);
    const int initValue = item.initialValue.toInt(&initIsNumber);
    if (maxIsNumber && initIsNumber && maxValue != 0 && maxValue >= initValue) {
        // q is the x where the bar ends, not its width. With W = 200 and a maximum of 10, the
        // value 10 gives 189, just inside the right border, and 5 gives 94.5, so the bar runs from
        // 11 up to 94.
        const double q = double(W - 11) / maxValue * initValue;
        if (q >= 0)
            fill(area(11, y + 1, static_cast<int>(std::min(q, double(W))), y + 9), Gray);
    }
    return down(y, 11);
}

// One box per comma-separated choice; an exclusive group marks the first.
int FormPainter::choiceGroup(const FormItem &item, int y)
{
    y = wrapped(item.label, y);
    // Splitting an empty string would give one empty choice and draw a box for it.
    if (item.choices.isEmpty())
        return y;
    const int d = h;
    const QStringList choices = item.choices.split(QLatin1Char(','));
    const bool exclusive = item.choiceType == Exclusive;
    for (int k = 0; k < choices.size(); ++k) {
        if (exclusive) {
            roundedBox(area(10, y, 10 + d, y + d), ScreenColour);
            // The mark lies two pixels inside the outer box on every side: d + 8 is the box's
            // right edge, 10 + d, less 2.
            if (k == 0)
                roundedBox(area(12, y + 2, d + 8, y + d - 2), Gray);
        } else {
            box(area(10, y, 10 + d, y + d));
        }
        text(d + 15, y, choices.at(k), Black, ScreenColour);
        y = down(y, d + 3);
    }
    return y;
}
