#pragma once

#include <optional>
#include <string_view>

#include "engine/host/Host.h"

/// Window sizes as the settings give them.
namespace Quenvar::WindowSize {

/// A rectangle on the desktop: its top left corner and its size, in the desktop's coordinates.
struct Placement {
    int x = 0;
    int y = 0;
    Host::Size size;
    bool operator==(const Placement&) const = default;
};

/// "WxH", each from 1 to 16384; nothing for anything else.
std::optional<Host::Size> Parse(std::string_view text);
/// The largest 9:16 portrait size that fits in 90% of a display of `display` (its usable area).
Host::Size PortraitFitting(Host::Size display);
/// What the desktop's decorations add round a window.
struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where a window of `wanted` goes in a display's usable `area`: as it is when it fits, else shrunk to fit
/// with its shape kept; centred in the area either way, with its `borders` round it.
Placement Centred(Host::Size wanted, Placement area, Borders borders = {});

}  // namespace Quenvar::WindowSize
