#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>

class QPaintDevice;

// Text in the preview's font, measured on the device it is drawn on and drawn
// as ready-made cells: a text over its own background, one line high and as
// wide as the text. A form is repainted on every change and every pointer move
// of a drag, and blitting a cell is much cheaper than laying out glyphs again.
class PreviewText {
public:
    // Cells are drawn as on `device` and never wider than `maxCellWidth`: no text
    // starts left of the preview, so nothing beyond that width is ever seen.
    PreviewText(const QPaintDevice &device, int maxCellWidth);

    // The height of every line, an empty one included.
    int lineHeight() const { return m_lineHeight; }
    // The width of `text` as the platform measures it.
    int width(const QString &text);
    // `text` in `ink` over `background`, with its top left corner where the text
    // starts; a null image for an empty text.
    QImage cell(const QString &text, QRgb ink, QRgb background);

private:
    struct CellKey {
        QString text;
        QRgb ink;
        QRgb background;
        bool operator==(const CellKey &other) const
        {
            return ink == other.ink && background == other.background && text == other.text;
        }
    };
    friend size_t qHash(const CellKey &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.ink, key.background);
    }

    QImage drawCell(const QString &text, QRgb ink, QRgb background);

    QFont m_font;
    QFontMetrics m_metrics;
    int m_lineHeight;
    int m_maxCellWidth;
    QHash<QString, int> m_widths;
    QCache<CellKey, QImage> m_cells;
};
