/*
 * Finds the user's region by a web lookup and stores it in the shared data for the rest of the
 * program. `GetRegionCode` sends the request and waits on a flag that the reply handler sets;
 * `RegionOf` accepts a reply's country only if it is a listed region. Failures end in
 * `FallbackRegion`, and `then` still runs.
 */
#include "video/YoutubeRegion.h"

#include <algorithm>
#include <memory>

#include "data/StaticData.h"
#include "engine/Log.h"
#include "engine/host/Settings.h"
#include "engine/net/Http.h"
#include "video/VideoSiteJson.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music::YoutubeRegion {

std::string RegionOf(std::string_view replyText) {
    auto tree = VideoSiteJson::Parse(replyText);
    if (!tree || !tree->is_object()) return std::string(FallbackRegion);
    const auto& code = VideoSiteJson::Member(*tree, "countryCode");
    if (!code.is_string()) return std::string(FallbackRegion);
    const auto& regions = Data::StaticData::Current().youtubeRegionList;
    std::string country = code.get<std::string>();
    // The match is exact, so "us" does not find "US", and an empty list always gives the fallback.
    bool listed = std::find(regions.begin(), regions.end(), country) != regions.end();
    return listed ? country : std::string(FallbackRegion);
}

Routine GetRegionCode(Action then) {
    auto& data = Data::StaticData::Current();
    // Set before the wait, so the trending address is ready while the lookup is still running; one
    // already present is kept.
    if (data.youtubeMusicTrendingUrl.empty())
        data.youtubeMusicTrendingUrl = VideoSiteUrls::Site(TrendingPagePath);

    // Held by the routine's frame and by the request, so whichever ends first leaves the other safe.
    struct Lookup {
        bool done = false;
        // Starting at the fallback means a failed reply has nothing to assign.
        std::string region{FallbackRegion};
    };
    auto lookup = std::make_shared<Lookup>();
    HttpRequest request;
    request.url = Settings::Current().Address("REGION_URL", "json");
    request.maxBytes = MaxReplyBytes;
    ::Quenvar::Http::Current().Send(std::move(request), Owner::Forever(), [lookup](HttpReply reply) {
        if (reply.Ok())
            lookup->region = RegionOf(reply.body);
        else
            Log::Warning("region lookup failed ({}); using {}", reply.errorText, FallbackRegion);
        // Set last, because the waiting routine reads `region` once this is true.
        lookup->done = true;
    });
    co_await WaitUntil{&lookup->done};

    Data::StaticData::Current().regionCode = lookup->region;
    if (then) then();
}

}  // namespace Quenvar::Music::YoutubeRegion
