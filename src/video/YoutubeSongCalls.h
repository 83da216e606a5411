#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "video/Vantrel.h"

/// The calls around a video song that the video tab offers its menu: preparing a download, the level
/// upload, the counts of levels made and played, and search suggestions. The counts and the upload go to
/// the game's own servers and nobody waits for their replies; a failure is logged and goes no further.
namespace Quenvar::Music::YoutubeSongCalls {

/// The most suggestions read from one reply.
inline constexpr std::size_t MaxSuggestions = 20;
/// A reply of suggestions is a short list; anything larger is not one.
inline constexpr std::uint64_t MaxSuggestionBytes = 256 << 10;

/// Downloads a video's sound into the folder `savePath` through the player wrapper; `downloadFinish`
/// gets its outcome (the folder, "error_video_stream_not_suppoted" or "error_network"), and
/// "error_network" when the wrapper is gone.
void DownloadYoutubeVideo(Ref<Vantrel::Vantrel> vantrel, std::string videoID, std::filesystem::path savePath,
                          std::function<void(double)> downloadAudioProgress,
                          std::function<void(const std::string&)> downloadFinish);

/// Sends the level made of a video song to the content server; nothing is sent when its level file, in the
/// song's folder, cannot be read.
void UploadYoutubeLevel(std::string_view title, std::string_view artist, std::string_view thumbnail,
                        std::int32_t duration, std::string_view view, std::string_view videoID,
                        std::int32_t id);

/// Counts a level made of, and a level played of, a video song on the catalogue's host.
void MakeYoutubeCount(std::string_view videoId);
void PlayYoutubeCount(std::string_view videoId);

/// The suggestions of a reply of the suggestion service: a JSON array inside a callback wrapper of 19
/// characters and a closing one, or the bare array; element 1 lists the suggestions, each an array whose
/// first element is its text. Empty for anything else.
std::vector<std::string> ParseSuggestions(std::string_view reply);

/// Asks the suggestion service (SUGGEST_URL) for completions of `query`, then hands them to
/// `onSuggestions`, which also comes, empty, when the request fails. The caller drops the answer when its
/// field no longer holds `query`. Start it on the core; stopping it drops the answer.
Routine GetPresentQuery(std::string query,
                        std::function<void(const std::vector<std::string>&)> onSuggestions);

}  // namespace Quenvar::Music::YoutubeSongCalls
