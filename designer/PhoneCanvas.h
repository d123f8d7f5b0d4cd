#pragma once

#include "designer/DesignerCanvas.h"
#include "designer/document/FormDocument.h"
#include "designer/phone/PhoneRenderer.h"
#include "designer/preview/PreviewRenderer.h"

#include <QTimer>
#include <QWidget>

// The phone view of a form document: the form as a MIDP 2.0 phone of the
// chosen device shows it, in the phone's frame. Pressing and dragging items
// works as in the design view; the left soft key opens the menu of commands,
// whose highlight the wheel and the Up and Down keys move and Escape or any
// press closes; the ticker runs. One screenful scrolls with the wheel, as on
// the phone, unless the screen shows the whole form.
class PhoneCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PhoneCanvas(FormDocument &document, QWidget *parent = nullptr);

    // The same handler as the design view's: it gets the press as though it
    // were on the pressed item in the design view.
    void setMouseDownHandler(DesignerCanvas::MouseDownHandler handler) { m_onMouseDown = std::move(handler); }

    void setProfile(const DeviceProfile &profile);
    const DeviceProfile &profile() const { return m_renderer.profile(); }
    void setWholeForm(bool whole);
    bool wholeForm() const { return m_renderer.wholeForm(); }

    const PhoneRenderer &renderer() const { return m_renderer; }
    bool isMenuOpen() const { return m_state.menuOpen; }
    const PhoneViewState &viewState() const { return m_state; }
    int scroll() const { return m_state.scroll; }
    bool isDragging() const { return m_dragging; }

signals:
    // Why the phone view does not show a picture; each reason once.
    void pictureNotShown(const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followModel();
    void revealSelection();
    void moveTicker();
    void openMenu();
    void closeMenu();
    // The y of the item in the design view, where the handler looks for it;
    // -1 (no item) for no item.
    int designY(int item);

    FormDocument &m_document;
    PhoneRenderer m_renderer;
    PreviewRenderer m_designLayout; // where the design view puts the items
    PhoneViewState m_state;
    DesignerCanvas::MouseDownHandler m_onMouseDown;
    QTimer m_ticker;
    bool m_dragging = false;
    QString m_dropTarget;
    int m_wheelTurned = 0; // of the wheel, not yet a whole notch, while the menu is open
};
