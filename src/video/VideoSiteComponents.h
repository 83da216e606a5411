#pragma once

namespace Quenvar::Music {

/// Registers the template factories of <Vantrel/> (the player wrapper, which takes or makes the video player
/// and audio source of its object) and <YoutubeAPIManager/>. The game calls it once at start, after the
/// engine's video components.
void RegisterVideoSiteComponents();

}  // namespace Quenvar::Music
