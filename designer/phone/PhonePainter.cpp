/*
 * Draws the phone and its screen with a QPainter from a finished geometry and layout. paint()
 * works from back to front: frame, white screen, bars, form, and an open menu on top. Form pieces
 * come in the form's own coordinates and are shifted by an origin that includes the scroll
 * position. Nothing is measured anew for the form, so its rectangles and texts must come from a
 * layout made with the same fonts; the menu is laid out while painting. Helpers that change
 * clipping or antialiasing save and restore the painter, while pen, brush and font may be left
 * changed.
 */
#include "designer/phone/PhonePainter.h"

#include "designer/phone/PhoneMenu.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

namespace {

const QColor Body(43, 45, 50);
const QColor Bezel(70, 73, 80);
const QColor KeyColour(92, 96, 104);
const QColor Paper(Qt::white);
const QColor Ink(Qt::black);
const QColor BarColour(221, 227, 234);
const QColor TickerColour(32, 48, 80);
const QColor Accent(48, 112, 224);
const QColor Track(200, 200, 200);
const QColor Faint(128, 128, 128);

} // namespace

PhonePainter::PhonePainter(QPainter &painter, const PhoneFonts &fonts, Pictures pictures)
    : m_painter(painter), m_fonts(fonts), m_pictures(std::move(pictures))
{
}

void PhonePainter::paint(const PhoneGeometry &geometry, const PhoneScene &scene, const PhoneViewState &state)
{
    frame(geometry);
    // Must follow the frame, whose bezel is filled right across the screen's area.
    m_painter.fillRect(geometry.screen, Paper);
    if (!geometry.ticker.isEmpty())
        ticker(geometry.ticker, scene.ticker, state.tickerOffset);
    title(geometry.title, scene.title);
    form(geometry, scene, state.scroll);
    softKeys(geometry.softKeys, scene.keys, state.menuOpen);
    // Drawn last because it covers part of the form. A left key that does not open a menu shows
    // none, even with the state's flag set.
    if (state.menuOpen && scene.keys.leftOpensMenu)
        menu(geometry, scene.keys, state);
}

// A body with rounded corners, the speaker above the screen, two soft keys
// and the navigation key below it: drawn to fit any screen.
void PhonePainter::frame(const PhoneGeometry &g)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Body);
    m_painter.drawRoundedRect(QRectF(g.phone).adjusted(0.5, 0.5, -0.5, -0.5), 22, 22);
    m_painter.setBrush(Bezel);
    m_painter.drawRoundedRect(QRectF(g.screen).adjusted(-4, -4, 4, 4), 4, 4);
    const int middle = g.phone.center().x();
    m_painter.setBrush(KeyColour);
    m_painter.drawRoundedRect(QRectF(middle - 20, 14, 40, 6), 3, 3);
    // QRect::bottom() is the last row inside the rectangle, so the keys start 13 pixels below the
    // screen's edge.
    const int keysTop = g.screen.bottom() + 14;
    const int keyWidth = std::max(24, g.screen.width() / 4);
    m_painter.drawRoundedRect(QRectF(g.screen.left(), keysTop, keyWidth, 14), 6, 6);
    // right() is the last column inside the screen; the 1 makes the key end flush with the
    // screen's edge.
    m_painter.drawRoundedRect(QRectF(g.screen.right() + 1 - keyWidth, keysTop, keyWidth, 14), 6, 6);
    m_painter.drawEllipse(QPointF(middle, keysTop + 20), 18, 18);
    m_painter.setBrush(Body);
    m_painter.drawEllipse(QPointF(middle, keysTop + 20), 7, 7);
    m_painter.restore();
}

