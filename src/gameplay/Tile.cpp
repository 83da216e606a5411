/*
 * Holds the state and parts shared by the tiles of a row, and runs the red blink of a wrong tap.
 * InitTile binds the parts and clears the last use, AlignmentTile then shows or hides the content,
 * and ResetTile readies the tile for another pass. The blink is a repeating timer guarded by the
 * game-wide HasTapError flag, so each way of ending it must also clear that flag.
 */
#include "gameplay/Tile.h"

#include <memory>

#include "core/app/QGameCore.h"
#include "core/services/PreserveSetting.h"
#include "core/services/TimerHelper.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlayHooks.h"

namespace Quenvar::Music {
namespace {

/// The number of the wrong tap's blink timer's call that ends it.
constexpr int WrongBlinkCalls = 3;

}  // namespace

void Tile::Bind() {
    if (bound) return;
    bound = true;
    SceneObject& self = Object();
    contentObject = self.Find("Content");
    wrongObject = self.Find("Wrong");
    if (auto timing = self.Find("PerfectCollider")) perfectCollider = timing->Get<BoxCollider>();
    if (auto highlight = self.Find("Highlight")) blinkAnimation = highlight->Get<ClipPlayer>();
}

void Tile::InitTile(const Node&, bool isTrue, int, IGamePlaySysCallback* owner) {
    Bind();
    // Runs after Bind, as it hides the overlay, and ends a blink left from the tile's last use.
    StopWrongTap();
    trueTile = isTrue;
    callback = owner;
    // Blank tiles are not armed, since they hold no note to miss.
    checkBottom = trueTile;
    triggerState = TileTriggerState::None;
    parallelTileName.clear();
    ShowWrongTile(false);
    wasAddScore = false;
    checkPerfectContinue = false;
    makeVibrate = false;
}

void Tile::AlignmentTile(float) {
    Bind();
    // Reads what InitTile set, so it has to come after it.
    if (contentObject) contentObject->SetActive(trueTile);
}

void Tile::ResetTile() {
    Bind();
    ShowWrongTile(false);
    triggerState = TileTriggerState::None;
    wasAddScore = false;
    checkBottom = trueTile;
    if (blinkAnimation) {
        blinkAnimation->ClearTracks();
        blinkAnimation->Object().SetActive(false);
    }
}

void Tile::SetTileTransparent(int, int, int, int) {}

void Tile::OnPointerDown(const PointerHit&) {}

void Tile::ShowWrongTile(bool show) {
    if (wrongObject) wrongObject->SetActive(show);
}

bool Tile::WrongShowing() const {
    return wrongObject && wrongObject->ActiveSelf();
}

bool Tile::WrongTapBlinking() const {
    return wrongTimer >= 0 && TimerHelper::IsLive(wrongTimer);
}

void Tile::MakeContinueTile() {
    ShowWrongTile(false);
    // Has to be read before the next line overwrites the state.
    checkPerfectContinue = triggerState == TileTriggerState::Perfect;
    triggerState = TileTriggerState::Continue;
    if (blinkAnimation) {
        blinkAnimation->Object().SetActive(true);
        blinkAnimation->Play(0, "effect2", true);
    }
}

void Tile::ResumeContinueTile() {
    ShowWrongTile(false);
    triggerState = TileTriggerState::Pause;
    if (blinkAnimation) {
        blinkAnimation->Object().SetActive(true);
        blinkAnimation->Play(0, "effect2", true);
    }
}

void Tile::FlashHighlight(std::string_view clip) {
    if (!blinkAnimation) return;
    blinkAnimation->Object().SetActive(true);
    // The end callback holds the highlight itself and not the tile, so it needs nothing from the
    // tile when the clip ends.
    Ref<ClipPlayer> highlight = blinkAnimation;
    blinkAnimation->Play(0, clip, false, highlight, [highlight] { highlight->Object().SetActive(false); });
}

void Tile::Vibrate() const {
    if (PreserveSetting::GetInstance().VibrateIsOn()) Engine::CurrentHost().Vibrate(VibrateMilliseconds);
}

void Tile::WrongTap() {
    QGameCore& core = QGameCore::GetInstance();
    // While one blink runs, further wrong taps are dropped, with no sound and no second timer.
    if (core.HasTapError) return;
    core.HasTapError = true;
    GamePlayHooks::Current().PlayEffect("Sounds/foul");
    // The timer's function is copied for each call, so what it counts lives outside it.
    auto calls = std::make_shared<int>(0);
    // The function needs its own timer's id to stop it, but the id is known only once
    // SetRepeatTimer returns, so both share this slot.
    auto id = std::make_shared<int>(-1);
    Ref<Tile> self(this);
    *id = TimerHelper::SetRepeatTimer(
        [self, calls, id] {
            int call = ++*calls;
            // The flag is the game's, not the tile's: it is cleared even when the tile has gone.
            if (!self || call >= WrongBlinkCalls) {
                if (QGameCore::Exists()) QGameCore::GetInstance().HasTapError = false;
                if (self) {
                    self->ShowWrongTile(false);
                    self->wrongTimer = -1;
                }
                TimerHelper::KillTimer(*id);
                return;
            }
            // Call 1 shows the overlay, call 2 hides it, and call 3 takes the branch above and
            // ends the blink.
            self->ShowWrongTile(call == 1);
        },
        WrongBlinkPeriod);
    wrongTimer = *id;
}

void Tile::StopWrongTap() {
    if (wrongTimer < 0) return;
    // A live timer means this tile raised the flag. With a dead one the flag may belong to another
    // tile's blink and is left alone.
    if (TimerHelper::IsLive(wrongTimer)) {
        TimerHelper::KillTimer(wrongTimer);
        if (QGameCore::Exists()) QGameCore::GetInstance().HasTapError = false;
    }
    wrongTimer = -1;
    ShowWrongTile(false);
}

// Ends the blink as StopWrongTap does, but leaves the overlay object untouched while the tile is
// being destroyed.
void Tile::OnDestroy() {
    // The blink dies with its tile, and so the game's flag must not stay set.
    if (wrongTimer >= 0 && TimerHelper::IsLive(wrongTimer)) {
        TimerHelper::KillTimer(wrongTimer);
        if (QGameCore::Exists()) QGameCore::GetInstance().HasTapError = false;
    }
    wrongTimer = -1;
}

}  // namespace Quenvar::Music
