/*
 * Turns a form's items into positioned pieces ready to draw, with the first row at y = 0. One
 * layOut() overload picks and converts the model's items, the other builds a label box and a
 * content box for each and hands them to a row builder. Pieces start out relative to their box and
 * get their place on the form when the row closes, because height, alignment and leftover room
 * depend on all the boxes in it. Text is measured through the caller's PhoneMeasures, so wrapping
 * follows the same font throughout.
 */
#include "designer/phone/PhoneLayout.h"

#include "designer/model/FormModel.h"
#include "formrules/ItemValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Something placed in a row: an item's label, or its content.
struct Box {
    int item; // in the result's items
    QSize size;
    std::vector<PhonePiece> pieces; // relative to the box
    bool breakBefore = false;
    bool breakAfter = false;
    std::optional<Align> align;  // none: the current alignment
    bool keepsAlignment = false; // a label: on the left, whatever the alignment
    VAlign valign = VAlign::Bottom;
    // Takes a share of the room its row leaves over, which also switches off the row's centre or
    // right alignment.
    bool expands = false;
};

PhonePiece piece(PhonePart part, const QRect &rect, const QString &text = QString())
{
    return PhonePiece{part, rect, text, false, 0, 0};
}

// Collects boxes into the current row and writes their final places into the result when the row
// closes. The result's item must exist before a box of it is placed, and finish() must follow the
// last box.
class RowFlow {
public:
    RowFlow(int width, PhoneFormLayout &result) : m_width(width), m_result(result) {}

    void place(Box box)
    {
        bool breaks = box.breakBefore || m_breakPending;
        // The alignment outlives the item that set it: after a right-aligned picture, a
        // StringItem, which sets none, stands at the right too. A change closes the row, so one
        // row has one alignment.
        if (box.align && !box.keepsAlignment && *box.align != m_alignment) {
            m_alignment = *box.align;
            breaks = true;
        }
        // Nothing to show (a missing picture) takes no place, but its line breaks count.
        const bool empty = box.pieces.empty();
        // The gap counts towards the fit: in a width of 100 with 60 used, a box of 38 still fits
        // (60 + 2 + 38), one of 39 starts a new row. The first box of a row is taken without this
        // test.
        if (!m_row.empty() &&
            (breaks || (!empty && m_used + PhoneLayout::ItemGap + box.size.width() > m_width)))
            finishRow();
        // Overwriting is enough even for an empty box: a pending break has just closed the row
        // above, so it is used up.
        m_breakPending = box.breakAfter;
        if (empty)
            return;
        m_used += (m_row.empty() ? 0 : PhoneLayout::ItemGap) + box.size.width();
        m_rowAlignment = box.keepsAlignment ? Align::Left : m_alignment;
        m_row.push_back(std::move(box));
    }

    void finish()
    {
        // No later box closes the last row, so it is closed here; without this its items would
        // keep null rectangles.
        if (!m_row.empty())
            finishRow();
        // The bottom of the last row, without the gap that would precede another one.
        m_result.height = m_bottom;
    }

private:
    void finishRow()
    {
        int height = 0;
        int expanding = 0;
        for (const Box &box : m_row) {
            height = std::max(height, box.size.height());
            expanding += box.expands ? 1 : 0;
        }
        // What the boxes and the gaps between them leave of the width; it goes either to the
        // expanding boxes or to the alignment's offset.
        const int room = std::max(0, m_width - m_used);
        int x = 0;
        if (expanding == 0 && m_rowAlignment == Align::Center)
            x = room / 2;
        else if (expanding == 0 && m_rowAlignment == Align::Right)
            x = room;
        int expanded = 0;
        for (Box &box : m_row) {
            int width = box.size.width();
            // For a room of 10 and three expanding boxes the shares are 3, 3 and 10 - 3 * 2 = 4,
            // so the row ends exactly at the right edge.
            if (box.expands) {
                // The last expanding item takes what the division leaves.
                const int share =
                    ++expanded == expanding ? room - room / expanding * (expanding - 1) : room / expanding;
                width += share;
            }
            // In a row 30 high a box 12 high starts 18 below the row's top by default, 0 with Top
            // and 9 with Center.
            int y = m_top + height - box.size.height();
            if (box.valign == VAlign::Top)
                y = m_top;
            else if (box.valign == VAlign::Center)
                y = m_top + (height - box.size.height()) / 2;
            PhoneItem &item = m_result.items[static_cast<size_t>(box.item)];
            const QRect placed(x, y, width, box.size.height());
            // An item gets here twice when it has a label and content; the second box widens the
            // rectangle, while `boxes` keeps the two apart.
            item.rect = item.rect.isNull() ? placed : item.rect.united(placed);
            item.boxes.push_back(placed);
            // Pieces are moved but not resized, so in a box widened by its share they stay at its
            // left edge.
            for (PhonePiece &part : box.pieces) {
                part.rect.translate(x, y);
                item.pieces.push_back(std::move(part));
            }
            x += width + PhoneLayout::ItemGap;
        }
        // A row of nothing (a missing picture without a label) takes no room.
        if (height > 0) {
            // Rows 12 and 20 high start at 0 and 14 and give a form height of 34.
            m_bottom = m_top + height;
            m_top = m_bottom + PhoneLayout::RowGap;
        }
        m_row.clear();
        m_used = 0;
    }

