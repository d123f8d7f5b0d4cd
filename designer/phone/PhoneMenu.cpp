/*
 * Computes where the command menu and its entries lie. The size comes from the widest entry and
 * the room above the soft keys; entry rows and arrow strips are then placed inside that area, one
 * pixel in from its frame.
 */
#include "designer/phone/PhoneMenu.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int ArrowStrip = 8;

} // namespace

QRect PhoneMenuLayout::entry(int row) const
{
    return QRect(area.left() + 1, area.top() + 1 + arrowStrip + row * line, area.width() - 2, line);
}

QRect PhoneMenuLayout::upArrow() const
{
    return QRect(area.left() + 1, area.top() + 1, area.width() - 2, arrowStrip);
}

QRect PhoneMenuLayout::downArrow() const
{
    return QRect(area.left() + 1, area.bottom() - arrowStrip, area.width() - 2, arrowStrip);
}

QStringList PhoneMenuLayout::entries(const QStringList &captions)
{
    QStringList numbered;
    for (int i = 0; i < captions.size(); ++i)
        numbered << QStringLiteral("%1 %2").arg(i + 1).arg(captions.at(i));
    return numbered;
}

PhoneMenuLayout PhoneMenuLayout::of(const PhoneGeometry &g, const QFont &font, const QStringList &entries)
{
    const QFontMetrics metrics(font);
    PhoneMenuLayout menu;
    menu.line = metrics.height() + 4;
    int width = 0;
    for (const QString &entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry) + 10);
    // Between half the screen and 4 pixels less than it: 88 to 172 on a screen of 176. The inner
    // max keeps the bounds in order on tiny screens, as std::clamp requires.
    width = std::clamp(width, g.screen.width() / 2, std::max(g.screen.width() / 2, g.screen.width() - 4));
    const int count = int(entries.size());
    const int room = g.softKeys.top() - g.screen.top();
    menu.rows = count;
    if (count > 0 && count * menu.line + 2 > room) {
        menu.arrowStrip = ArrowStrip;
        // With a room of 100, lines of 18 and 8 entries, (100 - 2 - 16) / 18 gives 4 rows.
        menu.rows = std::clamp((room - 2 - 2 * ArrowStrip) / menu.line, 1, count);
    }
    const int height = menu.rows * menu.line + 2 + 2 * menu.arrowStrip;
    menu.area = QRect(g.screen.left() + 2, g.softKeys.top() - height, width, height);
    return menu;
}
