#pragma once

#include "designer/document/FormDocument.h"
#include "designer/preview/PreviewRenderer.h"

#include <QWidget>

#include <functional>

// The designer control: the phone-screen preview of a form document, repainted
// whenever the document announces a change. Dragging the selected item with
// the mouse moves it before the item it is dropped on.
class DesignerCanvas : public QWidget {
    Q_OBJECT

public:
    // What DropTarget holds while the pointer is over no item.
    static const QString NoDropTarget;

    // The owner's handler for a mouse press, with the button, the modifier keys
    // and the position in the control's coordinates. It runs first on every
    // press; it decides what the click means (selecting, inserting an item), and
    // only then does the designer start a drag if an item is selected.
    using MouseDownHandler =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit DesignerCanvas(FormDocument &document, QWidget *parent = nullptr);

    // The form the control shows and edits.
    const FormModel &model() const { return m_document.model(); }

    void setMouseDownHandler(MouseDownHandler handler) { m_onMouseDown = std::move(handler); }
    // The folder holding the placeholder "bird.png"; the program's folder unless set.
    void setPlaceholderFolder(const QString &folder);

    bool isDragging() const { return m_dragging; }
    const QString &dropTarget() const { return m_dropTarget; }
    const QImage &previewImage() const { return m_renderer.previewImage(); }

signals:
    // Why the preview does not show a picture; each reason once.
    void pictureNotShown(const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The pointer handling; x is not used, y is in the control's coordinates.
    void pressAt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void dragTo(Qt::KeyboardModifiers shift, int x, int y);
    void releaseAt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void dropSelectedItem();
    void followModel();

    FormDocument &m_document;
    PreviewRenderer m_renderer;
    MouseDownHandler m_onMouseDown;
    bool m_dragging = false;
    QString m_dropTarget;
};