    const int m_width;
    PhoneFormLayout &m_result;
    std::vector<Box> m_row;
    // Widths of the row's boxes plus the gaps between them.
    int m_used = 0;
    int m_top = 0;
    int m_bottom = 0;
    // Set by a box that breaks after itself; it takes effect when the next box arrives.
    bool m_breakPending = false;
    Align m_alignment = Align::Left;
    Align m_rowAlignment = Align::Left;
};

// Builds the boxes of one item.
class ItemBoxes {
public:
    ItemBoxes(int index, int width, PhoneMeasures &measures)
        : m_index(index), m_width(width), m_measures(measures), m_line(measures.lineHeight())
    {
    }

    void label(const QString &text, RowFlow &flow)
    {
        // Without a label no box is placed, so the row above stays open and the content may still
        // join it.
        if (text.isEmpty())
            return;
        Box box = ownRow();
        // Puts the label at the left without touching the current alignment, which then still
        // holds for the content below it.
        box.keepsAlignment = true;
        const QStringList lines = PhoneLayout::wrap(text, m_width, m_measures);
        for (int i = 0; i < lines.size(); ++i)
            box.pieces.push_back(piece(PhonePart::Label, QRect(0, i * m_line, m_width, m_line), lines.at(i)));
        box.size = QSize(m_width, int(lines.size()) * m_line);
        flow.place(std::move(box));
    }

