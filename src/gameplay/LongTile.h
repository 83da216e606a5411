#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "gameplay/Tile.h"

namespace Quenvar {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
}  // namespace Quenvar

namespace Quenvar::Music {

/// A tile held for its length. A press starts a hold bar from the tile's lower edge up to the finger;
/// while the finger stays down the bar climbs with the camera, so its top stays under the finger, and
/// pays a point at each step; the tile pays the note's score when the bar reaches its top end. Letting go
/// early pays a little.
///
/// Parts beyond the base's: "Content/Body" (the sliced body, one sprite per skin), "Content/Hold" and
/// "Content/Cap" (the bar and its round top), "AddScore" (the floating points label), "TapStar" (a clip
/// player that plays "show"), "HoldFx" (sparks while held), "TapFx" (the glow of the burst at the end) and
/// "Note" (the music note, clips "symphony1" to "symphony5"); a clip player on the tile's own object plays
/// the burst ("tapfx") and puts it away ("longtile-idle").
class LongTile : public Tile {
public:
    /// Where the bar starts above the lower edge, how far short of the top end a hold completes, and how
    /// far above the bar's top the score label floats: in tile units.
    static constexpr float BarBase = 0.2f;
    static constexpr float EndMargin = 0.3f;
    static constexpr float LabelAbove = 0.65f;
    /// How long the tile stays on screen, over the camera, for its burst.
    static constexpr float BurstSeconds = 0.9f;

    std::vector<Sprite> bodySprites;
    std::vector<Sprite> tappedSprites;

    LongTile();

    void InitTile(const Node& node, bool trueTile, int bgIndex, IGamePlaySysCallback* callback) override;
    void AlignmentTile(float sizeY) override;
    void ResetTile() override;
    void SetTileTransparent(int r, int g, int b, int a) override;
    void OnPointerDown(const PointerHit& hit) override;
    void OnPointerUp(const PointerHit& hit) override;

    /// Sizes the bar from the lower edge to the finger at `screenPosition` (window pixels).
    void SetDimensionHoldRect(Vec2 screenPosition);
    /// Grows the bar by the camera's climb.
    void IncreaseActiveHeight(float addY);
    /// A frame of a hold: completes it, or pays the step it has reached.
    void OnKeepTouch();
    /// The burst at a hold's end.
    void PlayTapFx();

    /// The frame step of every long tile that needs one, after the camera has climbed `cameraClimb`.
    static void StepAll(float cameraClimb);

    bool IsHold() const { return isHold; }
    int Score() const { return score; }
    float Length() const { return length; }
    float BarHeight() const { return barHeight; }
    float TileHeight() const { return sizeY; }
    /// Where the highlight (the ring under the finger) sits, in tile units.
    float HighlightHeight() const;

protected:
    void Bind() override;
    void OnDestroy() override;

private:
    void Step(float cameraClimb);
    void PlaceHold();
    void ShowLabel(int points, Vec2 at);
    void PlayNote(float y);
    void StartHold(Vec2 screenPosition);
    void EndWithGrey();
    void NeedSteps();
    void CancelBurst();
    bool NeedsStep() const { return isHold || !bPointerDown; }

    Ref<BoxCollider> tileTouchZone;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> hold;
    Ref<SpriteRenderer> holdPitch;
    Ref<SceneObject> addScore;
    Ref<TextRenderer> addScoreText;
    Ref<ClipPlayer> addScoreAnim;
    Ref<ClipPlayer> effect_tab_star;
    Ref<ParticleSystem> effect_tab_hold;
    Ref<ClipPlayer> _animTapFx;
    Ref<ClipPlayer> _noteFX;

    bool isHold = false;
    int score = 0;
    float sizeY = 0;
    float length = 0;
    float barHeight = 0;
    float capHeight = 0;
    int _countScore = 2;
    float _lengh1Note = 0;
    int timeDown = 1;
    bool bPointerDown = true;
    bool stepping = false;
    int skin = 0;
    /// The burst's return to the row, while the tile rides over the camera.
    std::uint64_t burstReturn = 0;
    Ref<SceneObject> burstParent;
    Vec3 burstPosition;
};

}  // namespace Quenvar::Music
