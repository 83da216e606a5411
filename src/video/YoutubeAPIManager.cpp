/*
 * Asks the video site's data interface for videos, channels, comments and playlists, and turns the
 * JSON replies into records. Each operation builds an address, sends it through `Get`, checks the
 * reply with `ReadPage` and hands the result to its callback. The category search takes two
 * requests, one for ids and one for details. Apart from the trending list, results are kept in
 * members that the next request of the same kind overwrites, so a caller should not rely on them
 * across requests. Failures reach the caller as an error callback, a notice or an empty result,
 * depending on the operation.
 */
#include "video/YoutubeAPIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "engine/Log.h"
#include "video/VideoSiteHooks.h"
#include "video/VideoSiteJson.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music {
namespace {

using VideoSiteJson::Count;
using VideoSiteJson::Member;
using VideoSiteJson::Text;
using VideoSiteUrls::Encode;

/// The data interface's address of `path` followed by `query`; empty while the address or key is unset.
std::string Address(std::string_view path, std::string_view query) {
    // Without this check an unset base would yield a text starting with "?", which callers could
    // no longer tell from a real address by testing for empty.
    std::string base = VideoSiteUrls::DataInterface(path);
    if (base.empty()) return {};
    return fmt::format("{}?{}&key={}", base, query, Encode(Constant::APIKey()));
}

/// The reply's tree when it is a page of the interface: an object with "items" and no "error".
std::optional<VideoSiteJson::Json> ReadPage(const HttpReply& reply) {
    // The status code is not looked at: the body alone decides. An empty "items" array is still a
    // page, so a search that finds nothing is not a refusal.
    auto tree = VideoSiteJson::Parse(reply.body);
    if (!tree || !tree->is_object() || tree->contains("error") || !Member(*tree, "items").is_array())
        return std::nullopt;
    return tree;
}

void LogRefusal(const HttpReply& reply, std::string_view what) {
    // The transport's own error text wins; without one the status is named, as in "status 403".
    // The text is scrubbed because it may quote the requested address, key included.
    std::string why = reply.errorText.empty() ? fmt::format("status {}", reply.status) : reply.errorText;
    Log::Warning("video data interface: {} refused ({})", what, VideoSiteUrls::Scrub(why));
}

/// The items of a page, at most `MaxItems` of them.
std::size_t ItemCount(const VideoSiteJson::Json& page) {
    // Loops over a page use this instead of the array's size, so a reply longer than expected
    // cannot grow the lists past the limit, whatever number was asked for.
    return std::min(Count(Member(page, "items")), YoutubeAPIManager::MaxItems);
}

std::string OrderQuery(YoutubeSearchOrderFilter order) {
    // No filter means no query member at all, rather than one with an empty value.
    if (order == YoutubeSearchOrderFilter::none) return {};
    return fmt::format("&order={}", MemberName(order));
}

std::string ExtraQuery(const std::string& customFilters) {
    // Adds the joining "&" only when it is missing: "videoDuration=short" and
    // "&videoDuration=short" give the same query. The text is not encoded, so the caller must pass
    // it ready for an address.
    if (customFilters.empty()) return {};
    return customFilters.starts_with('&') ? customFilters : "&" + customFilters;
}

}  // namespace

// The one way out for all requests, which gives them the same time limit and reply size limit. An
// empty address is not stopped here; it is passed on as it is.
void YoutubeAPIManager::Get(std::string address, std::function<void(HttpReply)> onReply) {
    HttpRequest request;
    request.url = std::move(address);
    request.timeout = timeOut;
    request.maxBytes = VideoSiteUrls::MaxReplyBytes;
    ::Quenvar::Http::Current().Send(std::move(request), this, std::move(onReply));
}

void YoutubeAPIManager::TrendingVideos(std::string regionCode, int maxResult, std::string pageToken,
                                       VideosCallback callback, Action apiErrorCallback) {
    GetTrendingVideos(std::move(regionCode), maxResult, std::move(pageToken), std::move(callback),
                      std::move(apiErrorCallback));
}

