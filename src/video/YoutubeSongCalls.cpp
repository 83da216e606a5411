/*
 * Passes the video tab's requests on to the player wrapper, the content server and the suggestion
 * service. Calls to the server are sent and left: their promises go to Unheeded, which attaches a
 * handler that only logs a failure. The suggestion routine is the one that waits, on a shared
 * record that its reply callback fills.
 */
#include "video/YoutubeSongCalls.h"

#include <memory>

#include "core/services/Constant.h"
#include "data/server/ContentServer.h"
#include "engine/Log.h"
#include "engine/net/Http.h"
#include "video/VideoSiteJson.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music::YoutubeSongCalls {
namespace {

/// The reply is not waited for; a failure is only worth a line in the log.
void Unheeded(Promise<std::string> promise, std::string what) {
    // The handler keeps its own copy of `what`, since the reply can come after this function has
    // returned.
    promise.Catch(Owner::Forever(), [what](const PromiseError& error) {
        Log::Warning("{} failed ({}): {}", what, error.code, error.message);
    });
}

/// The length of the callback call that the service wraps its array in, up to its opening bracket.
constexpr std::size_t WrapperLength = 19;

}  // namespace

void DownloadYoutubeVideo(Ref<Vantrel::Vantrel> vantrel, std::string videoID, std::filesystem::path savePath,
                          std::function<void(double)> downloadAudioProgress,
                          std::function<void(const std::string&)> downloadFinish) {
    if (!vantrel) {
        if (downloadFinish) downloadFinish("error_network");
        return;
    }
    vantrel->DownloadVideoAsync(std::move(savePath), std::move(videoID), std::move(downloadAudioProgress),
                                std::move(downloadFinish));
}

void UploadYoutubeLevel(std::string_view title, std::string_view artist, std::string_view thumbnail,
                        std::int32_t duration, std::string_view view, std::string_view videoID,
                        std::int32_t id) {
    auto upload = ContentServer::LevelUpload(title, artist, thumbnail, duration, view, videoID, id);
    if (!upload) {
        Log::Warning("no level of the video '{}' to upload", videoID);
        return;
    }
    Unheeded(ContentServer::UploadYoutubeLevel(*upload), "the level upload");
}

void MakeYoutubeCount(std::string_view videoId) {
    Unheeded(ContentServer::MakeYoutubeCount(videoId), "the made-level count");
}

void PlayYoutubeCount(std::string_view videoId) {
    Unheeded(ContentServer::PlayYoutubeCount(videoId), "the played-level count");
}

std::vector<std::string> ParseSuggestions(std::string_view reply) {
    std::optional<VideoSiteJson::Json> tree;
    // The wrapper takes 19 characters in front and one behind, so at least 21 are needed to leave
    // anything. A reply of 50 characters has the 30 from offset 19 parsed.
    if (reply.size() > WrapperLength + 1)
        tree = VideoSiteJson::Parse(reply.substr(WrapperLength, reply.size() - WrapperLength - 1));
    if (!tree || !tree->is_array()) tree = VideoSiteJson::Parse(reply);
    std::vector<std::string> suggestions;
    if (!tree || !tree->is_array()) return suggestions;
    const auto& list = VideoSiteJson::Element(*tree, 1);
    // Entries without a text are skipped and do not count towards the limit.
    for (std::size_t i = 0; i < VideoSiteJson::Count(list) && suggestions.size() < MaxSuggestions; ++i) {
        const auto& text = VideoSiteJson::Element(list[i], 0);
        if (text.is_string()) suggestions.push_back(text.get<std::string>());
    }
    return suggestions;
}

Routine GetPresentQuery(std::string query,
                        std::function<void(const std::vector<std::string>&)> onSuggestions) {
    struct Asked {
        bool done = false;
        std::vector<std::string> suggestions;
    };
    // Shared with the reply callback, which may still run after the routine has been stopped and
    // its frame destroyed; a plain local would be gone by then.
    auto asked = std::make_shared<Asked>();
    HttpRequest request;
    // The query is typed text, so it is encoded before it joins the address; a space or "&" would
    // otherwise break it.
    if (std::string address = Constant::YOUTUBE_QUERIES_URL(); !address.empty())
        request.url = address + VideoSiteUrls::Encode(query);
    request.maxBytes = MaxSuggestionBytes;
    ::Quenvar::Http::Current().Send(std::move(request), Owner::Forever(), [asked](HttpReply reply) {
        if (reply.Ok())
            asked->suggestions = ParseSuggestions(reply.body);
        else
            Log::Warning("search suggestions failed: {}", reply.errorText);
        // Set on success and failure alike, or the routine would wait without end.
        asked->done = true;
    });
    co_await WaitUntil{&asked->done};
    if (onSuggestions) onSuggestions(asked->suggestions);
}

}  // namespace Quenvar::Music::YoutubeSongCalls
