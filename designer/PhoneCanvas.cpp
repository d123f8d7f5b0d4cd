#include "designer/PhoneCanvas.h"

#include "designer/ItemDrop.h"
#include "designer/model/ProgramFolder.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The ticker moves this many pixels at each step.
constexpr int TickerStep = 2;
constexpr int TickerInterval = 40; // ms
// A turn of the wheel scrolls this many lines.
constexpr int WheelLines = 3;
// The angle of one notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

PhoneCanvas::PhoneCanvas(FormDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_renderer(programFolder()), m_designLayout(programFolder())
{
    setObjectName(QStringLiteral("phoneCanvas"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_ticker.setInterval(TickerInterval);
    connect(&m_ticker, &QTimer::timeout, this, &PhoneCanvas::moveTicker);
    for (auto changed :
         {&FormDocument::itemsChanged, &FormDocument::selectionChanged, &FormDocument::formPropertiesChanged})
        connect(&m_document, changed, this, &PhoneCanvas::followModel);
    connect(&m_document, &FormDocument::selectionChanged, this, &PhoneCanvas::revealSelection);
}

// Scrolls the selected item into the screen, as a phone scrolls to the item it focuses.
void PhoneCanvas::revealSelection()
{
    const PhoneGeometry &g = m_renderer.geometry();
    const std::vector<int> &selected = m_renderer.scene().selected;
    if (!isVisible() || m_renderer.wholeForm() || selected.empty())
        return;
    for (const PhoneItem &item : m_renderer.layout().items) {
        if (item.index != selected.front() || item.rect.isNull())
            continue;
        const int visible = g.form.height() - 2 * PhoneGeometry::Margin;
        int scroll = m_state.scroll;
        if (item.rect.bottom() + 1 > scroll + visible)
            scroll = item.rect.bottom() + 1 - visible;
        if (item.rect.top() < scroll)
            scroll = item.rect.top();
        m_state.scroll = qBound(0, scroll, g.maxScroll(m_renderer.layout().height));
        update();
        return;
    }
}

void PhoneCanvas::setProfile(const DeviceProfile &profile)
{
    m_renderer.setProfile(profile);
    followModel();
}

void PhoneCanvas::setWholeForm(bool whole)
{
    m_renderer.setWholeForm(whole);
    followModel();
}

void PhoneCanvas::followModel()
{
    // A hidden view is laid out when it is shown.
    if (!isVisible())
        return;
    m_renderer.layOut(m_document.model());
    for (const QString &reason : m_renderer.takeNotices())
        emit pictureNotShown(reason);
    m_state.scroll = qBound(0, m_state.scroll, m_renderer.geometry().maxScroll(m_renderer.layout().height));
    // The commands or the device may have changed under an open menu.
    if (m_state.menuOpen)
        m_renderer.moveMenuHighlight(m_state, 0);
    if (m_renderer.wholeForm())
        m_state.scroll = 0;
    if (size() != m_renderer.geometry().phone.size())
        setFixedSize(m_renderer.geometry().phone.size());
    if (m_document.model().tickerText().isEmpty())
        m_ticker.stop();
    else if (isVisible())
        m_ticker.start();
    update();
}

void PhoneCanvas::moveTicker()
{
    m_state.tickerOffset += TickerStep;
    update(m_renderer.geometry().ticker);
}

void PhoneCanvas::showEvent(QShowEvent *)
{
    followModel();
}

void PhoneCanvas::hideEvent(QHideEvent *)
{
    m_ticker.stop();
}

void PhoneCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only what needs painting is drawn, however long the whole form.
    painter.setClipRect(event->rect());
    m_renderer.paint(painter, m_state);
}

int PhoneCanvas::designY(int item)
{
    if (item < 0)
        return -1;
    m_designLayout.paint(m_document.modelForLayout(), std::nullopt, {0, 0});
    const FormItem &found = m_document.model().items().at(item);
    return (found.top + found.bottom) / 2;
}

void PhoneCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_state.menuOpen) {
        // Any press closes the menu, as a phone's key does.
        closeMenu();
        return;
    }
    if (m_renderer.onLeftSoftKey(at) && m_renderer.scene().keys.leftOpensMenu) {
        openMenu();
        return;
    }
    // Only the moves of this drag choose where it drops.
    m_dropTarget = DesignerCanvas::NoDropTarget;
    m_renderer.setDropBefore(-1);
    const int y = designY(m_renderer.itemAt(at, m_state.scroll));
    if (m_onMouseDown)
        m_onMouseDown(event->button(), event->modifiers(), 0, y);
    m_dragging = !m_document.model().selectedName().isEmpty();
    update();
}

void PhoneCanvas::mouseMoveEvent(QMouseEvent *event)
{
    m_dropTarget = DesignerCanvas::NoDropTarget;
    if (!m_dragging)
        return;
    const int item = m_renderer.itemAt(event->position().toPoint(), m_state.scroll);
    if (item >= 0)
        m_dropTarget = m_document.model().items().at(item).name;
    m_renderer.setDropBefore(item);
    update();
}

void PhoneCanvas::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_renderer.setDropBefore(-1);
    dropItemBefore(m_document, m_document.model().selectedName(), m_dropTarget);
    update();
}

void PhoneCanvas::openMenu()
{
    m_state.menuOpen = true;
    m_state.menuHighlight = 0;
    m_state.menuTop = 0;
    m_wheelTurned = 0;
    // The keys that move the highlight come here while the menu is open.
    setFocus(Qt::MouseFocusReason);
    update();
}

void PhoneCanvas::closeMenu()
{
    m_state.menuOpen = false;
    update();
}

void PhoneCanvas::keyPressEvent(QKeyEvent *event)
{
    if (!m_state.menuOpen) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        m_renderer.moveMenuHighlight(m_state, -1);
        update();
        break;
    case Qt::Key_Down:
        m_renderer.moveMenuHighlight(m_state, 1);
        update();
        break;
    case Qt::Key_Escape:
        closeMenu();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PhoneCanvas::wheelEvent(QWheelEvent *event)
{
    if (m_state.menuOpen) {
        // A notch of the wheel moves the highlight by one entry, as the arrow
        // keys do; a touchpad's small steps add up to notches.
        m_wheelTurned += event->angleDelta().y();
        const int notches = m_wheelTurned / WheelNotch;
        m_wheelTurned -= notches * WheelNotch;
        m_renderer.moveMenuHighlight(m_state, -notches);
        update();
        return;
    }
    const int maxScroll = m_renderer.geometry().maxScroll(m_renderer.layout().height);
    if (m_renderer.wholeForm() || maxScroll == 0) {
        event->ignore(); // the window's scrolling area scrolls the whole form
        return;
    }
    const int lines = event->angleDelta().y() / WheelNotch;
    const int step = WheelLines * m_renderer.profile().mediumFont;
    m_state.scroll = qBound(0, m_state.scroll - lines * step, maxScroll);
    update();
}
