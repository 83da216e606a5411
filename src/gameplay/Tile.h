#pragma once

#include <string>

#include "data/level/Node.h"
#include "engine/physics/PointerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar {
class BoxCollider;
class ClipPlayer;
class SceneObject;
}  // namespace Quenvar

namespace Quenvar::Music {

class IGamePlaySysCallback;

/// One lane's tile of a row: a true tile (a note to play) or a blank one. It takes the player's touches
/// and knows where it stands against the judging line, which the zones tell the play screen and the play
/// screen tells it. The object's origin is the tile's lower edge, centred on its lane.
///
/// Its parts are children found by name: "Content" (what a true tile shows), "Wrong" (the red overlay),
/// "PerfectCollider" (the timing collider, a thin box on the lower edge) and "Highlight" (a clip player
/// with the clips "effect", "effect2", "effect3" and "effect4").
class Tile : public Component, public PointerListener {
public:
    /// Readies the tile for a row. Pooled tiles come here again for each run, so it forgets everything.
    virtual void InitTile(const Node& node, bool trueTile, int bgIndex, IGamePlaySysCallback* callback);
    /// Fits the tile to its row's height.
    virtual void AlignmentTile(float sizeY);
    /// Back to untouched, for a new pass.
    virtual void ResetTile();
    /// Colours the tile's body: 255 each is as drawn, (142, 142, 142, 142) greyed, alpha 0 gone.
    virtual void SetTileTransparent(int r, int g, int b, int a);

    void OnPointerDown(const PointerHit& hit) override;

    void ShowWrongTile(bool show);
    /// Disarms the bottom check.
    void CancelCheck() { checkBottom = false; }
    /// Blinks as the tile of a revival.
    void MakeContinueTile();
    /// Blinks as the tile to tap to resume after an interruption.
    void ResumeContinueTile();

    bool TrueTile() const { return trueTile; }
    void SetTrueTile(bool value) { trueTile = value; }
    bool CheckBottom() const { return checkBottom; }
    void SetCheckBottom(bool value) { checkBottom = value; }
    bool WasAddScore() const { return wasAddScore; }
    void SetWasAddScore(bool value) { wasAddScore = value; }
    TileTriggerState TriggerState() const { return triggerState; }
    void SetTriggerState(TileTriggerState state) { triggerState = state; }
    const std::string& ParallelTileName() const { return parallelTileName; }
    void SetParallelTileName(std::string name) { parallelTileName = std::move(name); }
    int TileIndex() const { return tileIndex; }
    void SetTileIndex(int index) { tileIndex = index; }
    int TrackIndex() const { return trackIndex; }
    void SetTrackIndex(int index) { trackIndex = index; }
    bool MakeVibrate() const { return makeVibrate; }
    void SetMakeVibrate(bool value) { makeVibrate = value; }
    bool CheckPerfectContinue() const { return checkPerfectContinue; }

    Ref<BoxCollider> PerfectCollider() const { return perfectCollider; }
    Ref<ClipPlayer> BlinkAnimation() const { return blinkAnimation; }
    /// Whether the red overlay shows.
    bool WrongShowing() const;
    /// Whether a wrong tap on this tile is blinking.
    bool WrongTapBlinking() const;

    /// How long a wrong tap blinks: three calls of a timer of this period.
    static constexpr float WrongBlinkPeriod = 0.1f;
    /// How long a tap vibrates the device on the first tile of a two-tile row.
    static constexpr int VibrateMilliseconds = 50;

protected:
    /// Finds the parts; safe to call again.
    virtual void Bind();
    void OnDestroy() override;

    /// The red blink of a tap on a blank tile: one at a time in the whole game, costing nothing.
    void WrongTap();
    void StopWrongTap();
    /// Plays a clip on the highlight once and hides it when the clip ends.
    void FlashHighlight(std::string_view clip);
    void Vibrate() const;

    IGamePlaySysCallback* callback = nullptr;
    bool trueTile = false;
    bool checkBottom = false;
    bool wasAddScore = false;
    std::string parallelTileName;
    TileTriggerState triggerState = TileTriggerState::None;
    int tileIndex = 0;
    int trackIndex = 0;
    bool makeVibrate = false;
    Ref<BoxCollider> perfectCollider;
    Ref<ClipPlayer> blinkAnimation;
    Ref<SceneObject> contentObject;
    Ref<SceneObject> wrongObject;
    bool checkPerfectContinue = false;
    bool bound = false;
    /// The wrong tap's blink timer, or -1.
    int wrongTimer = -1;
};

}  // namespace Quenvar::Music
