#pragma once

namespace Quenvar::Music {
class GameResourceMgr;
}

/// Where a video song's level is made from: the audio server's copy of the song's sound, by its video id.
namespace Quenvar::Music::VideoSongAudio {

/// Connects level generation's video-song loader. Once at start; `resources` must outlive the game's run.
void Connect(GameResourceMgr* resources = nullptr);

}  // namespace Quenvar::Music::VideoSongAudio
