#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

/// Which country's trending list the video tab asks for: the player's, as an IP-to-country lookup
/// (REGION_URL, path "/json", member "countryCode") reports it, when the video site publishes a list for
/// it, and "US" otherwise. Found once a run and kept in `StaticData::regionCode`, unsaved.
namespace Quenvar::Music::YoutubeRegion {

inline constexpr std::string_view FallbackRegion = "US";
/// The trending page of the site's music chart, below the site's address.
inline constexpr std::string_view TrendingPagePath = "feed/trending?bp=4gINGgt5dG1hX2NoYXJ0cw%3D%3D";
/// A lookup's answer is a small object; anything larger is not one.
inline constexpr std::uint64_t MaxReplyBytes = 64 << 10;

/// The region that a lookup's reply names: its "countryCode" when that is one of
/// `StaticData::youtubeRegionList`, else "US" (also for a reply that is not a JSON object).
std::string RegionOf(std::string_view replyText);

/// Fixes the trending page's address when it is unset, asks the lookup service for the country, sets
/// `StaticData::regionCode` (to "US" when the lookup fails or is not set), then runs `then`, which
/// requests the first trending page. Start it where no scene load ends it, on the core.
Routine GetRegionCode(Action then);

}  // namespace Quenvar::Music::YoutubeRegion