void YoutubeAPIManager::GetTrendingVideos(std::string regionCode, int maxResult, std::string pageToken,
                                          VideosCallback callback, Action apiErrorCallback) {
    // The region and the page token come from the caller and are encoded; an empty token stands
    // for the first page.
    std::string address =
        Address("/youtube/v3/videos",
                fmt::format("part=snippet,contentDetails,statistics,id&videoCategoryId=10&chart=mostPopular"
                            "&regionCode={}&pageToken={}&maxResults={}",
                            Encode(regionCode), Encode(pageToken), maxResult));
    // The address is copied into the callback for the log line. The callback does not capture the
    // manager: it fills a list of its own, so a trending request never disturbs the stored search
    // results.
    Get(address, [address, pageToken, callback = std::move(callback),
                  apiErrorCallback = std::move(apiErrorCallback)](HttpReply reply) {
        QGameCore::Log(VideoSiteUrls::Scrub(address));
        auto page = ReadPage(reply);
        if (!page) {
            LogRefusal(reply, "trending");
            // A first page that fails is an error. A later page that fails hands back the same
            // token with no videos, so the caller keeps what it has already shown and still holds
            // the token of the page it missed.
            if (pageToken.empty()) {
                if (apiErrorCallback) apiErrorCallback();
            } else if (callback) {
                callback(pageToken, {});
            }
            return;
        }
        std::vector<YoutubeData> items;
        const auto& list = Member(*page, "items");
        QGameCore::Log(ItemCount(*page));
        for (std::size_t i = 0; i < ItemCount(*page); ++i) items.push_back(ReadVideo(list[i]));
        // The token for the following page travels with the videos; a caller passes it back to go
        // on from there.
        if (callback) callback(Text(*page, "nextPageToken"), std::move(items));
    });
}

void YoutubeAPIManager::SearchByCategory(std::string keyword, std::string category, int maxResult,
                                         std::string pageToken, YoutubeSearchOrderFilter order,
                                         YoutubeSafeSearchFilter safeSearch, VideosCallback callback,
                                         Action apiErrorCallback) {
    YoutubeSearchUsingCategory(std::move(keyword), std::move(category), maxResult, std::move(pageToken),
                               order, safeSearch, std::move(callback), std::move(apiErrorCallback));
}

void YoutubeAPIManager::YoutubeSearchUsingCategory(std::string keyword, std::string category, int maxResult,
                                                   std::string pageToken, YoutubeSearchOrderFilter order,
                                                   YoutubeSafeSearchFilter safeSearch,
                                                   VideosCallback callback, Action apiErrorCallback) {
    // This first request asks for ids alone, since search replies carry no lengths or view counts.
    // `RequestDetails` fetches those for all the ids at once.
    std::string address =
        Address("/youtube/v3/search/",
                fmt::format("regionCode=US&order=viewCount&q={}&videoCategoryId={}&maxResults={}"
                            "&pageToken={}&type=video&part=id",
                            Encode(keyword), Encode(category), maxResult, Encode(pageToken)));
    // The filters follow the key.
    if (!address.empty())
        address += fmt::format("{}&safeSearch={}", OrderQuery(order), MemberName(safeSearch));
    Get(std::move(address), [this, pageToken, callback = std::move(callback),
                             apiErrorCallback = std::move(apiErrorCallback)](HttpReply reply) mutable {
        // A timeout is told to the player directly, whichever page was asked for. The error
        // callback is handed to the notice and is not called here, so what it does waits on the
        // notice.
        if (reply.error == HttpError::Timeout) {
            VideoSiteHooks::Current().HideLoading();
            VideoSiteHooks::Current().Notice("error", SearchTimeoutNotice, std::move(apiErrorCallback));
            return;
        }
        auto tree = VideoSiteJson::Parse(reply.body);
        // Only an error named by the interface is treated as a missed later page, answered with
        // the same token and no videos. A body that does not parse falls through to the error
        // callback, even on a later page.
        if (tree && tree->is_object() && tree->contains("error") && !pageToken.empty()) {
            LogRefusal(reply, "search");
            if (callback) callback(pageToken, {});
            return;
        }
        auto page = ReadPage(reply);
        if (!page) {
            LogRefusal(reply, "search");
            if (apiErrorCallback) apiErrorCallback();
            return;
        }
        // Cleared only once a usable page is in hand, so a failed search leaves the earlier
        // results in place.
        searchResults.clear();
        std::string ids;
        const auto& list = Member(*page, "items");
        for (std::size_t i = 0; i < ItemCount(*page); ++i) {
            std::string id = Text(Member(list[i], "id"), "videoId");
            // Skipped before either list grows, so the joined ids and the stored rows keep the
            // same length and order. Ids "a1" and "b2" become "a1,b2", with two rows.
            if (id.empty()) continue;
            if (!ids.empty()) ids += ',';
            ids += Encode(id);
            searchResults.emplace_back().id = std::move(id);
        }
        // With no ids there is nothing to ask details for. The empty token also tells the caller
        // that no page follows.
        if (searchResults.empty()) {
            if (callback) callback({}, searchResults);
            return;
        }
        // The token of this search page is carried through the second request, because the details
        // reply is not the one that knows the next page. The callbacks are moved on, which is why
        // the lambda is mutable.
        RequestDetails(std::move(ids), Text(*page, "nextPageToken"), searchResults.size(),
                       std::move(callback), std::move(apiErrorCallback));
    });
}

