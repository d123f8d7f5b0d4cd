#pragma once

#include "designer/phone/DeviceProfile.h"

#include <QRect>

// Where the parts of the phone lie, in the coordinates of the phone picture:
// the frame drawn around a screen of any size, and on the screen the ticker,
// the title, the form's scrolling area and the soft-key bar.
struct PhoneGeometry {
    // The frame around the screen.
    static constexpr int FrameSide = 14;
    static constexpr int FrameTop = 36;
    static constexpr int FrameBottom = 64;
    // Between the form's area and its rows; the scroll bar at its right.
    static constexpr int Margin = 2;
    static constexpr int ScrollBarWidth = 4;

    struct Lines {
        int ticker; // line heights of the fonts
        int title;
        int softKey;
    };

    QRect phone;  // the whole picture
    QRect screen; // the phone's display
    QRect ticker; // empty without a ticker
    QRect title;
    QRect form;      // the form's visible area
    QRect softKeys;  // the bar at the bottom
    QRect scrollBar; // empty when the whole form shows

    // Where the title's text stands in the title bar `title`.
    static QRect titleText(const QRect &title) { return title.adjusted(2, 0, -2, -1); }
    // The width of the form's rows.
    int rowWidth() const { return form.width() - 2 * Margin - ScrollBarWidth; }
    // Where row y = 0 of the form lies on the phone, scrolled by `scroll` pixels.
    QPoint formOrigin(int scroll) const { return form.topLeft() + QPoint(Margin, Margin - scroll); }
    // The most the form scrolls for `formHeight` pixels of rows.
    int maxScroll(int formHeight) const;

    // The screen of `profile`; with `wholeFormHeight` set the screen grows to
    // show that many pixels of rows at once.
    static PhoneGeometry of(const DeviceProfile &profile, const Lines &lines, bool hasTicker,
                            int wholeFormHeight = -1);
};
