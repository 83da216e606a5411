#pragma once

#include <optional>
#include <string_view>

#include "engine/host/Host.h"

/// Window sizes as the settings give them.
namespace Quenvar::WindowSize {

/// "WxH", each from 1 to 16384; nothing for anything else.
std::optional<Host::Size> Parse(std::string_view text);
/// The largest 9:16 portrait size that fits in 90% of a display of `display` (its usable area).
Host::Size PortraitFitting(Host::Size display);

}  // namespace Quenvar::WindowSize
