/*
 * Fetches video lists, stream manifests and plain text from the video site, and turns the replies
 * into records for callbacks. The two list calls choose a first-page address and pass through
 * `ReadList`, which loads that page or, given a token, posts to a service; `PageData` makes one
 * tree of the reply and `PageReader` takes the videos and next token from it. Manifests and texts
 * go straight to `Send` with handlers of their own. An address that cannot be built stays empty
 * and is still sent, so its outcome comes through the same reply handler.
 */
#include "video/YoutubeClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/services/Constant.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "video/PageReader.h"
#include "video/VideoSiteJson.h"
#include "video/VideoSiteUrls.h"
#include "video/YoutubeRegion.h"

namespace Quenvar::Music::Vantrel {
namespace {

using Json = VideoSiteJson::Json;

// The caller gets the short fixed message, while the log also gets the cause: the transport's
// error text or, without one, the status, as in "status 404". A page that arrived well but could
// not be read is therefore logged with its success status.
void Fail(const YoutubeClient::OnFailure& onFailure, std::string_view message, const HttpReply& reply) {
    std::string why = reply.errorText.empty() ? fmt::format("status {}", reply.status) : reply.errorText;
    Log::Warning("video site: {} ({})", message, VideoSiteUrls::Scrub(why));
    if (onFailure) onFailure(std::string(message));
}

/// The address of a service of the site with the key; empty when the site or the key is unset.
std::string Service(std::string_view path) {
    std::string key = Constant::APIKey();
    std::string address = VideoSiteUrls::Site(path);
    if (key.empty() || address.empty()) return {};
    // The key is encoded so that a character such as '&' in it cannot start another query
    // parameter.
    return fmt::format("{}?key={}", address, VideoSiteUrls::Encode(key));
}

/// The data of a first page, or of a later page's reply, as one tree: the object that lists videos (the
/// first one when none does).
std::optional<Json> PageData(const HttpReply& reply, bool firstPage) {
    if (!reply.Ok()) return std::nullopt;
    if (!firstPage) {
        // A later page is bare JSON, so the whole body is parsed. An "error" member counts as a
        // refusal even when the HTTP status was good.
        auto tree = VideoSiteJson::Parse(reply.body);
        if (!tree || !tree->is_object() || tree->contains("error")) return std::nullopt;
        return tree;
    }
    std::vector<Json> objects = PageReader::EmbeddedData(reply.body);
    if (objects.empty()) return std::nullopt;
    // The references are not const so that the chosen tree can be moved out instead of copied.
    for (Json& object : objects)
        if (!PageReader::ReadVideos(object).videos.empty()) return std::move(object);
    // Falling back to the first object makes a page without videos an empty result, not a failure.
    return std::move(objects.front());
}

}  // namespace

std::string YoutubeClient::ContinuationBody(std::string_view continuation) {
    // In the order the service has always been sent it.
    nlohmann::ordered_json body = {{"context",
                                    {{"client",
                                      {{"clientName", "WEB"},
                                       {"clientVersion", "2.20201220.08.00"},
                                       {"newVisitorCookie", true},
                                       {"hl", "en"},
                                       {"gl", "US"}}},
                                     {"user", {{"lockedSafetyMode", false}}}}},
                                   {"continuation", std::string(continuation)}};
    // The token is outside text: with the default handler, invalid UTF-8 in it would make `dump`
    // throw, whereas here the bad bytes are replaced.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// For "watch?v=abc&t=5", "v=" is found after '?', the text from there is "abc&t=5", and the cut at
// '&' leaves "abc". Without such a parameter the whole input is tested as an id, so an ordinary
// address fails on its ':' or '/'.
std::string YoutubeClient::VideoIdOf(std::string_view videoUrl) {
    std::string_view id = videoUrl;
    // The character before "v=" must open a parameter, which keeps the end of "rev=" from being
    // taken for one.
    if (std::size_t v = videoUrl.find("v=");
        v != videoUrl.npos && (v == 0 || videoUrl[v - 1] == '?' || videoUrl[v - 1] == '&')) {
        id = videoUrl.substr(v + 2);
        id = id.substr(0, id.find('&'));
    }
    constexpr std::size_t MaxIdLength = 64;
    // These characters need no encoding, which lets `GetManifest` append the id to the watch
    // address as it is.
    bool plain = !id.empty() && id.size() <= MaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
    return plain ? std::string(id) : std::string();
}

void YoutubeClient::Send(HttpRequest request, std::function<void(HttpReply)> onReply) {
    request.maxBytes = VideoSiteUrls::MaxReplyBytes;
    ::Quenvar::Http::Current().Send(std::move(request), owner, std::move(onReply));
}

// `broken` is kept as a view until the reply comes, so it must refer to text that outlives the
// request; both callers pass static constants.
void YoutubeClient::ReadList(std::string address, std::string servicePath, std::string continuationToken,
                             std::string_view broken, bool keepLog, OnPage onPage, OnFailure onFailure) {
    bool firstPage = continuationToken.empty();
    HttpRequest request;
    if (firstPage) {
        request.url = std::move(address);
    } else {
        request.method = HttpMethod::Post;
        request.url = Service(servicePath);
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        request.body = ContinuationBody(continuationToken);
    }
    // The handler captures no `this`, so it does not depend on the client object still existing
    // when the reply arrives.
    Send(std::move(request), [firstPage, broken, keepLog, onPage = std::move(onPage),
                              onFailure = std::move(onFailure)](HttpReply reply) {
        auto data = PageData(reply, firstPage);
        if (!data) {
            Fail(onFailure, broken, reply);
            return;
        }
        // Written before the videos are read, so a reply that yields none is still kept for
        // inspection.
        if (keepLog) {
            // A reply may echo the address it was asked at, key and all: the key never reaches the disk.
            Files::ReplaceWhole(
                Data::StoragePaths::StorageDir() / LogFileName,
                VideoSiteUrls::WithoutKey(data->dump(-1, ' ', false, Json::error_handler_t::replace)));
        }
        VideoPage page = PageReader::ReadVideos(*data);
        // An empty continuation must end the paging: passed back in, it would ask for the first
        // page again.
        if (onPage) onPage(std::move(page.videos), std::move(page.continuation));
    });
}

void YoutubeClient::GetTrendingVideos(std::string continuationToken, OnPage onPage, OnFailure onFailure) {
    std::string address;
    if (continuationToken.empty()) {
        // Region detection fixes the page; a reader that runs first finds it the same way.
        std::string& trendingPage = Data::StaticData::Current().youtubeMusicTrendingUrl;
        // This is a reference into the shared data, so the address found here is remembered. If
        // the site is unset it stays empty and is tried again on the next call.
        if (trendingPage.empty()) trendingPage = VideoSiteUrls::Site(YoutubeRegion::TrendingPagePath);
        address = trendingPage;
    }
    ReadList(std::move(address), "youtubei/v1/browse", std::move(continuationToken), TrendingBroken, true,
             std::move(onPage), std::move(onFailure));
}

void YoutubeClient::SearchVideos(std::string query, std::string continuationToken, OnPage onPage,
                                 OnFailure onFailure) {
    std::string address = Constant::YOUTUBE_SEARCH_URL();
    // Without this test, an unset search address would leave the bare query as the URL.
    if (!address.empty()) address += VideoSiteUrls::Encode(query);
    ReadList(std::move(address), "youtubei/v1/search", std::move(continuationToken), PlaylistBroken, false,
             std::move(onPage), std::move(onFailure));
}

void YoutubeClient::GetManifest(std::string videoUrl, std::function<void(StreamManifest)> onManifest,
                                OnFailure onFailure) {
    HttpRequest request;
    std::string id = VideoIdOf(videoUrl);
    std::string watch = Constant::YOUTUBE_WATCH_URL();
    if (!id.empty() && !watch.empty()) request.url = watch + id;
    Send(std::move(request),
         [onManifest = std::move(onManifest), onFailure = std::move(onFailure)](HttpReply reply) {
             if (reply.Ok()) {
                 for (const Json& object : PageReader::EmbeddedData(reply.body)) {
                     // The first embedded object that reads as a manifest wins, and the return
                     // skips `Fail`. A failed reply and a page with no manifest both end there.
                     if (auto manifest = StreamManifest::Read(object)) {
                         if (onManifest) onManifest(std::move(*manifest));
                         return;
                     }
                 }
             }
             Fail(onFailure, StreamsBroken, reply);
         });
}

void YoutubeClient::GetText(std::string url, std::function<void(std::string)> onText, OnFailure onFailure) {
    HttpRequest request;
    request.url = VideoSiteUrls::WebAddress(url);
    Send(std::move(request), [onText = std::move(onText), onFailure = std::move(onFailure)](HttpReply reply) {
        if (!reply.Ok()) {
            Fail(onFailure, "the text could not be fetched", reply);
            return;
        }
        // An empty body with a good status counts as success and arrives as an empty text.
        if (onText) onText(std::move(reply.body));
    });
}

}  // namespace Quenvar::Music::Vantrel
