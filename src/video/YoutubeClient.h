#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"
#include "engine/scene/Ref.h"
#include "video/StreamManifest.h"
#include "video/VideoEntry.h"

namespace Quenvar::Music::Vantrel {

/// Our reader of the video site's own pages, for what the data interface does not give: the trending list
/// when the interface refuses it, a search, and a video's streams and captions. A first page is the site's
/// page itself (trending at `StaticData::youtubeMusicTrendingUrl`, which region detection fixes; search
/// results; a watch page), read for the data its scripts carry; later pages are asked of the site's
/// browse and search services with the data-interface key and the continuation token. The last trending
/// reply is kept in "LogTrending.txt" in the storage folder, replaced whole and with the key scrubbed, for
/// looking into a list that reads wrong.
///
/// Requests belong to the owner given; callbacks come on the main thread. A failure comes to `onFailure`
/// with its message (and is logged); the page callback then does not run.
class YoutubeClient {
public:
    using OnPage = std::function<void(std::vector<VideoEntry> videos, std::string continuation)>;
    using OnFailure = std::function<void(const std::string& message)>;

    static constexpr std::string_view TrendingBroken = "Trendinglist response is broken.";
    static constexpr std::string_view PlaylistBroken = "Playlist response is broken.";
    static constexpr std::string_view StreamsBroken = "Watch page response is broken.";
    static constexpr std::string_view LogFileName = "LogTrending.txt";

    explicit YoutubeClient(Owner owner) : owner(owner) {}

    /// One page of the trending list: the first without a token.
    void GetTrendingVideos(std::string continuationToken, OnPage onPage, OnFailure onFailure = {});
    /// One page of the videos found for `query`: the first without a token.
    void SearchVideos(std::string query, std::string continuationToken, OnPage onPage,
                      OnFailure onFailure = {});
    /// The streams and caption tracks of a video, by id or by an address holding "v=" and the id.
    void GetManifest(std::string videoUrl, std::function<void(StreamManifest)> onManifest,
                     OnFailure onFailure);
    /// The text at a web address that a manifest gave, such as a caption track.
    void GetText(std::string url, std::function<void(std::string)> onText, OnFailure onFailure);

    /// The body of a request for the page after `continuation`.
    static std::string ContinuationBody(std::string_view continuation);
    /// The video id in `videoUrl` ("v=" and the id, or the id alone); empty when it holds no plain id.
    static std::string VideoIdOf(std::string_view videoUrl);

private:
    void Send(HttpRequest request, std::function<void(HttpReply)> onReply);
    /// The first page of a list at `address`, or a later one from the service at `servicePath`.
    void ReadList(std::string address, std::string servicePath, std::string continuationToken,
                  std::string_view broken, bool keepLog, OnPage onPage, OnFailure onFailure);

    Owner owner;
};

}  // namespace Quenvar::Music::Vantrel