void YoutubeAPIManager::RequestDetails(std::string ids, std::string nextPageToken, std::size_t count,
                                       VideosCallback callback, Action apiErrorCallback) {
    // The ids arrive already encoded one by one and joined by plain commas. Encoding them again
    // here would turn each "%" into "%25" and hide the commas.
    std::string address = VideoSiteUrls::DataInterface("/youtube/v3/videos");
    if (!address.empty())
        address = fmt::format("{}?id={}&part=snippet,id,contentDetails,statistics&key={}", address, ids,
                              Encode(Constant::APIKey()));
    Get(std::move(address), [this, nextPageToken, count, callback = std::move(callback),
                             apiErrorCallback = std::move(apiErrorCallback)](HttpReply reply) mutable {
        // Handled as in the first request, so the player sees the same notice whichever of the two
        // is slow.
        if (reply.error == HttpError::Timeout) {
            VideoSiteHooks::Current().HideLoading();
            VideoSiteHooks::Current().Notice("error", SearchTimeoutNotice, std::move(apiErrorCallback));
            return;
        }
        auto page = ReadPage(reply);
        // There is no fallback to the bare ids: without details the search as a whole fails, even
        // for a later page.
        if (!page) {
            LogRefusal(reply, "search details");
            if (apiErrorCallback) apiErrorCallback();
            return;
        }
        // Video i of the details fills result i. A video that the details left out (removed since the
        // search, say) would be a row with nothing in it, so it is dropped.
        const auto& list = Member(*page, "items");
        // With 5 ids and 3 detailed videos, 3 rows are filled and the other 2 cut off. The stored
        // list's own size is a bound too, since another request may have shortened it between the
        // two replies.
        std::size_t filled = std::min({count, ItemCount(*page), searchResults.size()});
        for (std::size_t i = 0; i < filled; ++i) searchResults[i] = ReadVideo(list[i]);
        searchResults.resize(filled);
        // Runs after the cut and removes detailed videos that came without an id, which could be
        // neither shown nor played.
        std::erase_if(searchResults, [](const YoutubeData& video) { return video.id.empty(); });
        if (callback) callback(nextPageToken, searchResults);
    });
}

// Each part is filled only when the reply holds it as an object; otherwise its optional stays
// unset, so readers must test it before use.
YoutubeData YoutubeAPIManager::ReadVideo(const Json& item) {
    YoutubeData video;
    video.id = Text(item, "id");
    if (const auto& snippet = Member(item, "snippet"); snippet.is_object())
        SetSnippet(snippet, video.snippet);
    if (const auto& details = Member(item, "contentDetails"); details.is_object())
        SetContentDetails(details, video.contentDetails);
    if (const auto& statistics = Member(item, "statistics"); statistics.is_object())
        SetStatistics(statistics, video.statistics);
    return video;
}

