/*
 * Picks one picture address out of a video's list by width alone.
 */
#include "video/VideoEntry.h"

namespace Quenvar::Music::Vantrel {

std::string VideoEntry::StandardResUrl() const {
    constexpr int StandardWidth = 640;
    const Thumbnail* best = nullptr;
    // Widths 320, 480 and 1280 give 480; of equal widths the earlier one stays.
    for (const Thumbnail& thumbnail : thumbnails)
        if (thumbnail.width <= StandardWidth && (!best || thumbnail.width > best->width)) best = &thumbnail;
    if (!best && !thumbnails.empty()) best = &thumbnails.front();
    return best ? best->url : std::string();
}

}  // namespace Quenvar::Music::Vantrel
