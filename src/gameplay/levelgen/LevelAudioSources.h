#pragma once

/// Connects level generation to real audio: device song files, and the audio server's copies of video
/// songs, both decoded by the engine on the level worker.
namespace Quenvar::Music::LevelAudioSources {

/// Sets both openers of `LevelAudio`. Once at start.
void Connect();

}  // namespace Quenvar::Music::LevelAudioSources
