#pragma once

#include "designer/model/ItemTypes.h"
#include "designer/preview/PreviewPictures.h"

#include <QRect>

#include <QRgb>
#include <QString>
#include <climits>

class PreviewText;
class QPainter;
struct FormItem;

namespace Preview {

constexpr QRgb ScreenColour = qRgb(106, 153, 98);

// The area (left, top, right, bottom), right and bottom excluded.
inline QRect area(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// y moved down by `by`, held far below anything drawn and far from overflowing.
int down(int y, int by);

} // namespace Preview

// Draws the parts of a form's preview: the ticker bar, the items one below the
// other, their selection frames and the insertion marker. Without a painter it
// only measures, which lays a form out exactly as it is drawn.
class FormPainter {
public:
    FormPainter(QPainter *painter, PreviewText &text, PreviewPictures::Painting &pictures, int width);

    // Only rows from top to bottom (excluded) are drawn; parts wholly outside
    // them are skipped, however long an item is.
    void setVisibleRows(int top, int bottom);

    void fill(const QRect &rect, QRgb colour);

    // The rows above this hold the ticker bar and its text.
    int tickerBottom() const;
    // Where the items start below the ticker bar.
    int belowTicker() const;
    void ticker(const QString &tickerText);

    void insertionMarker(int y);
    void selectionFrame(int top, int bottom);
    // Draws the item, with the painter of its kind, from y down and returns y below it.
    int item(ItemKind kind, const FormItem &item, int y);

private:
    bool shows(int top, int bottom) const
    {
        return m_painter && top < m_visibleBottom && bottom > m_visibleTop;
    }
    void frame(const QRect &rect, QRgb colour);
    void box(const QRect &rect);
    void roundedBox(const QRect &rect, QRgb inside);
    void text(int x, int y, const QString &text, QRgb ink, QRgb background);
    void clippedText(int x, int y, const QString &text, const QRect &clip);
    int wrapped(const QString &label, int y);
    int line(const QString &lineText, int y);

    int stringItem(const FormItem &item, int y);
    int textField(const FormItem &item, int y);
    int dateField(const FormItem &item, int y);
    int imageItem(const FormItem &item, int y);
    int gauge(const FormItem &item, int y);
    int choiceGroup(const FormItem &item, int y);

    QPainter *m_painter;
    PreviewText &m_text;
    PreviewPictures::Painting &m_pictures;
    const int W; // the designer's width
    const int h; // the height of every line of text
    int m_visibleTop = INT_MIN;
    int m_visibleBottom = INT_MAX;
};
