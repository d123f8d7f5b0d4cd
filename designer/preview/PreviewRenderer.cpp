#include "designer/preview/PreviewRenderer.h"

#include "designer/model/FormModel.h"
#include "designer/preview/PreviewLog.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

using Preview::area;
using Preview::down;

namespace {

// The image holds whole bands of this many rows, and is compared with the last
// painting band by band.
constexpr int BandRows = 256;

int bandStart(int y)
{
    return y / BandRows * BandRows;
}

int bandEnd(int y)
{
    return static_cast<int>(std::min<qint64>((qint64(y) + BandRows - 1) / BandRows * BandRows, INT_MAX));
}

// An item draws from 3 pixels above its top (its frame) to 5 below its bottom.
constexpr int FrameAbove = 3;
constexpr int FrameBelow = 5;

} // namespace

bool PreviewRenderer::ItemLook::operator==(const ItemLook &other) const
{
    return std::tie(top, bottom, selected, picture, type, fields) ==
           std::tie(other.top, other.bottom, other.selected, other.picture, other.type, other.fields);
}

PreviewRenderer::PreviewRenderer(const QString &placeholderFolder)
    : m_image(FormModel::InitialWidth, FormModel::InitialHeight, QImage::Format_RGB32),
      m_height(FormModel::InitialHeight), m_text(m_image, FormModel::InitialWidth),
      m_pictures(placeholderFolder)
{
    m_image.fill(ScreenColour);
}

void PreviewRenderer::paint(FormModel &model, const std::optional<QString> &dropTarget, Rows rows)
{
    const int heightBefore = model.designerHeight();
    paintOnce(model, dropTarget, rows);
    // A painting that made the form taller drew at the old height, and drew the
    // insertion marker where the painting before had put the items; the
    // designer paints again at its new height, and so do we.
    if (model.designerHeight() > heightBefore)
        paintOnce(model, dropTarget, rows);
}

void PreviewRenderer::paintOnce(FormModel &model, const std::optional<QString> &dropTarget, Rows rows)
{
    QElapsedTimer timer;
    if (previewLog().isInfoEnabled())
        timer.start();
    PreviewPictures::Painting pictures = m_pictures.startPainting(model.projectPath());
    Scene scene = layOut(model, dropTarget, pictures);
    m_height = std::max(m_height, scene.height);
    if (rows.top >= rows.bottom || rows.top >= m_height || rows.bottom <= 0)
        return; // nothing to draw: the image still shows what m_drawn says
    const Rows unchanged =
        moveImageTo({bandStart(std::max(rows.top, 0)), std::min(bandEnd(rows.bottom), m_height)});
    if (m_image.isNull())
        return;
    draw(model, scene, pictures, unchanged);
    m_drawn = std::move(scene);
    qCInfo(previewLog) << "painted rows" << rows.top << "to" << rows.bottom << "of" << m_height << "for"
                       << model.itemCount() << "items in" << timer.nsecsElapsed() / 1000 << "us";
}

// Where each item goes, measured as it is drawn; records the positions and
// raises the designer's height.
PreviewRenderer::Scene PreviewRenderer::layOut(FormModel &model, const std::optional<QString> &dropTarget,
                                               PreviewPictures::Painting &pictures)
{
    const ItemList &items = model.items();
    FormPainter measure(nullptr, m_text, pictures, FormModel::InitialWidth);
    Scene scene;
    scene.ticker = model.tickerText();
    scene.items.reserve(static_cast<size_t>(items.size()));
    int H = model.designerHeight();
    int y = scene.ticker.isEmpty() ? 10 : measure.belowTicker();
    for (int i = 0; i < items.size(); ++i) {
        const FormItem &item = items.at(i);
        // Where the previous painting put the item: the marker shows where the
        // pointer is, over the picture the user sees.
        if (dropTarget && item.name == *dropTarget)
            scene.markers.push_back({i, item.top - 2});
        const int top = y;
        const ItemTypeDescriptor *type = ItemTypes::find(item.type);
        if (type)
            y = measure.item(type->kind, item, y);
        const bool showsPicture = type && type->kind == ItemKind::ImageItem;
        const qint64 picture = showsPicture ? pictures.picture(item.image).cacheKey() : 0;
        scene.items.push_back({top, y, item.selected, picture, type,
                               type ? ItemTypes::valuesOf(*type, item) : ItemTypes::FieldValues()});
        model.setItemExtent(i, top, y);
        y = down(y, 10);
        if (H < y) {
            H = down(y, 10);
            model.setDesignerHeight(H);
        }
    }
    scene.height = H;
    return scene;
}

