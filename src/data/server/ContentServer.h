#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/YoutubeSongData.h"
#include "data/server/YoutubeLevelUpload.h"
#include "data/server/YoutubeServerSelected.h"
#include "engine/net/Promise.h"

/// The calls that the game makes to its own servers, each through `Http`. Video ids from outside are
/// put into paths percent-encoded, so that no id can reach another path on the server.
namespace Quenvar::Music::ContentServer {

inline constexpr std::string_view MetadataPath = "api/musics/metadata";
inline constexpr std::string_view ConfigsPath = "api/musics/configs";
inline constexpr std::string_view UploadPath = "upload-youtube-firebase";

/// "api/musics/<id>/make_realtime" and "api/musics/<id>/play_realtime".
std::string MakeRealtimePath(std::string_view videoId);
std::string PlayRealtimePath(std::string_view videoId);
/// Where the content server serves a video song's audio: "file-youtube/<id>" on its base address; empty
/// when that address is not set.
std::string VideoAudioAddress(std::string_view videoId);

/// The video-song catalogue, from the web-app host.
Promise<std::vector<Data::YoutubeSongData>> GetCatalogue();
/// Its configuration: the pinned lists of video ids.
Promise<Data::YoutubeServerSelected> GetCatalogueConfig();

/// Counts a level made from, and a level played of, a video song. Their replies are not used.
Promise<std::string> MakeYoutubeCount(std::string_view videoId);
Promise<std::string> PlayYoutubeCount(std::string_view videoId);

/// The upload of a video song's level; nothing when its level file cannot be read. Empty texts count as
/// absent and are left out of the body.
std::optional<Data::YoutubeLevelUpload> LevelUpload(std::string_view title, std::string_view artist,
                                                    std::string_view thumbnail, std::int32_t duration,
                                                    std::string_view view, std::string_view videoID,
                                                    std::int32_t id);
/// Sends it to the content server; the reply is not used.
Promise<std::string> UploadYoutubeLevel(const Data::YoutubeLevelUpload& upload);

}  // namespace Quenvar::Music::ContentServer
