#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "gameplay/Tile.h"

namespace Quenvar {
class SpriteRenderer;
}

namespace Quenvar::Music {

/// A tile tapped once. Its height is its template's: the shortest note of a level.
///
/// Parts beyond the base's: "Content/Body" (the body's sprite, one per tile skin), "TapRing" and
/// "TapStar" (clip players that play "show" on a tap).
class ShortTile : public Tile {
public:
    /// The body's picture for each tile skin, and its dimmed form.
    std::vector<Sprite> bodySprites;
    std::vector<Sprite> tappedSprites;

    void InitTile(const Node& node, bool trueTile, int bgIndex, IGamePlaySysCallback* callback) override;
    void AlignmentTile(float sizeY) override;
    void ResetTile() override;
    void SetTileTransparent(int r, int g, int b, int a) override;
    void OnPointerDown(const PointerHit& hit) override;

    Ref<SpriteRenderer> Body() const { return body; }

protected:
    void Bind() override;

private:
    void ShowTapEffects(bool show);

    Ref<SpriteRenderer> body;
    Ref<ClipPlayer> effect_tab_star;
    Ref<ClipPlayer> effect_tab;
    int skin = 0;
};

}  // namespace Quenvar::Music