    Box stringItem(const QString &text)
    {
        Box box = plain();
        // A lone line break counts as the leading one: "\n" breaks before but not after, hence the
        // size test. "\nab\n" breaks on both sides and shows "ab".
        box.breakBefore = text.startsWith(QLatin1Char('\n'));
        box.breakAfter = text.size() > 1 && text.endsWith(QLatin1Char('\n'));
        QString shown = text;
        if (box.breakBefore)
            shown.remove(0, 1);
        if (box.breakAfter)
            shown.chop(1);
        // The box has no pieces here, so the flow takes just its breaks and gives it no place.
        if (shown.isEmpty())
            return box;
        // Inner line breaks split paragraphs that wrap one by one; an empty paragraph still yields
        // one empty line, so "a\n\nb" takes three lines.
        QStringList lines;
        for (const QString &paragraph : shown.split(QLatin1Char('\n')))
            lines += PhoneLayout::wrap(paragraph, m_width, m_measures);
        int width = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const int lineWidth = std::min(m_measures.textWidth(lines.at(i)), m_width);
            width = std::max(width, lineWidth);
            box.pieces.push_back(
                piece(PhonePart::Text, QRect(0, i * m_line, lineWidth, m_line), lines.at(i)));
        }
        // Text of several lines claims the full width, which keeps other boxes out of its row. A
        // single line takes just its own width, so that neighbours can stand beside it.
        box.size = QSize(lines.size() > 1 ? m_width : width, int(lines.size()) * m_line);
        return box;
    }

    Box textField(const GeneratedItem &values)
    {
        Box box = ownRow();
        // One asterisk for each QChar of the text, so the mask is as long as the text's size().
        const QString shown = values.password ? QString(values.text.size(), QLatin1Char('*')) : values.text;
        box.size = QSize(m_width, m_line + 6);
        box.pieces.push_back(piece(PhonePart::TextBox, QRect(QPoint(0, 0), box.size), shown));
        return box;
    }

    Box dateField(const GeneratedItem &values)
    {
        Box box = ownRow();
        QStringList lines;
        // The two tests exclude one line each: "DATE" leaves the date, "TIME" the time, and any
        // other mode shows both, one above the other.
        if (values.dateMode != QLatin1String("TIME"))
            lines << PhoneLayout::datePlaceholder();
        if (values.dateMode != QLatin1String("DATE"))
            lines << PhoneLayout::timePlaceholder();
        for (int i = 0; i < lines.size(); ++i)
            box.pieces.push_back(piece(PhonePart::Text, QRect(0, i * m_line, m_width, m_line), lines.at(i)));
        box.size = QSize(m_width, int(lines.size()) * m_line);
        return box;
    }

    Box choiceGroup(const GeneratedItem &values)
    {
        Box box = ownRow();
        if (values.choiceType == QLatin1String("POPUP")) {
            box.size = QSize(m_width, m_line + 6);
            const QRect line(QPoint(0, 0), box.size);
            const QString selected = values.choices.isEmpty() ? QString() : values.choices.first();
            // Cut to the area the painter will draw the text in, so both sides must go on using
            // popupTextArea(). A group without choices shows an empty line.
            box.pieces.push_back(
                piece(PhonePart::Popup, line,
                      PhoneLayout::elide(selected, PhoneLayout::popupTextArea(line).width(), m_measures)));
            return box;
        }
        const bool exclusive = values.choiceType == QLatin1String("EXCLUSIVE");
        // Two thirds of the line height, but at least 7: a line of 15 gives a mark of 10, a line
        // of 9 gives 7 instead of 6.
        const int marker = std::max(7, m_line * 2 / 3);
        int y = 0;
        // The picture list may be shorter than the choices; those beyond its end have no picture.
        for (int k = 0; k < values.choices.size(); ++k) {
            const QString pictureName =
                k < values.choicePictures.size() ? values.choicePictures.at(k) : QString();
            const QSize picture = pictureName.isEmpty() ? QSize() : m_measures.pictureSize(pictureName);
            // With a mark of 10 the text starts at 14, and beside a picture 16 wide at 10 + 4 + 16
            // + 3 = 33.
            const int x = marker + 4 + (picture.isEmpty() ? 0 : picture.width() + 3);
            const int room = std::max(0, m_width - x);
            const QString &choice = values.choices.at(k);
            // With no room left the text stays in one line whose rectangle has no width; the
            // painter skips such a piece, but the mark keeps its line of height.
            const QStringList lines =
                room > 0 ? PhoneLayout::wrap(choice, room, m_measures) : QStringList{choice};
            const int textHeight = int(lines.size()) * m_line;
            // A default QSize has a height of -1, so without a picture the text's height wins.
            const int height = std::max(textHeight, picture.height());
            // A choice of one line stands in the middle of its height; the
            // lines of a wrapped one start at its top, its mark beside the first.
            const bool wrapped = lines.size() > 1;
            // With lines of 12, a mark of 8 and a picture 20 high, one line of text starts 4 below
            // y and its mark 6 below. Three wrapped lines start at y, with the mark 2 below.
            const int textTop = wrapped ? y : y + (height - textHeight) / 2;
            const int markTop = wrapped ? y + (m_line - marker) / 2 : y + (height - marker) / 2;
            PhonePiece mark =
                piece(exclusive ? PhonePart::Radio : PhonePart::CheckBox, QRect(1, markTop, marker, marker));
            mark.on = exclusive && k == 0; // the phone selects an exclusive group's first choice
            box.pieces.push_back(mark);
            if (!picture.isEmpty()) {
                const int pictureTop = wrapped ? y : y + (height - picture.height()) / 2;
                box.pieces.push_back(piece(PhonePart::ChoicePicture,
                                           QRect(QPoint(marker + 4, pictureTop), picture), pictureName));
            }
            for (int i = 0; i < lines.size(); ++i)
                box.pieces.push_back(
                    piece(PhonePart::ChoiceText, QRect(x, textTop + i * m_line, room, m_line), lines.at(i)));
            y += height;
        }
        // A group without choices ends with no height and no pieces, so the flow counts its breaks
        // and gives it no room.
        box.size = QSize(m_width, y);
        return box;
    }

    Box gauge(const GeneratedItem &values)
    {
        Box box = ownRow();
        box.size = QSize(m_width, std::max(8, m_line * 2 / 3));
        PhonePiece bar = piece(PhonePart::GaugeBar, QRect(QPoint(0, 0), box.size));
        bar.on = values.interactive;
        bar.value = values.value;
        // A maximum of -1 tells the painter to draw the indefinite form, whatever the value is.
        bar.maximum = values.indefinite ? -1 : values.maximum;
        box.pieces.push_back(bar);
        return box;
    }

    Box imageItem(const GeneratedItem &values)
    {
        Box box = plain();
        using namespace formrules::Layouts;
        // Compares with the whole flag, so a flag of several bits counts just when all of them are
        // set.
        const auto has = [&](int flag) { return (values.layout & flag) == flag; };
        box.breakBefore = has(NewlineBefore);
        box.breakAfter = has(NewlineAfter);
        box.expands = has(Expand);
        // LAYOUT_CENTER is LAYOUT_LEFT | LAYOUT_RIGHT, LAYOUT_VCENTER LAYOUT_TOP | LAYOUT_BOTTOM.
        const bool left = has(Left);
        const bool right = has(Right);
        // With neither bit set the alignment stays empty, and the picture follows the one in
        // force.
        if (left || right)
            box.align = left && right ? Align::Center : left ? Align::Left : Align::Right;
        // Bottom alone needs no case, as it is the box's default.
        if (has(Top))
            box.valign = has(Bottom) ? VAlign::Center : VAlign::Top;
        // Without a picture the box goes back with its breaks and alignment but no pieces, which
        // the flow still honours.
        const QSize picture = values.picture.isEmpty() ? QSize() : m_measures.pictureSize(values.picture);
        if (picture.isEmpty())
            return box;
        // The box is cut to the row's width while the piece keeps the picture's full size; what
        // reaches past the form's area is clipped when painted.
        box.size = QSize(std::min(picture.width(), m_width), picture.height());
        box.pieces.push_back(piece(PhonePart::Picture, QRect(QPoint(0, 0), picture), values.picture));
        return box;
    }

