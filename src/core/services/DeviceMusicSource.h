#pragma once

/// Where the device bridge's song list comes from: the player's music folder, walked by the host.
namespace Quenvar::Music::DeviceMusicSource {

/// Hands the bridge its lister for this run of the game; quitting stops a listing that runs. Once at start.
void Connect();

}  // namespace Quenvar::Music::DeviceMusicSource
