/*
 * Lays out the phone from the profile's screen size and the given line heights: ticker and title
 * are stacked from the top, the soft keys stand at the bottom, and the form takes what is left
 * between them. A negative wholeFormHeight keeps the profile's height and adds a scroll bar; any
 * other value makes the screen high enough for the whole form.
 */
#include "designer/phone/PhoneGeometry.h"

#include <algorithm>

int PhoneGeometry::maxScroll(int formHeight) const
{
    // Gives 0 when the form and its two margins fit, so there is no negative scroll range.
    return std::max(0, formHeight + 2 * Margin - form.height());
}

PhoneGeometry PhoneGeometry::of(const DeviceProfile &profile, const Lines &lines, bool hasTicker,
                                int wholeFormHeight)
{
    PhoneGeometry g;
    const int width = profile.screen.width();
    const int tickerHeight = hasTicker ? lines.ticker + 2 : 0;
    const int titleHeight = lines.title + 4;
    const int softKeyHeight = lines.softKey + 4;
    const int top = tickerHeight + titleHeight;
    int height = profile.screen.height();
    // The screen only grows: a short form keeps the profile's height.
    if (wholeFormHeight >= 0)
        height = std::max(height, top + wholeFormHeight + 2 * Margin + softKeyHeight);
    g.screen = QRect(FrameSide, FrameTop, width, height);
    g.phone = QRect(0, 0, width + 2 * FrameSide, FrameTop + height + FrameBottom);
    const int x = g.screen.x();
    int y = g.screen.y();
    g.ticker = QRect(x, y, hasTicker ? width : 0, tickerHeight);
    y += tickerHeight;
    g.title = QRect(x, y, width, titleHeight);
    y += titleHeight;
    // QRect::bottom() is the last row inside, hence the + 1: on a screen 100 high from y 10 it is
    // 109, and keys 20 high start at 90.
    g.softKeys = QRect(x, g.screen.bottom() + 1 - softKeyHeight, width, softKeyHeight);
    // On a screen too low for the bars the form gets height 0 instead of a negative one.
    g.form = QRect(x, y, width, std::max(0, g.softKeys.top() - y));
    if (wholeFormHeight < 0)
        g.scrollBar =
            QRect(g.form.right() + 1 - ScrollBarWidth, g.form.top(), ScrollBarWidth, g.form.height());
    return g;
}
