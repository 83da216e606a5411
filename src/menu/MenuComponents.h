#pragma once

namespace Quenvar::Music {

/// Lets templates name the menu's components: the pager, the lists that hand sideways drags to it, and
/// the song lists' front. The game calls it once at start, beside the other component registrations.
///
///     <PagedScrollRect direction="horizontal" reverse="false" elasticity="0.1" inertia="true"
///                      deceleration="0.135" sensitivity="1"/>
///     <NestedVirtualList nested="true" .../>      (as <VirtualList>)
///     <MusicEntry levelLabel="…" levelMusic="…" librarySong="…" uploadSong="…" youtubeVideo="…"
///                 gridYoutube="…"/>
void RegisterMenuComponents();

}  // namespace Quenvar::Music
