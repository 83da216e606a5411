#pragma once

/// Connects level generation to device song files, decoded by the engine on the level worker. (A video
/// song's sound is found by the video side's own opener.)
namespace Quenvar::Music::LevelAudioSources {

/// Sets the file opener of `LevelAudio`. Once at start.
void Connect();

}  // namespace Quenvar::Music::LevelAudioSources
