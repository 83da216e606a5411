/*
 * Builds the paths and bodies of the game's server calls and hands them to `Http`, which gives
 * back a promise for each reply. A video id goes through `Segment` before it enters a path. The
 * calls share no state; an upload takes two steps, `LevelUpload` to gather it from the level file
 * on disk and `UploadYoutubeLevel` to send it.
 */
#include "data/server/ContentServer.h"

#include <fmt/format.h>

#include "data/StoragePaths.h"
#include "data/server/Http.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::ContentServer {
namespace {

/// `text` as one path segment: letters, digits, '-' and '_' stay, every other byte is percent-encoded
/// (dots too, so that "." and ".." cannot climb).
std::string Segment(std::string_view text) {
    std::string segment;
    // Unsigned, so that a byte above 0x7F formats as two hex digits and not as a negative number:
    // "é" in UTF-8 becomes "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_';
        if (plain)
            segment += char(c);
        else
            segment += fmt::format("%{:02X}", c);
    }
    return segment;
}

std::optional<std::string> Present(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

}  // namespace

// The id "a/b" gives "api/musics/a%2Fb/make_realtime", still one segment between the slashes.
std::string MakeRealtimePath(std::string_view videoId) {
    return fmt::format("api/musics/{}/make_realtime", Segment(videoId));
}

std::string PlayRealtimePath(std::string_view videoId) {
    return fmt::format("api/musics/{}/play_realtime", Segment(videoId));
}

std::string VideoAudioAddress(std::string_view videoId) {
    // The flag chooses the base address: false for the content server, true for the web-app host
    // that the catalogue and the counters use.
    return Http::Address("file-youtube/" + Segment(videoId), false);
}

Promise<std::vector<Data::YoutubeSongData>> GetCatalogue() {
    return Http::Get<std::vector<Data::YoutubeSongData>>(MetadataPath, true);
}

Promise<Data::YoutubeServerSelected> GetCatalogueConfig() {
    return Http::Get<Data::YoutubeServerSelected>(ConfigsPath, true);
}

Promise<std::string> MakeYoutubeCount(std::string_view videoId) {
    return Http::Post<std::string>(MakeRealtimePath(videoId), std::nullopt, true);
}

Promise<std::string> PlayYoutubeCount(std::string_view videoId) {
    return Http::Post<std::string>(PlayRealtimePath(videoId), std::nullopt, true);
}

std::optional<Data::YoutubeLevelUpload> LevelUpload(std::string_view title, std::string_view artist,
                                                    std::string_view thumbnail, std::int32_t duration,
                                                    std::string_view view, std::string_view videoID,
                                                    std::int32_t id) {
    auto levelFile = Data::StoragePaths::VideoLevelFile(videoID);
    // Two ways to end with nothing: the id has no level file path, or the file at that path cannot
    // be read.
    if (!levelFile) return std::nullopt;
    auto level = Files::Read(*levelFile);
    if (!level) return std::nullopt;
    return Data::YoutubeLevelUpload{.n = std::string(videoID),
                                    .id = id,
                                    .t = Present(title),
                                    .a = Present(artist),
                                    .th = Present(thumbnail),
                                    .d = duration,
                                    .v = Present(view),
                                    .c = std::move(*level)};
}

Promise<std::string> UploadYoutubeLevel(const Data::YoutubeLevelUpload& upload) {
    return Http::Post<std::string>(UploadPath, upload, false);
}

}  // namespace Quenvar::Music::ContentServer
