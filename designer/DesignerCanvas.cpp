#include "designer/DesignerCanvas.h"

#include "designer/ItemDrop.h"
#include "designer/model/ProgramFolder.h"

#include <QMouseEvent>
#include <QPainter>

const QString DesignerCanvas::NoDropTarget = QStringLiteral("Magic6272Modell-is-the   bope");

namespace {

// The preview image sits one pixel right of and below the control's corner.
const QPoint ImageOffset(1, 1);

} // namespace

DesignerCanvas::DesignerCanvas(FormDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_renderer(programFolder())
{
    setObjectName(QStringLiteral("designerCanvas"));
    // Every pixel is painted from the preview image; nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button pressed still reset the drop target.
    setMouseTracking(true);
    for (auto changed :
         {&FormDocument::itemsChanged, &FormDocument::selectionChanged, &FormDocument::formPropertiesChanged})
        connect(&m_document, changed, this, &DesignerCanvas::followModel);
    followModel();
}

void DesignerCanvas::setPlaceholderFolder(const QString &folder)
{
    m_renderer.setPlaceholderFolder(folder);
    update();
}

void DesignerCanvas::followModel()
{
    const int height = qMin(model().designerHeight(), QWIDGETSIZE_MAX);
    if (this->height() != height || width() != FormModel::InitialWidth)
        setFixedSize(FormModel::InitialWidth, height);
    update();
}

void DesignerCanvas::paintEvent(QPaintEvent *event)
{
    // Only what can be seen is drawn, whatever the form's height: in the
    // scrolling area of the main window that is a screenful.
    const QRect visible = (visibleRegion().boundingRect() | event->rect()).translated(-ImageOffset);
    m_renderer.paint(m_document.modelForLayout(),
                     m_dragging ? std::optional<QString>(m_dropTarget) : std::nullopt,
                     {visible.top(), visible.bottom() + 1});
    for (const QString &reason : m_renderer.takeNotices())
        emit pictureNotShown(reason);
    // Painting may have made the form taller; the new area is painted once the
    // control has grown.
    const int height = qMin(model().designerHeight(), QWIDGETSIZE_MAX);
    if (this->height() != height)
        setFixedHeight(height);

    QPainter painter(this);
    const QColor screen = QColor::fromRgb(PreviewRenderer::ScreenColour);
    const QImage &image = m_renderer.previewImage();
    const QRect imageArea(ImageOffset + QPoint(0, m_renderer.previewTop()), image.size());
    // The row and column left of and above the image, and whatever the image
    // could not hold (no memory), show the bare screen.
    for (const QRect &bare : QRegion(event->rect()) - imageArea)
        painter.fillRect(bare, screen);
    const QRect shown = event->rect() & imageArea;
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), image, shown.translated(-imageArea.topLeft()));
}

void DesignerCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    pressAt(event->button(), event->modifiers(), at.x(), at.y());
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    dragTo(event->modifiers(), at.x(), at.y());
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    releaseAt(event->button(), event->modifiers(), at.x(), at.y());
}

void DesignerCanvas::pressAt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (m_onMouseDown)
        m_onMouseDown(button, shift, x, y);
    const QString selected = model().selectedName();
    if (!selected.isEmpty())
        m_dragging = true; // with any button
    update();
}

void DesignerCanvas::dragTo(Qt::KeyboardModifiers, int, int y)
{
    m_dropTarget = NoDropTarget;
    if (!m_dragging)
        return;
    // Each item's band reaches 5 pixels beyond its top and bottom; where bands
    // overlap the later item wins.
    for (const FormItem &item : model().items().items()) {
        if (item.top - 5 < y && y < item.bottom + 5)
            m_dropTarget = item.name;
    }
    update();
}

void DesignerCanvas::releaseAt(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (m_dragging) {
        m_dragging = false;
        dropSelectedItem();
    }
    update();
}

void DesignerCanvas::dropSelectedItem()
{
    dropItemBefore(m_document, model().selectedName(), m_dropTarget);
}
