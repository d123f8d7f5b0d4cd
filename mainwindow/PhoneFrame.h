#pragma once

#include <QPixmap>
#include <QWidget>

class DesignerCanvas;
class QScrollArea;

// The phone around the designer: its picture, the screen that scrolls the
// designer, and the two soft-key captions, each at a fixed place. The phone
// draws in colours of its own, never the theme's, so that it looks the same
// on every desktop. Its size hint is the whole phone.
//
// The screen is more than the designer: the strip of the soft-key captions
// below it and the column beside it. A press there is a press on the screen
// beside every item, announced by screenPressed.
class PhoneFrame : public QWidget {
    Q_OBJECT

public:
    explicit PhoneFrame(DesignerCanvas *designer, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Where the phone picture lies.
    QRect phoneRect() const;
    // The strip of the screen below the designer, where the soft-key captions stand.
    QRect softKeyStrip() const;

signals:
    // A press on the screen beside the designer.
    void screenPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawSoftKey(QPainter &painter, Qt::Alignment side, const QString &text) const;

    QPixmap m_phone;
    QScrollArea *m_screen;
};
