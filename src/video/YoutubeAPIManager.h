#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/Constant.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "video/YoutubeChannel.h"
#include "video/YoutubeComments.h"
#include "video/YoutubeData.h"
#include "video/YoutubePlaylistItems.h"
#include "video/YoutubeSearchFilters.h"

namespace Quenvar::Music {

/// The client of the video site's public data interface (JSON over HTTPS), on the video tab's root
/// object: its requests belong to the component, so they are dropped, callbacks and all, when the tab's
/// root goes. The tab asks for the trending music videos of a region a page at a time, and for a search by
/// category, which takes two requests (the ids of the matching videos, then their details).
///
/// The base address (VIDEO_API_URL) and the key (VIDEO_API_KEY) are settings; while either is unset a
/// request fails on the next poll and sends nothing. Replies are read defensively: bounded in size, parsed
/// without exceptions, at most `MaxItems` videos a page. Callbacks run on the main thread.
class YoutubeAPIManager : public Component {
public:
    using Json = nlohmann::json;
    /// The next page's token (empty on the last page) and the videos of this one.
    using VideosCallback =
        std::function<void(const std::string& nextPageToken, std::vector<YoutubeData> items)>;

    /// The most videos read from one reply; the interface itself sends at most 50.
    static constexpr std::size_t MaxItems = 100;
    /// The notice of a search that timed out.
    static constexpr const char* SearchTimeoutNotice = "Please enabale internet / wifi - 3G - 4G to search";

    /// One page of the trending music videos of `regionCode`. `apiErrorCallback` runs when the interface
    /// refuses the first page (an error object, no reply, or one that cannot be read); a later page that is
    /// refused comes to `callback` with its own token and no videos, so paging can try it again.
    void TrendingVideos(std::string regionCode, int maxResult, std::string pageToken, VideosCallback callback,
                        Action apiErrorCallback);

    /// One page of the videos of `category` that match `keyword`, with their details, into `searchResults`.
    /// A search that finds nothing comes to `callback` with no token and no videos. A time-out hides the
    /// menu's loading state and shows the connection notice, whose button runs `apiErrorCallback`; any other
    /// failure runs it at once (a refused later page, as for trending, comes back with its own token).
    void SearchByCategory(std::string keyword, std::string category, int maxResult, std::string pageToken,
                          YoutubeSearchOrderFilter order, YoutubeSafeSearchFilter safeSearch,
                          VideosCallback callback, Action apiErrorCallback);

    // Further operations, each with a request of its own. Each fills its field and then calls back once,
    // with the field empty when the request failed.

    /// One video's details, into `data`.
    void GetVideoData(std::string videoId, std::function<void(const YoutubeData&)> callback);
    /// A channel's latest videos, into `searchResults`.
    void GetChannelVideos(std::string channelId, int maxResults,
                          std::function<void(const std::vector<YoutubeData>&)> callback);
    /// Videos matching `keyword`, into `searchResults`. `customFilters` is more query text of the caller's
    /// own, such as "videoDuration=short", appended as given.
    void Search(std::string keyword, int maxResult, YoutubeSearchOrderFilter order,
                YoutubeSafeSearchFilter safeSearch, std::string customFilters,
                std::function<void(const std::vector<YoutubeData>&)> callback);
    /// Channels matching `keyword`, into `channels`.
    void SearchForChannels(std::string keyword, int maxResult, YoutubeSearchOrderFilter order,
                           YoutubeSafeSearchFilter safeSearch,
                           std::function<void(const std::vector<YoutubeChannel>&)> callback);
    /// Videos matching `keyword` within `locationRadius` miles of a place, into `searchResults`.
    void SearchByLocation(std::string keyword, int maxResult, int locationRadius, float latitude,
                          float longitude, YoutubeSearchOrderFilter order, YoutubeSafeSearchFilter safeSearch,
                          std::string customFilters,
                          std::function<void(const std::vector<YoutubeData>&)> callback);
    /// A video's comments, into `comments`.
    void GetComments(std::string videoId, std::function<void(const std::vector<YoutubeComments>&)> callback);
    /// A playlist's videos, into `playslistItems`.
    void GetPlaylistItems(std::string playlistId, int maxResults,
                          std::function<void(const std::vector<YoutubePlaylistItems>&)> callback);

    // The readers of the interface's records: each makes a new record in the caller's slot and fills it
    // from the node. Absent members read as empty texts.
    static void SetSnippet(const Json& resultSnippet, std::optional<YoutubeSnippet>& data);
    static void SetStatistics(const Json& resultStatistics, std::optional<YoutubeStatistics>& data);
    static void SetContentDetails(const Json& resultContentDetails,
                                  std::optional<YoutubeContentDetails>& data);
    static void SetComment(const Json& commentsData, std::optional<YoutubeComments>& data);
    /// A video of a details or trending reply: its "id", "snippet", "contentDetails" and "statistics".
    static YoutubeData ReadVideo(const Json& item);

    /// Every request's time-out: the search's, which also bounds trending so that a stalled page cannot
    /// keep the tab's spinner up for ever.
    std::chrono::milliseconds timeOut = std::chrono::seconds(Constant::TIME_OUT_HTTP);

    YoutubeData data;
    /// The last search's results.
    std::vector<YoutubeData> searchResults;
    std::vector<YoutubeComments> comments;
    std::vector<YoutubePlaylistItems> playslistItems;
    std::vector<YoutubeChannel> channels;

private:
    /// The routines that `TrendingVideos` and `SearchByCategory` start.
    void GetTrendingVideos(std::string regionCode, int maxResult, std::string pageToken,
                           VideosCallback callback, Action apiErrorCallback);
    void YoutubeSearchUsingCategory(std::string keyword, std::string category, int maxResult,
                                    std::string pageToken, YoutubeSearchOrderFilter order,
                                    YoutubeSafeSearchFilter safeSearch, VideosCallback callback,
                                    Action apiErrorCallback);
    /// Sends GET `address` (empty fails at once) under this component, and hands over the reply.
    void Get(std::string address, std::function<void(HttpReply)> onReply);
    void RequestDetails(std::string ids, std::string nextPageToken, std::size_t count,
                        VideosCallback callback, Action apiErrorCallback);
    void ReadSearch(std::string address, std::function<void(const std::vector<YoutubeData>&)> callback);
};

}  // namespace Quenvar::Music