private:
    Box plain() const
    {
        Box box;
        box.item = m_index;
        return box;
    }
    Box ownRow() const
    {
        Box box = plain();
        box.breakBefore = true;
        box.breakAfter = true;
        return box;
    }

    const int m_index;
    const int m_width;
    PhoneMeasures &m_measures;
    const int m_line;
};

// Breaks a word wider than `width` into pieces that fit, at least one character each.
void breakWord(const QString &word, int width, PhoneMeasures &measures, QStringList &lines)
{
    // The test for an empty piece lets a character wider than the width through, so the loop moves
    // on for any width. The last piece is left unfilled at the end of `lines` for wrap() to go on
    // with.
    QString current;
    for (const QChar c : word) {
        if (!current.isEmpty() && measures.textWidth(current + c) > width) {
            lines << current;
            current.clear();
        }
        current += c;
    }
    lines << current;
}

} // namespace

namespace PhoneLayout {

QString datePlaceholder()
{
    return QCoreApplication::translate("PhoneScreen", "[date]");
}

QString timePlaceholder()
{
    return QCoreApplication::translate("PhoneScreen", "[time]");
}

QStringList wrap(const QString &text, int width, PhoneMeasures &measures)
{
    // Text that fits is returned as it is, an empty one as a single empty line, so callers get at
    // least one line.
    if (measures.textWidth(text) <= width)
        return {text};
    QStringList lines;
    QString current;
    // Fills each line with as many words as fit. At 10 pixels a character and a width of 50, "ab
    // cd efg" gives "ab cd" and "efg".
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (measures.textWidth(joined) <= width) {
            current = joined;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        current.clear();
        if (measures.textWidth(word) <= width) {
            current = word;
            continue;
        }
        breakWord(word, width, measures, lines);
        // Takes the word's last piece back as the start of the current line, so following words
        // can join it: at five characters a line, "abcdefg hi" becomes "abcde" and "fg hi".
        current = lines.takeLast();
    }
    lines << current;
    return lines;
}

QString elide(const QString &text, int width, PhoneMeasures &measures)
{
    if (measures.textWidth(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The longest beginning that fits before the ellipsis, found by halving.
    int fits = 0;
    // The whole text is known not to fit, so the answer lies between the two bounds. With 8
    // characters of 10 pixels, an ellipsis of 10 and a width of 50, halving tries 4, 6 and 5 and
    // keeps 4. If nothing fits, the ellipsis stands alone.
    int fitsNot = int(text.size());
    while (fitsNot - fits > 1) {
        const int middle = (fits + fitsNot) / 2;
        if (measures.textWidth(text.left(middle) + ellipsis) <= width)
            fits = middle;
        else
            fitsNot = middle;
    }
    // Never half a character: not the first half of a surrogate pair.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    QString kept = text.left(fits);
    // Drops blanks before the ellipsis, so a cut after "Red " shows "Red…".
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + ellipsis;
}

QRect popupTextArea(const QRect &popup)
{
    // The arrow is as wide as the line's text is high, with 3 pixels either side.
    const int arrow = popup.height() - 6;
    return popup.adjusted(3, 0, -arrow - 6, 0);
}

PhoneFormLayout layOut(const std::vector<Input> &items, int width, PhoneMeasures &measures)
{
    PhoneFormLayout result;
    result.items.reserve(items.size());
    // Flow and boxes get the same width, at least 1, since boxes that claim the full width must
    // match the row's.
    RowFlow flow(std::max(width, 1), result);
    for (size_t i = 0; i < items.size(); ++i) {
        const Input &input = items[i];
        // Added before its boxes are placed, because closing a row writes into the item at this
        // index.
        result.items.push_back(PhoneItem{int(i), QRect(), {}, {}});
        ItemBoxes boxes(int(i), std::max(width, 1), measures);
        boxes.label(input.values.label, flow);
        switch (input.kind) {
        case ItemKind::StringItem:
            flow.place(boxes.stringItem(input.values.text));
            break;
        case ItemKind::TextField:
            flow.place(boxes.textField(input.values));
            break;
        case ItemKind::DateField:
            flow.place(boxes.dateField(input.values));
            break;
        case ItemKind::ChoiceGroup:
            flow.place(boxes.choiceGroup(input.values));
            break;
        case ItemKind::Gauge:
            flow.place(boxes.gauge(input.values));
            break;
        case ItemKind::ImageItem:
            flow.place(boxes.imageItem(input.values));
            break;
        // Not a kind of item: it adds no content, and its entry stays in the result.
        case ItemKind::Count:
            break;
        }
    }
    flow.finish();
    return result;
}

PhoneFormLayout layOut(const FormModel &model, int width, PhoneMeasures &measures)
{
    std::vector<Input> inputs;
    // The form index of each input, needed because skipped items shift the positions. With item 1
    // of three unknown this holds 0 and 2, and the second laid-out item gets index 2 back.
    std::vector<int> indexes;
    inputs.reserve(size_t(model.itemCount()));
    for (int i = 0; i < model.itemCount(); ++i) {
        const FormItem &item = model.items().at(i);
        if (const ItemTypeDescriptor *type = ItemTypes::find(item.type)) {
            inputs.push_back({type->kind, generatedItem(item)});
            indexes.push_back(i);
        }
    }
    PhoneFormLayout result = layOut(inputs, width, measures);
    for (PhoneItem &item : result.items)
        item.index = indexes[size_t(item.index)];
    return result;
}

} // namespace PhoneLayout
