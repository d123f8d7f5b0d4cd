#include "designer/preview/PreviewText.h"

#include "designer/preview/PreviewFont.h"

#include <QPainter>

namespace {

// Enough for the labels of a few thousand items; a cell costs its bytes.
constexpr int CellCacheBytes = 32 * 1024 * 1024;
// Widths are cheap to keep but a long label adds one for every prefix that
// wrapping tries; start over rather than grow without end.
constexpr int MaxKeptWidths = 100000;

} // namespace

PreviewText::PreviewText(const QPaintDevice &device, int maxCellWidth)
    : m_font(PreviewFont::font()), m_metrics(m_font, &device), m_lineHeight(m_metrics.height()),
      m_maxCellWidth(maxCellWidth), m_cells(CellCacheBytes)
{
}

int PreviewText::width(const QString &text)
{
    if (const auto found = m_widths.constFind(text); found != m_widths.cend())
        return found.value();
    if (m_widths.size() >= MaxKeptWidths)
        m_widths.clear();
    const int measured = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, measured);
    return measured;
}

QImage PreviewText::cell(const QString &text, QRgb ink, QRgb background)
{
    if (text.isEmpty())
        return QImage();
    const CellKey key{text, ink, background};
    if (const QImage *cached = m_cells.object(key))
        return *cached;
    const QImage drawn = drawCell(text, ink, background);
    m_cells.insert(key, new QImage(drawn), static_cast<int>(drawn.sizeInBytes()));
    return drawn;
}

QImage PreviewText::drawCell(const QString &text, QRgb ink, QRgb background)
{
    const int cellWidth = qBound(1, width(text), m_maxCellWidth);

    QImage cell(cellWidth, m_lineHeight, QImage::Format_RGB32);
    cell.fill(background);
    QPainter painter(&cell);
    painter.setFont(m_font);
    painter.setPen(QColor::fromRgb(ink));
    painter.drawText(0, m_metrics.ascent(), text);
    return cell;
}
