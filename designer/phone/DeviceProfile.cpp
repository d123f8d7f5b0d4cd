/*
 * Holds the table of phone screens and turns a typed size into a profile. A listed size gives its
 * table row unchanged, while another size within the limits borrows the fonts of a listed screen.
 */
#include "designer/phone/DeviceProfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

QString DeviceProfile::name() const
{
    return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

namespace DeviceProfiles {

const std::vector<DeviceProfile> &all()
{
    // Font heights as the phones of each screen size drew their system fonts.
    static const std::vector<DeviceProfile> profiles{
        {QSize(128, 128), 9, 11, 13},  {QSize(128, 160), 10, 12, 14}, {QSize(176, 208), 12, 14, 17},
        {QSize(176, 220), 12, 14, 17}, {QSize(240, 320), 14, 16, 20}, {QSize(320, 240), 14, 16, 20},
        {QSize(240, 400), 14, 17, 21}, {QSize(360, 640), 18, 22, 26},
    };
    return profiles;
}

const DeviceProfile &standard()
{
    // Row 4 of the table is 240x320, so a row inserted before it would change the standard
    // profile.
    return all().at(4);
}

std::optional<DeviceProfile> fromName(const QString &name)
{
    // At most five digits a side are taken, so toInt cannot overflow; blanks around either number
    // are allowed.
    static const QRegularExpression size(
        QStringLiteral("^\\s*(\\d{1,5})\\s*[x\\x{00D7}X]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = size.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize screen(match.captured(1).toInt(), match.captured(2).toInt());
    for (const DeviceProfile &profile : all()) {
        if (profile.screen == screen)
            return profile;
    }
    const auto fits = [](int side) { return side >= MinSide && side <= MaxSide; };
    if (!fits(screen.width()) || !fits(screen.height()))
        return std::nullopt;
    // Height plays no part, and on a tie the earlier row wins: 250x400 is 10 away from both rows
    // of width 240 and takes the fonts 14, 16 and 20 of 240x320, not those of 240x400.
    const auto nearest = std::min_element(all().cbegin(), all().cend(), [&](const auto &a, const auto &b) {
        return std::abs(a.screen.width() - screen.width()) < std::abs(b.screen.width() - screen.width());
    });
    DeviceProfile custom = *nearest;
    custom.screen = screen;
    return custom;
}

} // namespace DeviceProfiles
