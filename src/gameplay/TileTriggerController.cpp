/*
 * Filters the engine's overlap reports down to those play reacts to, and fades the object's sprite
 * on a repeating timer. Both overlap handlers do nothing until a callback is set. The timer id is
 * the pulse's whole state: -1 means stopped, and a stop or destruction puts it back there.
 */
#include "gameplay/TileTriggerController.h"

#include "core/services/TimerHelper.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GiftTile.h"
#include "gameplay/IGamePlaySysCallback.h"
#include "gameplay/Tile.h"

namespace Quenvar::Music {
namespace {

/// The tile whose timing collider this is, or null.
Tile* TileOf(Collider& collider) {
    // The collider sits on a child object, so the tile is looked for on its parent.
    auto parent = collider.Object().Parent();
    return parent ? parent->Get<Tile>().Get() : nullptr;
}

/// The period of the pulse: down and back up.
constexpr float PulsePeriod = 2 * TileTriggerController::PulseHalf;

}  // namespace

void TileTriggerController::OnTriggerEnter(Collider& other) {
    if (!callback || other.Object().Name() != "PerfectCollider") return;
    if (Tile* tile = TileOf(other)) callback->OnTriggerTile(triggerType, *tile, TileTriggerState::Perfect);
}

void TileTriggerController::OnTriggerExit(Collider& other) {
    if (!callback) return;
    // This zone returns before the tile lookup, so a tile leaving it is not reported.
    if (triggerType == TriggerType::BottomCheck) {
        // A gift box that goes out of view unopened.
        if (auto gift = other.Object().Get<GiftTile>()) {
            if (gift->Opening()) return;
            callback->OnOpenGift(false, std::nullopt, {});
            other.Object().SetActive(false);
        }
        return;
    }
    if (Tile* tile = TileOf(other)) callback->OnTriggerTile(triggerType, *tile, TileTriggerState::Greate);
}

void TileTriggerController::StartTween() {
    // A second start would overwrite the id of the running timer, which could then no longer be
    // killed.
    if (timerID >= 0) return;
    auto line = Object().Get<SpriteRenderer>();
    if (!line) return;
    // With a half of 1 s the timer fires every 2 s, just as the fade back to full alpha is due to
    // end.
    timerID = TimerHelper::SetRepeatTimer(
        [line] {
            if (!line) return;
            Tweens::Fade(line, 0.5f, PulseHalf).SetEase(Ease::InOutSine).OnComplete([line] {
                if (line) Tweens::Fade(line, 1.0f, PulseHalf).SetEase(Ease::InOutSine);
            });
        },
        PulsePeriod);
}

void TileTriggerController::StopTween() {
    if (timerID >= 0) TimerHelper::KillTimer(timerID);
    timerID = -1;
    // Fades go before the tint is reset, or one still running would overwrite the full alpha.
    Tweens::KillAll(Object());
    if (auto line = Object().Get<SpriteRenderer>()) line->SetTint(line->Tint().WithAlpha(1));
}

void TileTriggerController::OnDestroy() {
    if (timerID >= 0) TimerHelper::KillTimer(timerID);
    timerID = -1;
}

}  // namespace Quenvar::Music