void YoutubeAPIManager::SetSnippet(const Json& resultSnippet, std::optional<YoutubeSnippet>& data) {
    YoutubeSnippet& snippet = data.emplace();
    snippet.publishedAt = Text(resultSnippet, "publishedAt");
    snippet.channelId = Text(resultSnippet, "channelId");
    snippet.title = Text(resultSnippet, "title");
    snippet.description = Text(resultSnippet, "description");
    const Json& thumbnails = Member(resultSnippet, "thumbnails");
    // The set and its four slots are given values even when the reply names no such picture, so a
    // filled slot does not prove that a picture exists. Check its address instead.
    YoutubeTumbnails& set = snippet.thumbnails.emplace();
    auto thumbnail = [&](std::string_view name, std::optional<YoutubeThumbnailData>& slot) {
        const Json& node = Member(thumbnails, name);
        slot = YoutubeThumbnailData{Text(node, "url"), Text(node, "width"), Text(node, "height")};
    };
    thumbnail("default", set.defaultThumbnail);
    thumbnail("medium", set.mediumThumbnail);
    thumbnail("high", set.highThumbnail);
    thumbnail("standard", set.standardThumbnail);
    snippet.channelTitle = Text(resultSnippet, "channelTitle");
    const Json& tags = Member(resultSnippet, "tags");
    // Bounded by the same limit as a page's items, so a long tag list is cut short.
    for (std::size_t i = 0; i < std::min(Count(tags), MaxItems); ++i) snippet.tags.push_back(Text(tags[i]));
    snippet.categoryId = Text(resultSnippet, "categoryId");
}

void YoutubeAPIManager::SetStatistics(const Json& resultStatistics, std::optional<YoutubeStatistics>& data) {
    // The counts stay as text, as `Text` returns them; a reader that needs numbers has to convert
    // them.
    data = YoutubeStatistics{Text(resultStatistics, "viewCount"), Text(resultStatistics, "likeCount"),
                             Text(resultStatistics, "dislikeCount"), Text(resultStatistics, "favoriteCount"),
                             Text(resultStatistics, "commentCount")};
}

void YoutubeAPIManager::SetContentDetails(const Json& resultContentDetails,
                                          std::optional<YoutubeContentDetails>& data) {
    YoutubeContentDetails& details = data.emplace();
    details.duration = Text(resultContentDetails, "duration");
    details.dimension = Text(resultContentDetails, "dimension");
    details.definition = Text(resultContentDetails, "definition");
    details.caption = Text(resultContentDetails, "caption");
    details.licensedContent = Text(resultContentDetails, "licensedContent");
    details.projection = Text(resultContentDetails, "projection");
    // The rating is judged only when the reply has one. The log line appears for any rating that
    // is not null, while the flag is set only for the value "ytAgeRestricted", so the line alone
    // does not mean that the video is restricted.
    if (const Json& rating = Member(resultContentDetails, "contentRating"); !rating.is_null()) {
        QGameCore::Log("Age restrict found!");
        details.ageRestrict = Text(rating, "ytRating") == "ytAgeRestricted";
    }
}

void YoutubeAPIManager::SetComment(const Json& commentsData, std::optional<YoutubeComments>& data) {
    YoutubeComments& comment = data.emplace();
    comment.authorDisplayName = Text(commentsData, "authorDisplayName");
    comment.authorProfileImageUrl = Text(commentsData, "authorProfileImageUrl");
    comment.authorChannelUrl = Text(commentsData, "authorChannelUrl");
    // The interface wraps the channel id in an object; a plain text is taken as it is.
    const Json& channel = Member(commentsData, "authorChannelId");
    // Both shapes end up as the same plain id, so readers of the record need not know which one
    // came.
    comment.authorChannelId = channel.is_object() ? Text(channel, "value") : Text(channel);
    comment.videoId = Text(commentsData, "videoId");
    comment.textDisplay = Text(commentsData, "textDisplay");
    comment.textOriginal = Text(commentsData, "textOriginal");
    // The type is tested first, because reading a bool from another JSON type throws. A text
    // "true" therefore counts as false.
    comment.canRate =
        Member(commentsData, "canRate").is_boolean() && Member(commentsData, "canRate").get<bool>();
    comment.viewerRating = Text(commentsData, "viewerRating");
    const Json& likes = Member(commentsData, "likeCount");
    // Kept within the range of an int: -3 becomes 0 and 3000000000 becomes 2147483647. Anything
    // but a whole number, a text such as "12" included, gives 0.
    comment.likeCount =
        likes.is_number_integer()
            ? int(std::clamp<std::int64_t>(likes.get<std::int64_t>(), 0, std::numeric_limits<int>::max()))
            : 0;
    comment.publishedAt = Text(commentsData, "publishedAt");
    comment.updatedAt = Text(commentsData, "updatedAt");
}

