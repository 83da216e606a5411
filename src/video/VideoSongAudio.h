#pragma once

#include <string>
#include <string_view>

namespace Quenvar::Music {
class GameResourceMgr;
}

/// Where a video song's level is made from: the sound downloaded into the song's own folder when it is
/// there, else the audio server's copy.
namespace Quenvar::Music::VideoSongAudio {

/// Connects level generation's video-song loader. Once at start; `resources` must outlive the game's run.
void Connect(GameResourceMgr* resources = nullptr);

/// The converted sound in the song's folder, beside its video: what a made level is played with. Empty
/// for an id that is not one plain name.
std::string LocalAudioFile(std::string_view videoId);
/// The song's video file, which the song keeps beside its sound.
std::string LocalVideoFile(std::string_view videoId);

}  // namespace Quenvar::Music::VideoSongAudio
