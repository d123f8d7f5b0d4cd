#pragma once

#include "designer/phone/PhoneGeometry.h"

#include <QRect>
#include <QStringList>

class QFont;

// Where the menu of commands lies as it rises from the left soft key over the
// screen, the way phones draw their options list: only whole entries, as many
// as the screen holds above the soft keys. When there are more, a strip at its
// top and bottom edge holds the arrow that says entries lie beyond that edge.
struct PhoneMenuLayout {
    QRect area;         // the list with its frame
    int line = 0;       // the height of an entry
    int rows = 0;       // entries shown at once
    int arrowStrip = 0; // the height of each arrow strip; 0 while every entry shows

    bool scrolls() const { return arrowStrip > 0; }
    // Where the `row`th shown entry lies.
    QRect entry(int row) const;
    QRect upArrow() const;
    QRect downArrow() const;

    // The captions as the menu shows them: numbered, as phones do.
    static QStringList entries(const QStringList &captions);
    // The menu of `entries` in `font` on the screen of `g`.
    static PhoneMenuLayout of(const PhoneGeometry &g, const QFont &font, const QStringList &entries);
};