// ---- Further operations ----

void YoutubeAPIManager::GetVideoData(std::string videoId, std::function<void(const YoutubeData&)> callback) {
    std::string address =
        Address("/youtube/v3/videos",
                fmt::format("id={}&part=snippet,id,contentDetails,statistics", Encode(videoId)));
    Get(std::move(address), [this, callback = std::move(callback)](HttpReply reply) {
        // Reset first, so that a failed request hands over an empty video and not the one from the
        // request before. An empty page is logged as a refusal too, as no video was found.
        data = {};
        if (auto page = ReadPage(reply); page && Count(Member(*page, "items")) > 0)
            data = ReadVideo(Member(*page, "items")[0]);
        else
            LogRefusal(reply, "video details");
        // The callback always gets a video, so an empty id is its sign of failure. It receives a
        // reference to the member, which the next call changes; copy it to keep it.
        if (callback) callback(data);
    });
}

// Shared by the plain, channel and location searches. It makes one request and fills only the id
// and snippet of each video, leaving lengths and statistics unset. A refusal clears the stored
// results and calls back with the empty list, so the caller cannot tell it from a search that
// found nothing.
void YoutubeAPIManager::ReadSearch(std::string address,
                                   std::function<void(const std::vector<YoutubeData>&)> callback) {
    Get(std::move(address), [this, callback = std::move(callback)](HttpReply reply) {
        searchResults.clear();
        if (auto page = ReadPage(reply)) {
            const auto& list = Member(*page, "items");
            for (std::size_t i = 0; i < ItemCount(*page); ++i) {
                YoutubeData& video = searchResults.emplace_back();
                // In a search reply the id is an object with "videoId" inside, unlike the plain
                // text that `ReadVideo` expects, so the two readers cannot be swapped.
                video.id = Text(Member(list[i], "id"), "videoId");
                SetSnippet(Member(list[i], "snippet"), video.snippet);
            }
        } else {
            LogRefusal(reply, "search");
        }
        if (callback) callback(searchResults);
    });
}

void YoutubeAPIManager::GetChannelVideos(std::string channelId, int maxResults,
                                         std::function<void(const std::vector<YoutubeData>&)> callback) {
    // An unset address or key makes `Address` empty, and that empty text goes to `ReadSearch`
    // unchanged.
    ReadSearch(Address("/youtube/v3/search", fmt::format("order=date&type=video&part=snippet&channelId={}"
                                                         "&maxResults={}",
                                                         Encode(channelId), maxResults)),
               std::move(callback));
}

void YoutubeAPIManager::Search(std::string keyword, int maxResult, YoutubeSearchOrderFilter order,
                               YoutubeSafeSearchFilter safeSearch, std::string customFilters,
                               std::function<void(const std::vector<YoutubeData>&)> callback) {
    std::string address =
        Address("/youtube/v3/search/",
                fmt::format("q={}&type=video&maxResults={}&part=snippet,id", Encode(keyword), maxResult));
    // An empty address has to stay empty: filters added to it would make it look set. The custom
    // filters go last and must not repeat members that the query already has.
    if (!address.empty())
        address += fmt::format("{}&safeSearch={}{}", OrderQuery(order), MemberName(safeSearch),
                               ExtraQuery(customFilters));
    ReadSearch(std::move(address), std::move(callback));
}

void YoutubeAPIManager::SearchForChannels(std::string keyword, int maxResult, YoutubeSearchOrderFilter order,
                                          YoutubeSafeSearchFilter safeSearch,
                                          std::function<void(const std::vector<YoutubeChannel>&)> callback) {
    std::string address =
        Address("/youtube/v3/search/",
                fmt::format("q={}&type=channel&maxResults={}&part=snippet,id", Encode(keyword), maxResult));
    // Channel searches take no custom filters, but the same rule holds for an empty address.
    if (!address.empty())
        address += fmt::format("{}&safeSearch={}", OrderQuery(order), MemberName(safeSearch));
    Get(std::move(address), [this, callback = std::move(callback)](HttpReply reply) {
        // Channels have a list of their own, so this search leaves the stored videos alone. A
        // refusal calls back with the list empty.
        channels.clear();
        if (auto page = ReadPage(reply)) {
            const auto& list = Member(*page, "items");
            for (std::size_t i = 0; i < ItemCount(*page); ++i) {
                const Json& snippet = Member(list[i], "snippet");
                // The id is read from "channelId" here, and of the pictures only the default one's
                // address is kept.
                channels.push_back({Text(Member(list[i], "id"), "channelId"), Text(snippet, "title"),
                                    Text(snippet, "description"),
                                    Text(Member(Member(snippet, "thumbnails"), "default"), "url")});
            }
        } else {
            LogRefusal(reply, "channel search");
        }
        if (callback) callback(channels);
    });
}