void PhonePainter::ticker(const QRect &area, const QString &text, int offset)
{
    m_painter.fillRect(area, TickerColour);
    if (text.isEmpty())
        return;
    m_painter.save();
    m_painter.setClipRect(area);
    m_painter.setFont(m_fonts.ticker);
    m_painter.setPen(Paper);
    const int width = QFontMetrics(m_fonts.ticker).horizontalAdvance(text);
    // The text starts at the left and runs left, followed round by itself
    // after a gap: a still image shows its beginning.
    const int cycle = width + area.width() / 2;
    // The remainder makes the movement repeat: with an area of 176 and a text of 100 the cycle is
    // 188, so an offset of 190 draws the same as 2.
    const int x = area.left() + 2 - offset % cycle;
    for (int start : {x, x + cycle})
        m_painter.drawText(QRect(start, area.top(), width + 1, area.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
    m_painter.restore();
}

void PhonePainter::title(const QRect &area, const QString &text)
{
    m_painter.fillRect(area, BarColour);
    // Lies on the bar's lowest pixel row, which titleText() leaves out of the text's area.
    m_painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), Faint);
    // The parameter hides the method of the same name, hence `this->`.
    this->text(PhoneGeometry::titleText(area), text, m_fonts.title, Ink, Qt::AlignLeft | Qt::AlignVCenter);
}

void PhonePainter::form(const PhoneGeometry &g, const PhoneScene &scene, int scroll)
{
    m_painter.save();
    // Intersecting keeps a clip the caller has set, so a partial repaint stays within its part.
    m_painter.setClipRect(g.form, Qt::IntersectClip);
    const QPoint origin = g.formOrigin(scroll);
    // The clip moved back into the form's coordinates, where it can be compared with item
    // rectangles at any scroll position.
    const QRect visible = m_painter.clipBoundingRect().toAlignedRect().translated(-origin);
    for (const PhoneItem &item : scene.layout->items) {
        if (item.rect.bottom() + 4 < visible.top() || item.rect.top() - 4 > visible.bottom())
            continue;
        for (const PhonePiece &part : item.pieces)
            piece(part, origin);
        // Selection and drop position refer to indexes in the form, which can differ from
        // positions in the layout when items were skipped.
        if (std::find(scene.selected.cbegin(), scene.selected.cend(), item.index) != scene.selected.cend())
            selectionFrame(item, origin);
        // Fills the 2 pixels above the item, which is the gap between two rows.
        if (item.index == scene.dropBefore)
            m_painter.fillRect(QRect(origin.x(), origin.y() + item.rect.top() - 2, g.rowWidth(), 2), Accent);
    }
    m_painter.restore();
    // The height includes the margin above and below the rows, matching the offset that
    // formOrigin() adds.
    if (!g.scrollBar.isEmpty())
        scrollBar(g.scrollBar, scene.layout->height + 2 * PhoneGeometry::Margin, g.form.height(), scroll);
}

// A line round what the item draws, one pixel outside it: its label's lines
// and its content, joined across the gap between their rows where they stand
// one above the other. Another item beside the content stays outside.
void PhonePainter::selectionFrame(const PhoneItem &item, const QPoint &origin)
{
    QRegion inside;
    for (size_t i = 0; i < item.boxes.size(); ++i) {
        const QRect &box = item.boxes[i];
        inside += box;
        if (i + 1 == item.boxes.size())
            continue;
        const QRect &next = item.boxes[i + 1];
        const int left = std::max(box.left(), next.left());
        const int right = std::min(box.right(), next.right());
        // Bridges the gap in the columns both boxes share. With a label ending at row 11 and
        // content starting at 14, rows 12 and 13 are filled, so one outline runs round both
        // instead of two.
        if (left <= right && next.top() > box.bottom() + 1)
            inside += QRect(QPoint(left, box.bottom() + 1), QPoint(right, next.top() - 1));
    }
    inside.translate(origin);
    // Every rectangle grows by one pixel on each side; taking the inside away leaves a ring one
    // pixel wide that also follows inner corners.
    QRegion outline;
    for (const QRect &part : inside)
        outline += part.adjusted(-1, -1, 1, 1);
    for (const QRect &part : outline - inside)
        m_painter.fillRect(part, Accent);
}

