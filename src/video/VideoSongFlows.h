#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/records/YoutubeSongData.h"
#include "engine/scene/Ref.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "video/Vantrel.h"

/// What a video song's buttons lead to: watching its video in the video window, making its level, and
/// playing it. The menu's video-song operations and the result screen come here.
namespace Quenvar::Music::VideoSongFlows {

/// Lives that a video song's run costs.
inline constexpr int LivesNeeded = 2;
/// The loading overlay's order while a song is made or loads.
inline constexpr int LoadingOrder = 100;

/// Plays the song's video in the video window.
void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>& model);

/// Makes the song's level under the loading overlay, with its progress: downloads the video's sound,
/// converts it, analyses it and keeps the song in the player's list. Then the row learns of it, the level
/// goes to the content server with a count of a level made, and the song starts as `OnPlayYoutube` does.
/// A failure takes the overlay down and tells the player why.
void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>& model, Action notEnoughLife);

/// Starts the song's run: with fewer than two lives `notEnoughLife`; with no level yet, the level is made
/// first; otherwise its sound and level load under the overlay and the play screen takes them, with the
/// video played in place of the sound. The content server counts a level played.
void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model, Action notEnoughLife);

/// The song of the player's list that `song` is, with its level and files once made; else `song` itself.
Data::YoutubeSongData Current(const Data::YoutubeSongData& song);
/// Whether the song's level and sound files are there to be played.
bool LevelMade(const Data::YoutubeSongData& song);

/// The video's address for the play screen and the window: the site's, or the song's own file.
std::string VideoAddress(const Data::YoutubeSongData& song, bool online);

/// What the Video tab offers its menu view: a video's sound downloaded into `downloadPath` through the
/// tab's player (see `YoutubeSongCalls::DownloadYoutubeVideo`), and the upload of a made level, whose
/// `convertAction` is not used: the level is already made when it is sent.
void OnDownloadYoutubeVideo(Ref<Vantrel::Vantrel> vantrel, std::string videoID, std::string downloadPath,
                            std::function<void(double)> progress,
                            std::function<void(const std::string&)> finish);
void UploadVideoLevel(const std::string& videoID, std::int32_t id, const std::string& title,
                      const std::string& artist, const std::string& thumbnail, std::int32_t duration,
                      const std::string& view, Action convertAction);

}  // namespace Quenvar::Music::VideoSongFlows