void YoutubeAPIManager::SearchByLocation(std::string keyword, int maxResult, int locationRadius,
                                         float latitude, float longitude, YoutubeSearchOrderFilter order,
                                         YoutubeSafeSearchFilter safeSearch, std::string customFilters,
                                         std::function<void(const std::vector<YoutubeData>&)> callback) {
    // The point is two numbers joined by "%2C", an encoded comma, and the radius is in miles.
    // Latitude 48.5, longitude 2.25 and radius 10 give "location=48.5%2C2.25&locationRadius=10mi".
    std::string address = Address(
        "/youtube/v3/search/",
        fmt::format("type=video&q={}&location={}%2C{}&locationRadius={}mi&part=snippet,id&maxResults={}",
                    Encode(keyword), latitude, longitude, locationRadius, maxResult));
    if (!address.empty())
        address += fmt::format("{}&safeSearch={}{}", OrderQuery(order), MemberName(safeSearch),
                               ExtraQuery(customFilters));
    // From here it is an ordinary search, so its results replace those of the last one.
    ReadSearch(std::move(address), std::move(callback));
}

void YoutubeAPIManager::GetComments(std::string videoId,
                                    std::function<void(const std::vector<YoutubeComments>&)> callback) {
    std::string address = Address("/youtube/v3/commentThreads/",
                                  fmt::format("videoId={}&part=snippet%2Creplies", Encode(videoId)));
    Get(std::move(address), [this, callback = std::move(callback)](HttpReply reply) {
        // Emptied before the reply is judged, so a refusal gives the callback no comments rather
        // than those of another video.
        comments.clear();
        if (auto page = ReadPage(reply)) {
            const auto& list = Member(*page, "items");
            for (std::size_t i = 0; i < ItemCount(*page); ++i) {
                std::optional<YoutubeComments> comment;
                // The comment's fields sit three levels down, in the snippet of the thread's top
                // comment. `SetComment` fills the optional in every case, so reading it on the
                // next line is valid even when a level is missing.
                SetComment(Member(Member(Member(list[i], "snippet"), "topLevelComment"), "snippet"), comment);
                comments.push_back(std::move(*comment));
            }
        } else {
            LogRefusal(reply, "comments");
        }
        if (callback) callback(comments);
    });
}

void YoutubeAPIManager::GetPlaylistItems(
    std::string playlistId, int maxResults,
    std::function<void(const std::vector<YoutubePlaylistItems>&)> callback) {
    std::string address = Address("/youtube/v3/playlistItems/",
                                  fmt::format("playlistId={}&maxResults={}&part=snippet%2CcontentDetails",
                                              Encode(playlistId), maxResults));
    Get(std::move(address), [this, callback = std::move(callback)](HttpReply reply) {
        playslistItems.clear();
        if (auto page = ReadPage(reply)) {
            const auto& list = Member(*page, "items");
            for (std::size_t i = 0; i < ItemCount(*page); ++i) {
                YoutubePlaylistItems& item = playslistItems.emplace_back();
                // The video's id is taken from "contentDetails"; the item's own "id" names its
                // place in the playlist, not the video.
                item.videoId = Text(Member(list[i], "contentDetails"), "videoId");
                SetSnippet(Member(list[i], "snippet"), item.snippet);
            }
        } else {
            LogRefusal(reply, "playlist");
        }
        // Called after a refusal as well, with an empty list. The list is the member itself,
        // refilled by the next playlist request.
        if (callback) callback(playslistItems);
    });
}

}  // namespace Quenvar::Music