// Makes the image hold `window`; returns the rows that still show what m_drawn
// says, empty when none do.
PreviewRenderer::Rows PreviewRenderer::moveImageTo(Rows window)
{
    const Rows held{m_top, m_top + m_image.height()};
    if (window.top == held.top && window.bottom == held.bottom)
        return m_drawn ? held : Rows{0, 0};
    QImage moved(FormModel::InitialWidth, window.bottom - window.top, QImage::Format_RGB32);
    const Rows kept{std::max(window.top, held.top), std::min(window.bottom, held.bottom)};
    const bool keeps = m_drawn && !moved.isNull() && kept.top < kept.bottom;
    // Rows below the designer and the last column are never drawn over.
    moved.fill(ScreenColour);
    if (keeps) {
        for (int y = kept.top; y < kept.bottom; ++y)
            std::memcpy(moved.scanLine(y - window.top), m_image.constScanLine(y - held.top),
                        static_cast<size_t>(moved.bytesPerLine()));
    }
    m_image = std::move(moved); // null when out of memory: nothing is drawn then
    m_top = window.top;
    return keeps ? kept : Rows{0, 0};
}

// Draws what changed since the last painting: the image is looked at in bands
// of rows, and a band is drawn again when anything in it differs.
void PreviewRenderer::draw(const FormModel &model, const Scene &scene, PreviewPictures::Painting &pictures,
                           Rows unchanged)
{
    const int W = FormModel::InitialWidth;
    QPainter painter(&m_image);
    painter.translate(0, -m_top); // everything is drawn in the rows of the preview
    FormPainter form(&painter, m_text, pictures, W);
    const QRect screen = area(0, 0, W - 1, scene.height - 1);
    const auto footprint = [](const ItemLook &item) {
        return area(0, item.top - FrameAbove, FormModel::InitialWidth, item.bottom + FrameBelow);
    };
    const auto itemsFrom = [](const std::vector<ItemLook> &items, size_t first, int bandTop) {
        while (first < items.size() && items[first].bottom + FrameBelow <= bandTop)
            ++first;
        return first;
    };
    const auto itemsUpTo = [](const std::vector<ItemLook> &items, size_t first, int bandBottom) {
        while (first < items.size() && items[first].top - FrameAbove < bandBottom)
            ++first;
        return first;
    };
    const auto markersIn = [](const std::vector<Marker> &markers, int bandTop, int bandBottom) {
        std::vector<Marker> inBand;
        std::copy_if(markers.cbegin(), markers.cend(), std::back_inserter(inBand),
                     [=](const Marker &marker) { return bandTop <= marker.y && marker.y < bandBottom; });
        return inBand;
    };

    QRegion changed;
    size_t first = 0;
    size_t drawnFirst = 0;
    const int imageBottom = m_top + m_image.height();
    for (int bandTop = m_top; bandTop < imageBottom; bandTop += BandRows) {
        const int bandBottom = std::min(bandTop + BandRows, imageBottom);
        const QRect band = area(0, bandTop, W, bandBottom);
        if (bandTop < unchanged.top || bandBottom > unchanged.bottom) {
            changed += band;
            continue;
        }
        first = itemsFrom(scene.items, first, bandTop);
        drawnFirst = itemsFrom(m_drawn->items, drawnFirst, bandTop);
        const size_t last = itemsUpTo(scene.items, first, bandBottom);
        const size_t drawnLast = itemsUpTo(m_drawn->items, drawnFirst, bandBottom);
        const bool unchanged =
            (screen & band) == (area(0, 0, W - 1, m_drawn->height - 1) & band) &&
            (bandTop >= form.tickerBottom() || scene.ticker == m_drawn->ticker) && first == drawnFirst &&
            std::equal(scene.items.cbegin() + first, scene.items.cbegin() + last,
                       m_drawn->items.cbegin() + drawnFirst, m_drawn->items.cbegin() + drawnLast) &&
            markersIn(scene.markers, bandTop, bandBottom) == markersIn(m_drawn->markers, bandTop, bandBottom);
        if (!unchanged)
            changed += band;
    }
    if (changed.isEmpty())
        return;

    // Everything is drawn in the order of a whole painting, each part once,
    // clipped to the changed bands.
    painter.setClipRegion(changed);
    const QRect bounds = changed.boundingRect();
    form.setVisibleRows(bounds.top(), bounds.bottom() + 1);
    form.fill(screen, ScreenColour);
    if (!scene.ticker.isEmpty())
        form.ticker(scene.ticker);
    auto marker = scene.markers.cbegin();
    for (size_t i = 0; i < scene.items.size(); ++i) {
        for (; marker != scene.markers.cend() && marker->item <= int(i); ++marker)
            form.insertionMarker(marker->y);
        const ItemLook &look = scene.items[i];
        if (!changed.intersects(footprint(look)))
            continue;
        const FormItem &item = model.items().at(int(i));
        if (look.type)
            form.item(look.type->kind, item, look.top);
        if (item.selected)
            form.selectionFrame(look.top, look.bottom);
    }
    for (; marker != scene.markers.cend(); ++marker)
        form.insertionMarker(marker->y);
}
