#pragma once

#include <QPixmap>
#include <QWidget>

class DesignerCanvas;
class QScrollArea;

// The phone around the designer: its picture, the screen that scrolls the
// designer, and the two soft-key captions, each at a fixed place. The phone
// draws in colours of its own, never the theme's, so that it looks the same
// on every desktop. Its size hint is the whole phone.
class PhoneFrame : public QWidget {
    Q_OBJECT

public:
    explicit PhoneFrame(DesignerCanvas *designer, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Where the phone picture lies.
    QRect phoneRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSoftKey(QPainter &painter, Qt::Alignment side, const QString &text) const;

    QPixmap m_phone;
    QScrollArea *m_screen;
};
