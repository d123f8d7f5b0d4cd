#include "designer/PreviewRenderer.h"

#include "designer/FormModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Blue = qRgb(0, 0, 255);

// Far below anything drawn, far from overflowing when a few pixels are added.
constexpr int MaxY = 1 << 30;

const QString Exclusive = QStringLiteral("EXCLUSIVE");
const QString LayoutCenter = QStringLiteral("LAYOUT_CENTER");
const QString LayoutRight = QStringLiteral("LAYOUT_RIGHT");
const QString ModeDate = QStringLiteral("DATE");
const QString ModeTime = QStringLiteral("TIME");
const QString ModeDateTime = QStringLiteral("DATE_TIME");
const QString DateSample = QStringLiteral("Date __:__:__");
const QString TimeSample = QStringLiteral("Time __:__");

int down(int y, int by)
{
    return static_cast<int>(std::min<qint64>(qint64(y) + by, MaxY));
}

// The area (left, top, right, bottom), right and bottom excluded.
QRect area(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Draws one painting of a form: the items one below the other, from y downward.
class FormPainter {
public:
    FormPainter(QPainter &painter, PreviewText &text, PreviewPictures::Painting &pictures, int width)
        : m_painter(painter), m_text(text), m_pictures(pictures), W(width), h(text.lineHeight())
    {
    }

    void fill(const QRect &rect, QRgb colour)
    {
        if (rect.width() > 0 && rect.height() > 0)
            m_painter.fillRect(rect, QColor::fromRgb(colour));
    }

    // A 1-pixel border along the inside of `rect`, the inside left as it is.
    void frame(const QRect &rect, QRgb colour)
    {
        fill(area(rect.left(), rect.top(), rect.right() + 1, rect.top() + 1), colour);
        fill(area(rect.left(), rect.bottom(), rect.right() + 1, rect.bottom() + 1), colour);
        fill(area(rect.left(), rect.top(), rect.left() + 1, rect.bottom() + 1), colour);
        fill(area(rect.right(), rect.top(), rect.right() + 1, rect.bottom() + 1), colour);
    }

    // A box with a black outline, filled with `inside`.
    void box(const QRect &rect, QRgb inside = PreviewRenderer::ScreenColour)
    {
        fill(rect, Black);
        fill(rect.adjusted(1, 1, -1, -1), inside);
    }

    // As box, with the corners of a 3-by-3 ellipse: the corner pixels are left out.
    void roundedBox(const QRect &rect, QRgb inside)
    {
        const int l = rect.left(), t = rect.top(), r = rect.right() + 1, b = rect.bottom() + 1;
        fill(area(l + 1, t, r - 1, t + 1), Black);
        fill(area(l + 1, b - 1, r - 1, b), Black);
        fill(area(l, t + 1, l + 1, b - 1), Black);
        fill(area(r - 1, t + 1, r, b - 1), Black);
        fill(area(l + 1, t + 1, r - 1, b - 1), inside);
    }

    // Text with its top left corner at (x, y), over its own background.
    void text(int x, int y, const QString &text, QRgb ink = Black,
              QRgb background = PreviewRenderer::ScreenColour)
    {
        const QImage cell = m_text.cell(text, ink, background);
        if (!cell.isNull())
            m_painter.drawImage(x, y, cell);
    }

    void clippedText(int x, int y, const QString &text, const QRect &clip)
    {
        const QImage cell = m_text.cell(text, Black, PreviewRenderer::ScreenColour);
        const QRect shown = clip & QRect(QPoint(x, y), cell.size());
        if (!shown.isEmpty())
            m_painter.drawImage(shown.topLeft(), cell, shown.translated(-x, -y));
    }

    // The ticker bar; returns where the items start.
    int ticker(const QString &tickerText)
    {
        fill(area(5, 1, W - 5, h + 2), Black);
        text(10, 2, tickerText, White, Black);
        return h + 7;
    }

    void insertionMarker(int y) { fill(area(5, y, W - 5, y + 1), Blue); }

    void selectionFrame(int top, int bottom) { frame(area(5, top - 3, W - 5, bottom + 5), White); }

    // Draws the item from y down and returns y below it.
    int item(const TMIDPComponent &item, int y)
    {
        if (item.Typ == ItemType::StringItem)
            return DrawWrapped(item.LabelM + QLatin1Char(' ') + item.Text, y);
        if (item.Typ == ItemType::TextField)
            return textField(item, y);
        if (item.Typ == ItemType::DateField)
            return dateField(item, y);
        if (item.Typ == ItemType::ImageItem)
            return imageItem(item, y);
        if (item.Typ == ItemType::Gauge)
            return gauge(item, y);
        if (item.Typ == ItemType::ChoiceGroup)
            return choiceGroup(item, y);
        return y;
    }

private:
    // A label at x = 10, wrapped at blanks where it is wider than the screen less
    // its margins. The first line of a wrapped label starts with two blanks, a
    // word wider than a line stands alone on its own, and when that is the first
    // word a line of a single blank comes before it.
    int DrawWrapped(const QString &label, int y)
    {
        const int maxWidth = W - 20;
        if (m_text.width(label) <= maxWidth)
            return line(label, y);
        const QStringList words = label.split(QLatin1Char(' '));
        QString current;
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

    int line(const QString &lineText, int y)
    {
        text(10, y, lineText);
        return down(y, h + 1);
    }

    int textField(const TMIDPComponent &item, int y)
    {
        y = DrawWrapped(item.LabelM, y);
        box(area(10, y, W - 10, y + h + 6));
        clippedText(13, y + 3, item.Text, area(10, y + 3, W - 12, y + h + 4));
        return down(y, h + 10);
    }

    int dateField(const TMIDPComponent &item, int y)
    {
        y = DrawWrapped(item.LabelM, y);
        if (item.Mode == ModeDate || item.Mode == ModeDateTime) {
            text(10, y, DateSample);
            y = down(y, h + 10);
        }
        if (item.Mode == ModeTime || item.Mode == ModeDateTime) {
            text(10, y, TimeSample);
            y = down(y, h + 10);
        }
        return y;
    }

    int imageItem(const TMIDPComponent &item, int y)
    {
        y = DrawWrapped(item.LabelM, y);
        const QImage picture = m_pictures.picture(item.Image);
        if (picture.isNull())
            return down(y, 1);
        int x = 10;
        if (item.Layout == LayoutCenter)
            x = (W - picture.width()) / 2;
        else if (item.Layout == LayoutRight)
            x = W - picture.width() - 10;
        m_painter.drawImage(x, y, picture);
        return down(y, picture.height() + 1);
    }

    // The bar shows initValue of maxValue; values that are not whole numbers, or
    // a maximum of 0, leave the box empty.
    int gauge(const TMIDPComponent &item, int y)
    {
        y = DrawWrapped(item.LabelM, y);
        box(area(10, y, W - 10, y + 10));
        bool maxIsNumber = false;
        bool initIsNumber = false;
        const int maxValue = item.maxValue.toInt(&maxIsNumber);
        const int initValue = item.initValue.toInt(&initIsNumber);
        if (maxIsNumber && initIsNumber && maxValue != 0 && maxValue >= initValue) {
            const double q = double(W - 11) / maxValue * initValue;
            if (q >= 0)
                fill(area(11, y + 1, static_cast<int>(std::min(q, double(W))), y + 9), Gray);
        }
        return down(y, 11);
    }

    // One box per comma-separated choice; an exclusive group marks the first.
    int choiceGroup(const TMIDPComponent &item, int y)
    {
        y = DrawWrapped(item.LabelM, y);
        if (item.ItemList.isEmpty())
            return y;
        const int d = h;
        const QStringList choices = item.ItemList.split(QLatin1Char(','));
        const bool exclusive = item.ChoiceType == Exclusive;
        for (int k = 0; k < choices.size(); ++k) {
            if (exclusive) {
                roundedBox(area(10, y, 10 + d, y + d), PreviewRenderer::ScreenColour);
                if (k == 0)
                    roundedBox(area(12, y + 2, d + 8, y + d - 2), Gray);
            } else {
                box(area(10, y, 10 + d, y + d));
            }
            text(d + 15, y, choices.at(k));
            y = down(y, d + 3);
        }
        return y;
    }

    QPainter &m_painter;
    PreviewText &m_text;
    PreviewPictures::Painting &m_pictures;
    const int W; // the designer's width
    const int h; // the height of every line of text
};

} // namespace

PreviewRenderer::PreviewRenderer(const QString &placeholderFolder)
    : m_image(FormModel::InitialWidth, FormModel::InitialHeight, QImage::Format_RGB32),
      m_text(m_image, FormModel::InitialWidth), m_pictures(placeholderFolder)
{
    m_image.fill(ScreenColour);
}

void PreviewRenderer::Paint(FormModel &model, const std::optional<QString> &dropTarget)
{
    paintOnce(model, dropTarget);
    // A painting that made the form taller drew its lower part off the image;
    // the designer would paint again at its new height, and so do we.
    if (growImageTo(model.DesignerHeight()))
        paintOnce(model, dropTarget);
}

void PreviewRenderer::paintOnce(FormModel &model, const std::optional<QString> &dropTarget)
{
    const int W = FormModel::InitialWidth;
    int H = model.DesignerHeight();
    QPainter painter(&m_image);
    PreviewPictures::Painting pictures = m_pictures.startPainting(model.ProjectPath());
    FormPainter form(painter, m_text, pictures, W);

    form.fill(area(0, 0, W - 1, H - 1), ScreenColour);
    int y = 10;
    if (!model.TickerText().isEmpty())
        y = form.ticker(model.TickerText());

    const SpeicherListe &items = model.Items();
    for (int i = 0; i < items.size(); ++i) {
        const TMIDPComponent &item = items.at(i);
        // Where the previous painting put the item: the marker shows where the
        // pointer is, over the picture the user sees.
        if (dropTarget && item.Name == *dropTarget)
            form.insertionMarker(item.yoben - 2);
        const int top = y;
        y = form.item(item, y);
        if (item.selected)
            form.selectionFrame(top, y);
        model.SetItemExtent(i, top, y);
        y = down(y, 10);
        if (H < y) {
            H = down(y, 10);
            model.SetDesignerHeight(H);
        }
    }
}

bool PreviewRenderer::growImageTo(int height)
{
    const int newHeight = std::min(height, MaxImageHeight);
    if (newHeight <= m_image.height())
        return false;
    QImage grown(m_image.width(), newHeight, m_image.format());
    if (grown.isNull())
        return false; // out of memory: keep drawing what fits
    grown.fill(ScreenColour);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    return true;
}
