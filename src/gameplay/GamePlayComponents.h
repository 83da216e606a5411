#pragma once

namespace Quenvar::Music {

/// Lets the play scene's templates name its components:
///
///     <ShortTile skins="Sprites/Play/tile_a,Sprites/Play/tile_b" tapped="..." slice="96"
///     pixelsPerUnit="200"/> <LongTile skins="..." tapped="..." slice="128" pixelsPerUnit="200"/> <GiftTile/>
///     <FxTap/>  <FxTapPool prefab="Prefabs/GamePlaySys/FxTap"/> <TileTriggerController type="bottom"/>   (or
///     "combo") <BackgroundScript/>  <ClampCamera/>  <ClampComboCheck/>
///
/// `skins` lists one body picture per tile skin and `tapped` their dimmed forms; `slice` is their
/// nine-slice border in the pictures' pixels and `pivot` the point they are placed by, as the body's own. The
/// play screen calls it once, when it is made.
void RegisterGamePlayComponents();

}  // namespace Quenvar::Music