void PhonePainter::piece(const PhonePiece &piece, const QPoint &origin)
{
    const QRect r = piece.rect.translated(origin);
    const int textFlags = Qt::AlignLeft | Qt::AlignVCenter;
    switch (piece.part) {
    case PhonePart::Label:
    case PhonePart::Text:
    case PhonePart::ChoiceText:
        text(r, piece.text, m_fonts.item, Ink, textFlags);
        break;
    case PhonePart::TextBox:
    case PhonePart::Popup:
        m_painter.setPen(Ink);
        m_painter.setBrush(Paper);
        // With a pen, drawRect() covers one pixel more than the given width and height, so the
        // shrunk rectangle keeps the line inside the piece.
        m_painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (piece.part == PhonePart::Popup) {
            const int side = r.height() - 6;
            const QPoint tip(r.right() - 3 - side / 2, r.center().y() + side / 4);
            m_painter.setBrush(Ink);
            m_painter.drawPolygon(
                QPolygon({tip + QPoint(-side / 2, -side / 2), tip + QPoint(side / 2, -side / 2), tip}));
            // The layout has already cut the text to this same area.
            text(PhoneLayout::popupTextArea(r), piece.text, m_fonts.item, Ink, textFlags);
        } else {
            text(r.adjusted(3, 0, -3, 0), piece.text, m_fonts.item, Ink, textFlags);
        }
        break;
    case PhonePart::Radio:
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Ink);
        m_painter.setBrush(Paper);
        m_painter.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        if (piece.on) {
            m_painter.setBrush(Ink);
            m_painter.drawEllipse(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
        }
        m_painter.restore();
        break;
    case PhonePart::CheckBox:
        m_painter.setPen(Ink);
        m_painter.setBrush(Paper);
        m_painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (piece.on)
            m_painter.fillRect(r.adjusted(2, 2, -2, -2), Ink);
        break;
    case PhonePart::ChoicePicture:
    case PhonePart::Picture: {
        const QImage picture = m_pictures(piece.text);
        // Drawn from the top left corner without scaling to the piece's rectangle. A null image
        // leaves the place blank.
        if (!picture.isNull())
            m_painter.drawImage(r.topLeft(), picture);
        break;
    }
    case PhonePart::GaugeBar:
        gauge(r, piece);
        break;
    }
}

// A bar filled to its value; an indefinite gauge shows stripes instead.
void PhonePainter::gauge(const QRect &bar, const PhonePiece &piece)
{
    m_painter.setPen(piece.on ? Ink : Faint);
    m_painter.setBrush(Paper);
    m_painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QRect inside = bar.adjusted(2, 2, -2, -2);
    if (piece.maximum < 0) {
        // Stripes 4 wide, one every 8 pixels; the intersection cuts the last one at the bar's
        // inner edge.
        for (int x = inside.left(); x < inside.right(); x += 8)
            m_painter.fillRect(QRect(x, inside.top(), 4, inside.height()) & inside, Faint);
        return;
    }
    // A maximum of 0 leaves the bar unfilled and avoids dividing by zero.
    if (piece.maximum > 0) {
        // Multiplies in 64 bits before dividing, so large values do not overflow: 96 pixels with
        // value 3 of 10 give 288 / 10 = 28.
        const int filled = int(qint64(inside.width()) * piece.value / piece.maximum);
        m_painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()),
                           piece.on ? Accent : Ink);
    }
}

void PhonePainter::scrollBar(const QRect &area, int formHeight, int visible, int scroll)
{
    if (formHeight <= visible)
        return;
    m_painter.fillRect(area, Track);
    // The thumb's share of the track is the visible share of the form: a track of 100 showing 100
    // of 400 pixels gets 25. The minimum of 6 keeps it visible on long forms.
    const int thumb = std::max(6, int(qint64(area.height()) * visible / formHeight));
    // Scales over the track left beside the thumb, so the largest scroll puts the thumb at the
    // very bottom: with a thumb of 25, a scroll of 300 out of 300 gives 75.
    const int top = int(qint64(area.height() - thumb) * scroll / std::max(1, formHeight - visible));
    m_painter.fillRect(QRect(area.left(), area.top() + top, area.width(), thumb), Faint);
}

