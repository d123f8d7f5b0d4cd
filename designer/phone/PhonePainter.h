#pragma once

#include "designer/phone/PhoneGeometry.h"
#include "designer/phone/PhoneLayout.h"
#include "designer/phone/SoftKeys.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <vector>

class QPainter;

struct PhoneFonts {
    QFont ticker;
    QFont title;
    QFont item;
    QFont softKey;
};

// What the phone shows besides the form's rows.
struct PhoneScene {
    QString title;
    QString ticker;
    const PhoneFormLayout *layout = nullptr;
    SoftKeys keys;
    std::vector<int> selected; // form indexes of the selected items
    int dropBefore = -1;       // while dragging: the item the insertion marker stands above
};

// How the phone is looked at: scrolled, the ticker moved on, the menu open.
struct PhoneViewState {
    int scroll = 0;
    int tickerOffset = 0; // pixels the ticker's text has moved left
    bool menuOpen = false;
    int menuHighlight = 0; // the menu's highlighted entry
    int menuTop = 0;       // the first entry the menu shows
};

// Paints the phone: its frame, the screen with ticker, title, the form's
// rows, the scroll bar and the soft keys, and the menu when it is open.
class PhonePainter {
public:
    using Pictures = std::function<QImage(const QString &name)>;

    PhonePainter(QPainter &painter, const PhoneFonts &fonts, Pictures pictures);

    void paint(const PhoneGeometry &geometry, const PhoneScene &scene, const PhoneViewState &state);

private:
    void frame(const PhoneGeometry &g);
    void ticker(const QRect &area, const QString &text, int offset);
    void title(const QRect &area, const QString &text);
    void form(const PhoneGeometry &g, const PhoneScene &scene, int scroll);
    void selectionFrame(const PhoneItem &item, const QPoint &origin);
    void piece(const PhonePiece &piece, const QPoint &origin);
    void gauge(const QRect &bar, const PhonePiece &piece);
    void scrollBar(const QRect &area, int formHeight, int visible, int scroll);
    void softKeys(const QRect &area, const SoftKeys &keys, bool menuOpen);
    void menu(const PhoneGeometry &g, const SoftKeys &keys, const PhoneViewState &state);
    void arrow(const QRect &strip, bool up);
    void text(const QRect &area, const QString &text, const QFont &font, const QColor &ink, int flags);

    QPainter &m_painter;
    const PhoneFonts &m_fonts;
    Pictures m_pictures;
};
