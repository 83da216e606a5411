/*
 * Turns size text into numbers and fits windows to a display. The fitting is done in doubles and
 * cut to whole pixels at the end, with each side kept at 1 or more.
 */
#include "engine/host/WindowSize.h"

#include <algorithm>
#include <charconv>

namespace Quenvar::WindowSize {
namespace {

constexpr int Largest = 16384;
/// Room left round the window for the desktop's bars and borders.
constexpr double DisplayShare = 0.9;

}  // namespace

std::optional<Host::Size> Parse(std::string_view text) {
    std::size_t cross = text.find_first_of("xX");
    if (cross == text.npos) return std::nullopt;
    Host::Size size;
    auto parse = [](std::string_view part, int& into) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), into);
        // The whole part must be digits used up by the number, so "800x600px" and "1x2x3" are
        // refused, as is an empty side.
        return error == std::errc() && end == part.data() + part.size() && into >= 1 && into <= Largest;
    };
    if (!parse(text.substr(0, cross), size.width) || !parse(text.substr(cross + 1), size.height))
        return std::nullopt;
    return size;
}

Host::Size PortraitFitting(Host::Size display) {
    double height = display.height * DisplayShare;
    double width = height * 9 / 16;
    // Height leads unless the width overflows: 1920x1080 gives 546x972, while 1000x2000 is held to
    // 900 wide and so 1600 high.
    if (width > display.width * DisplayShare) {
        width = display.width * DisplayShare;
        height = width * 16 / 9;
    }
    return {std::max(1, int(width)), std::max(1, int(height))};
}

Placement Centred(Host::Size wanted, Placement area, Borders borders) {
    int aroundWidth = borders.left + borders.right, aroundHeight = borders.top + borders.bottom;
    double roomWidth = std::max(1, area.size.width - aroundWidth);
    double roomHeight = std::max(1, area.size.height - aroundHeight);
    // The 1.0 keeps a small window from being enlarged.
    double scale = std::min({1.0, roomWidth / wanted.width, roomHeight / wanted.height});
    Host::Size size{std::max(1, int(wanted.width * scale)), std::max(1, int(wanted.height * scale))};
    // The decorated window is centred, then the borders are stepped over to reach the content's
    // corner: with 800 high, 770 used and a top border of 30, y is 0 + 30.
    return {area.x + (area.size.width - size.width - aroundWidth) / 2 + borders.left,
            area.y + (area.size.height - size.height - aroundHeight) / 2 + borders.top, size};
}

}  // namespace Quenvar::WindowSize