void PhonePainter::softKeys(const QRect &area, const SoftKeys &keys, bool menuOpen)
{
    m_painter.fillRect(area, BarColour);
    m_painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), Faint);
    const QRect inside = area.adjusted(3, 1, -3, 0);
    const QRect left(inside.left(), inside.top(), inside.width() / 2, inside.height());
    // Gets the odd pixel: an inner width of 101 splits into 50 and 51.
    const QRect right(left.right() + 1, inside.top(), inside.width() - left.width(), inside.height());
    text(left, keys.left, m_fonts.softKey, menuOpen ? Accent : Ink, Qt::AlignLeft | Qt::AlignVCenter);
    text(right, keys.right, m_fonts.softKey, Ink, Qt::AlignRight | Qt::AlignVCenter);
}

// The menu rises from the left soft key, its entries numbered as phones do.
// It shows the entries from the state's first one; arrows in its top and
// bottom strip say more lie beyond.
void PhonePainter::menu(const PhoneGeometry &g, const SoftKeys &keys, const PhoneViewState &state)
{
    const QStringList entries = PhoneMenuLayout::entries(keys.menu);
    // Measured with the numbered entries and the font used below, as the numbers add to the width.
    const PhoneMenuLayout menu = PhoneMenuLayout::of(g, m_fonts.item, entries);
    const int count = int(entries.size());
    // Keeps the last page full: with 8 entries and 4 rows, a menuTop of 6 becomes 4.
    const int first = std::clamp(state.menuTop, 0, std::max(0, count - menu.rows));
    const QRect area = menu.area;
    m_painter.save();
    m_painter.setClipRect(area);
    m_painter.fillRect(area, Paper);
    for (int row = 0; row < menu.rows && first + row < count; ++row) {
        const int i = first + row;
        const QRect entry = menu.entry(row);
        // The highlight is an index into all entries, not a shown row, so it can lie outside the
        // visible part.
        const bool highlighted = i == state.menuHighlight;
        if (highlighted)
            m_painter.fillRect(entry, Accent);
        text(entry.adjusted(4, 0, -2, 0), entries.at(i), m_fonts.item, highlighted ? Paper : Ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    // When every entry fits, first is 0 and the rows equal the count, so neither arrow is drawn.
    if (first > 0)
        arrow(menu.upArrow(), true);
    if (first + menu.rows < count)
        arrow(menu.downArrow(), false);
    // The pen is set again because drawing the entries changed it. The frame comes last, over the
    // filled area's edge.
    m_painter.setPen(Ink);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(area.adjusted(0, 0, -1, -1));
    m_painter.restore();
}

// A small triangle in the middle of the strip, pointing up or down.
void PhonePainter::arrow(const QRect &strip, bool up)
{
    // In a strip 8 high half is 3. Pointing up, the tip lies on row 2 and the base on row 5,
    // counted from the strip's top; pointing down, on rows 4 and 1.
    const int half = std::max(2, strip.height() / 2 - 1);
    const int middle = strip.center().x();
    const int tipY = up ? strip.center().y() - half / 2 : strip.center().y() + half / 2;
    const int baseY = up ? tipY + half : tipY - half;
    m_painter.setPen(Ink);
    m_painter.setBrush(Ink);
    m_painter.drawPolygon(
        QPolygon({QPoint(middle - half, baseY), QPoint(middle + half, baseY), QPoint(middle, tipY)}));
}

void PhonePainter::text(const QRect &area, const QString &text, const QFont &font, const QColor &ink,
                        int flags)
{
    // Also covers choices whose marks and pictures leave their text no width.
    if (text.isEmpty() || area.isEmpty())
        return;
    // Font and pen stay set after the call, so callers choose their own pen before drawing further
    // lines.
    m_painter.setFont(font);
    m_painter.setPen(ink);
    m_painter.drawText(area, flags | Qt::TextSingleLine, text);
}
