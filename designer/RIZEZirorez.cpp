#include "designer/RIZEZirorez.h"

#include "designer/model/ProgramFolder.h"

#include <QMouseEvent>
#include <QPainter>

const QString TRIZEZirorez::NoDropTarget = QStringLiteral("Magic6272Modell-is-the   bope");

namespace {

// The preview image sits one pixel right of and below the control's corner.
const QPoint ImageOffset(1, 1);

} // namespace

TRIZEZirorez::TRIZEZirorez(QWidget *parent) : QWidget(parent), m_renderer(ProgramFolder())
{
    setObjectName(QStringLiteral("RIZEZirorez1"));
    // Every pixel is painted from the preview image; nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button pressed still reset the drop target.
    setMouseTracking(true);
    m_model.setRepaintHook([this] { followModel(); });
    followModel();
}

void TRIZEZirorez::setPlaceholderFolder(const QString &folder)
{
    m_renderer.setPlaceholderFolder(folder);
    update();
}

void TRIZEZirorez::followModel()
{
    const int height = qMin(m_model.DesignerHeight(), QWIDGETSIZE_MAX);
    if (this->height() != height || width() != FormModel::InitialWidth)
        setFixedSize(FormModel::InitialWidth, height);
    update();
}

void TRIZEZirorez::paintEvent(QPaintEvent *event)
{
    // Only what can be seen is drawn, whatever the form's height: in the
    // scrolling area of the main window that is a screenful.
    const QRect visible = (visibleRegion().boundingRect() | event->rect()).translated(-ImageOffset);
    m_renderer.Paint(m_model, m_dragging ? std::optional<QString>(m_dropTarget) : std::nullopt,
                     {visible.top(), visible.bottom() + 1});
    // Painting may have made the form taller; the new area is painted once the
    // control has grown.
    const int height = qMin(m_model.DesignerHeight(), QWIDGETSIZE_MAX);
    if (this->height() != height)
        setFixedHeight(height);

    QPainter painter(this);
    const QColor screen = QColor::fromRgb(PreviewRenderer::ScreenColour);
    const QImage &image = m_renderer.PreviewImage();
    const QRect imageArea(ImageOffset + QPoint(0, m_renderer.PreviewTop()), image.size());
    // The row and column left of and above the image, and whatever the image
    // could not hold (no memory), show the bare screen.
    for (const QRect &bare : QRegion(event->rect()) - imageArea)
        painter.fillRect(bare, screen);
    const QRect shown = event->rect() & imageArea;
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), image, shown.translated(-imageArea.topLeft()));
}

void TRIZEZirorez::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TRIZEZirorez::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseMove(event->modifiers(), at.x(), at.y());
}

void TRIZEZirorez::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TRIZEZirorez::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (m_onMouseDown)
        m_onMouseDown(button, shift, x, y);
    QString selected;
    m_model.GetSelectedName(selected);
    if (!selected.isEmpty())
        m_dragging = true; // with any button
    update();
}

void TRIZEZirorez::MouseMove(Qt::KeyboardModifiers, int, int y)
{
    m_dropTarget = NoDropTarget;
    if (!m_dragging)
        return;
    // Each item's band reaches 5 pixels beyond its top and bottom; where bands
    // overlap the later item wins.
    for (const TMIDPComponent &item : m_model.Items().items()) {
        if (item.yoben - 5 < y && y < item.yunten + 5)
            m_dropTarget = item.Name;
    }
    update();
}

void TRIZEZirorez::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (m_dragging) {
        m_dragging = false;
        dropSelectedItem();
        emit itemDropped();
    }
    update();
}

// Moves the selected item directly before the drop target; the other items
// keep their order. Where names repeat, the later item counts.
void TRIZEZirorez::dropSelectedItem()
{
    QString selected;
    m_model.GetSelectedName(selected);
    int source = -1;
    int target = -1;
    for (int i = 0; i < m_model.CountItems(); ++i) {
        const QString &name = m_model.Items().at(i).Name;
        if (name == selected)
            source = i;
        if (name == m_dropTarget)
            target = i;
    }
    if (source >= 0 && target >= 0)
        m_model.MoveItem(source, source < target ? target - 1 : target);
}
