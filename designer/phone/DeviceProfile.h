#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// A phone screen the phone view can show: its size in pixels and the pixel
// heights of the phone's small, medium and large fonts.
struct DeviceProfile {
    QSize screen;
    int smallFont;
    int mediumFont;
    int largeFont;

    // "240x320"
    QString name() const;
    bool operator==(const DeviceProfile &other) const
    {
        return screen == other.screen && smallFont == other.smallFont && mediumFont == other.mediumFont &&
               largeFont == other.largeFont;
    }
};

namespace DeviceProfiles {

// Screens tried on real MIDP phones are at least this small and at most this large.
constexpr int MinSide = 96;
constexpr int MaxSide = 1024;

// The screen sizes MIDP phones had, smallest first.
const std::vector<DeviceProfile> &all();
// The profile shown when none is chosen: 240x320.
const DeviceProfile &standard();
// A profile for "WxH" (an 'x' or '×' between the sides): a listed one, or any
// other size from MinSide to MaxSide with the fonts of the listed screen
// nearest in width. Nothing for any other text.
std::optional<DeviceProfile> fromName(const QString &name);

} // namespace DeviceProfiles
