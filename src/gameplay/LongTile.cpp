/*
 * Runs a held tile from press to payout. OnPointerDown counts the note and starts a bar at the
 * finger's height; StepAll then lengthens the bar by the camera's climb, and OnKeepTouch pays a
 * point for a step passed or the full score at the end, where the tile rides on the camera for its
 * burst before it returns to its row. OnPointerUp settles an early release. Tiles join the shared
 * step list only while they are held or wait to be greyed, and `wasAddScore` marks a tile whose
 * hold has been settled.
 */
#include "gameplay/LongTile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/services/TimerHelper.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "gameplay/EffectRandom.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/IGamePlaySysCallback.h"

namespace Quenvar::Music {
namespace {

// Used for all four channels, alpha included, so a finished tile is also partly see-through: 142 /
// 255 is about 0.56.
constexpr int Grey = 142;
/// How far below the bar's top the ring under the finger sits, inside the bar's round cap.
constexpr float RingInset = 0.5f;
/// Where the points of a step float: beside the tile, towards the middle of the screen.
constexpr float StepLabelSide = 1.8f;
constexpr float StepLabelAbove = 1.0f;
constexpr float StepNoteAbove = 2.0f;
constexpr float EndNoteBelow = 3.0f;
/// Notes of the music-note effect: "symphony1" to "symphony5".
constexpr int NoteClips = 5;

/// The long tiles that run a step each frame: those held, and those just let go.
struct LongTileSteps {
    // Tiles queued for the next StepAll, including those that queue themselves while one is under
    // way.
    std::vector<Ref<LongTile>> tiles;
    // The list being walked, swapped out of `tiles` so that an addition during a step cannot
    // invalidate the loop.
    std::vector<Ref<LongTile>> running;
};

LongTileSteps& Steps() {
    return Shared<LongTileSteps>();
}

// A missing object gives an empty ref rather than a failure, which is why the parts are tested
// before use.
template <class T>
Ref<T> PartNamed(SceneObject& root, std::string_view name) {
    auto object = root.Find(name);
    return object ? object->Get<T>() : Ref<T>();
}

/// Rounding of the share of a release: halves go to the even neighbour.
int RoundHalfEven(float value) {
    // Under the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
    return int(std::nearbyint(value));
}

}  // namespace

LongTile::LongTile() = default;

void LongTile::Bind() {
    if (bound) return;
    Tile::Bind();
    SceneObject& self = Object();
    tileTouchZone = self.Get<BoxCollider>();
    body = PartNamed<SpriteRenderer>(self, "Body");
    hold = PartNamed<SpriteRenderer>(self, "Hold");
    holdPitch = PartNamed<SpriteRenderer>(self, "Cap");
    addScore = self.Find("AddScore");
    if (addScore) {
        addScoreText = addScore->GetInChildren<TextRenderer>(true);
        addScoreAnim = addScore->Get<ClipPlayer>();
    }
    effect_tab_star = PartNamed<ClipPlayer>(self, "TapStar");
    effect_tab_hold = PartNamed<ParticleSystem>(self, "HoldFx");
    _animTapFx = self.Get<ClipPlayer>();
    _noteFX = PartNamed<ClipPlayer>(self, "Note");
    // Zero without a cap, which keeps the bar's arithmetic valid for a tile that has none.
    capHeight = holdPitch ? holdPitch->Size().y : 0;
}

void LongTile::InitTile(const Node& node, bool isTrue, int bgIndex, IGamePlaySysCallback* owner) {
    Tile::InitTile(node, isTrue, bgIndex, owner);
    CancelBurst();
    // Clamped to the sprites at hand: with three of them, index 7 gives skin 2 and -1 gives skin
    // 0.
    skin = bodySprites.empty() ? 0 : std::clamp(bgIndex, 0, int(bodySprites.size()) - 1);
    score = node.score;
    isHold = false;
    _countScore = 2;
    bPointerDown = true;
    if (addScore) addScore->SetActive(false);
    if (_animTapFx) _animTapFx->SetEnabled(false);
    // Comes after `skin` is set, because the reset draws the body with that skin's sprite.
    ResetTile();
}

void LongTile::AlignmentTile(float height) {
    Tile::AlignmentTile(height);
    sizeY = height;
    if (body) body->SetSize({body->Size().x, sizeY});
    if (wrongObject)
        if (auto overlay = wrongObject->Get<SpriteRenderer>()) overlay->SetSize({overlay->Size().x, sizeY});
    if (addScore) addScore->SetLocalPosition({0, sizeY + LabelAbove});
    if (tileTouchZone) {
        tileTouchZone->SetSize({tileTouchZone->Size().x, sizeY});
        // The tile's origin is at its lower edge, so the zone's centre lies half the height above
        // it.
        tileTouchZone->SetOffset({0, sizeY * 0.5f});
    }
    length = sizeY - EndMargin;
    // Height per point: a tile 6 units tall with a score of 3 has steps of 2 units. A score of
    // zero gives infinity, so OnKeepTouch never finds a step reached and there is no division by
    // zero.
    _lengh1Note = score > 0 ? sizeY / float(score) : std::numeric_limits<float>::infinity();
    // The glow exceeds the body by as much in height as in width: 3 units wide over a body of 2,
    // it becomes 7 tall on a tile of 6. Its width is not changed, so aligning again adds nothing
    // up.
    if (auto burst = Object().Find("TapFx")) {
        burst->SetLocalPosition({0, sizeY * 0.5f});
        if (auto glow = burst->GetInChildren<SpriteRenderer>(true))
            glow->SetSize({glow->Size().x, sizeY + (glow->Size().x - (body ? body->Size().x : 0))});
    }
}

void LongTile::ResetTile() {
    Tile::ResetTile();
    CancelBurst();
    bPointerDown = true;
    isHold = false;
    SetTileTransparent(255, 255, 255, 255);
    if (effect_tab_star) effect_tab_star->Object().SetActive(false);
    if (effect_tab_hold) effect_tab_hold->Object().SetActive(false);
    barHeight = 0;
    PlaceHold();
    if (hold) hold->Object().SetActive(false);
    if (holdPitch) holdPitch->Object().SetActive(false);
    if (addScore) addScore->SetActive(false);
    // Undoes what the end of a hold turned off: PlayTapFx shuts both this collider and the touch
    // zone, an early release only this collider.
    if (perfectCollider) perfectCollider->SetEnabled(true);
    if (tileTouchZone) tileTouchZone->SetPickable(true);
    // Steps pay from the second one on: with steps of 2 units the first point falls when the ring
    // passes 4.
    _countScore = 2;
    if (_animTapFx) {
        // The player has to be enabled again before the trigger, since InitTile and OnKeepTouch
        // switch it off.
        _animTapFx->SetEnabled(true);
        _animTapFx->SetTrigger("longtile-idle");
    }
    if (auto burst = Object().Find("TapFx")) burst->SetActive(false);
}

void LongTile::SetTileTransparent(int r, int g, int b, int a) {
    bool asDrawn = r == 255 && g == 255 && b == 255 && a == 255;
    float alpha = float(a) / 255.0f;
    if (body) {
        // The art has a dimmed form of each skin, which reads better than a grey tint.
        const auto& sprites = asDrawn || tappedSprites.empty() ? bodySprites : tappedSprites;
        // The list in use may be shorter than the one `skin` was clamped to; its last sprite then
        // serves the skins beyond it.
        if (!sprites.empty()) body->SetSprite(sprites[std::size_t(std::min(skin, int(sprites.size()) - 1))]);
        // A dimmed sprite takes only the alpha, as the grey on top would darken it twice.
        body->SetTint(asDrawn || tappedSprites.empty() ? Color{r / 255.0f, g / 255.0f, b / 255.0f, alpha}
                                                       : Color{1, 1, 1, alpha});
    }
    for (auto& part : {hold, holdPitch})
        if (part) part->SetTint({r / 255.0f, g / 255.0f, b / 255.0f, alpha});
}

float LongTile::HighlightHeight() const {
    // A bar of 2 with a cap of 0.6 puts the ring at 0.2 + 2 + 0.6 - 0.5 = 2.3. An empty bar
    // without a cap would give -0.3, so the result stops at the bar's start, 0.2.
    return std::max(BarBase, BarBase + barHeight + capHeight - RingInset);
}

// Derives the bar, its cap, the ring and the sparks from `barHeight` alone; whatever changes that
// field must call this afterwards, or the parts drift from the finger.
void LongTile::PlaceHold() {
    if (hold) {
        hold->Object().SetLocalPosition({0, BarBase});
        hold->SetSize({hold->Size().x, barHeight});
    }
    if (holdPitch) holdPitch->Object().SetLocalPosition({0, BarBase + barHeight});
    Vec3 ring{0, HighlightHeight()};
    if (blinkAnimation) blinkAnimation->Object().SetLocalPosition(ring);
    if (effect_tab_hold) effect_tab_hold->Object().SetLocalPosition(ring);
}

void LongTile::SetDimensionHoldRect(Vec2 screenPosition) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    float touch = camera->ScreenToWorld(screenPosition).y - Object().WorldPosition().y;
    // Brings the top of the cap to the finger: a touch 3 units up with a cap of 0.6 gives a bar of
    // 2.2, since 0.2 + 2.2 + 0.6 = 3. A touch lower than base and cap together gives an empty bar.
    barHeight = std::max(0.0f, touch - capHeight - BarBase);
    PlaceHold();
}

void LongTile::IncreaseActiveHeight(float addY) {
    barHeight = std::max(0.0f, barHeight + addY);
    PlaceHold();
    // The sparks start with the first climb, not with the press; the test keeps them from being
    // restarted on each frame.
    if (effect_tab_hold && !effect_tab_hold->Object().ActiveSelf()) {
        effect_tab_hold->Object().SetActive(true);
        effect_tab_hold->Play();
    }
}

void LongTile::ShowLabel(int points, Vec2 at) {
    if (!addScore) return;
    addScore->SetLocalPosition({at.x, at.y});
    addScore->SetActive(true);
    if (addScoreText) addScoreText->SetText(fmt::format("+{}", points));
    if (addScoreAnim) addScoreAnim->Play(0, "show");
}

void LongTile::PlayNote(float y) {
    if (!_noteFX) return;
    // Takes the label's x, so ShowLabel has to run first: a step's note then floats beside the
    // tile, the final one over its middle.
    float x = addScore ? addScore->LocalPosition().x : 0;
    _noteFX->Object().SetLocalPosition({x, y});
    _noteFX->Object().SetActive(true);
    _noteFX->Play(0, fmt::format("symphony{}", EffectRandom::Range(1, NoteClips + 1)));
}

void LongTile::OnKeepTouch() {
    if (_animTapFx) _animTapFx->SetEnabled(false);
    float ring = HighlightHeight();
    // The end is tested before the steps, so a frame that reaches both pays the score only. On a
    // tile of 6, `length` is 5.7, and with a cap of 0.6 the hold completes once the bar is taller
    // than 5.1.
    if (length < barHeight + capHeight) {
        isHold = false;
        ShowLabel(score, {0, sizeY + LabelAbove});
        if (effect_tab_star) effect_tab_star->Object().SetActive(false);
        if (effect_tab_hold) effect_tab_hold->Object().SetActive(false);
        FlashHighlight("effect3");
        // Set before the callback, so the release that follows finds the hold settled and pays
        // nothing more.
        wasAddScore = true;
        if (callback) callback->OnUpdateScore(score);
        PlayTapFx();
        PlayNote(ring - EndNoteBelow);
    } else if (ring > _lengh1Note * float(_countScore)) {
        // One call pays one step at most; a climb that passes two is made up on the next frame of
        // the hold. With steps of 2 units the points come as the ring passes 4, 6, 8 and so on.
        ++_countScore;
        if (callback) callback->OnUpdateScore(1);
        // Beside the tile, on the side of the screen's middle.
        float side = Object().WorldPosition().x < 0 ? StepLabelSide : -StepLabelSide;
        ShowLabel(1, {side, ring + StepLabelAbove});
        PlayNote(ring + StepNoteAbove);
    }
    // Once the hold is over, this flag keeps the tile queued for one more step in play, the one
    // that greys it.
    bPointerDown = false;
}

void LongTile::PlayTapFx() {
    if (_animTapFx) {
        _animTapFx->SetEnabled(true);
        _animTapFx->SetTrigger("tapfx");
    }
    // The tile rides on the camera for the burst, so it stays where the player's finger was.
    if (Camera* camera = Camera::Main(); camera && !burstReturn) {
        // Saved only when no return is pending; during a burst the parent is the camera, and
        // saving that would lose the row.
        burstParent = Object().Parent();
        burstPosition = Object().LocalPosition();
        Object().SetParent(camera->ObjectRef(), true);
        burstReturn = Schedule::After(this, BurstSeconds, [this] {
            // Zero tells CancelBurst and a later PlayTapFx that the tile is back in its row.
            burstReturn = 0;
            Object().SetParent(burstParent);
            Object().SetLocalPosition(burstPosition);
            if (addScore) addScore->SetActive(false);
        });
    }
    // Done, and riding over the lanes: the touches of the rows passing under it are theirs.
    if (tileTouchZone) tileTouchZone->SetPickable(false);
    if (perfectCollider) perfectCollider->SetEnabled(false);
}

// Puts the tile back in its row at once when it is reset or set up again before its burst has
// ended; with no return pending it does nothing.
void LongTile::CancelBurst() {
    if (!burstReturn) return;
    Schedule::Cancel(burstReturn);
    burstReturn = 0;
    if (burstParent) {
        Object().SetParent(burstParent);
        Object().SetLocalPosition(burstPosition);
    }
}

void LongTile::StartHold(Vec2 screenPosition) {
    if (effect_tab_star) {
        effect_tab_star->Object().SetActive(true);
        effect_tab_star->Play(0, "show");
    }
    if (blinkAnimation) {
        blinkAnimation->Object().SetActive(true);
        blinkAnimation->Play(0, "effect");
        blinkAnimation->Queue(0, "effect4", true);
    }
    if (hold) hold->Object().SetActive(true);
    if (holdPitch) holdPitch->Object().SetActive(true);
    // Sizes the bar to the finger before `isHold` is set, so the camera's climb is added to that
    // height.
    SetDimensionHoldRect(screenPosition);
    isHold = true;
}

void LongTile::EndWithGrey() {
    SetTileTransparent(Grey, Grey, Grey, Grey);
}

void LongTile::OnPointerDown(const PointerHit& hit) {
    if (effect_tab_star) effect_tab_star->Object().SetActive(false);
    if (effect_tab_hold) effect_tab_hold->Object().SetActive(false);
    try {
        if (GamePlaySys::currentState != GamePlayState::Play) {
            // Outside play only a tile that blinks answers a touch.
            if (triggerState != TileTriggerState::Continue && triggerState != TileTriggerState::Pause) return;
            FlashHighlight("effect3");
            if (trueTile && (!checkBottom || checkPerfectContinue || wasAddScore)) {
                StartHold(hit.pixel);
                if (callback) callback->OnUpdatePerfect(triggerState);
                checkBottom = false;
            }
            if (callback) callback->OnRevival();
        }
        // A blank tile is never armed, and a tap on it is a wrong one, not one to ignore.
        if (wasAddScore || (trueTile && !checkBottom)) return;
        if (makeVibrate) Vibrate();
        if (trueTile) {
            // Copied before the callback, so the branches below judge the press by the state it
            // was made in, whatever the callback changes.
            TileTriggerState state = triggerState;
            checkBottom = false;
            if (callback) callback->OnUpdatePerfect(state);
            if (state == TileTriggerState::None) {
                // Pressed before the judging line: the note counts, and pays nothing.
                wasAddScore = true;
                FlashHighlight("effect3");
                EndWithGrey();
            } else if (state == TileTriggerState::Continue) {
                EndWithGrey();
                Ref<LongTile> self(this);
                // The callback needs the timer's id to stop itself, but the id exists only once
                // SetRepeatTimer has returned, so a shared int carries it over. With `timeDown` at
                // 1 the first tick brings it to 0, hides the highlight and kills the timer.
                auto id = std::make_shared<int>(-1);
                *id = TimerHelper::SetRepeatTimer(
                    [self, id] {
                        if (self && self->timeDown > 0) --self->timeDown;
                        if (self && self->timeDown > 0) return;
                        if (self && self->blinkAnimation) self->blinkAnimation->Object().SetActive(false);
                        TimerHelper::KillTimer(*id);
                    },
                    1.0f);
            } else {
                StartHold(hit.pixel);
            }
        } else {
            WrongTap();
        }
        bPointerDown = false;
    } catch (const std::exception& error) {
        // A standard exception thrown during the press stops here; the tile is greyed and the
        // handler goes on to queue it.
        Log::Warning("a long tile's press failed: {}", error.what());
        bPointerDown = false;
        EndWithGrey();
    }
    NeedSteps();
}

void LongTile::OnPointerUp(const PointerHit&) {
    if (effect_tab_hold) effect_tab_hold->Object().SetActive(false);
    // Outside play a release only stops the sparks. `isHold` stays set, and Step settles the hold
    // if the run is over.
    if (GamePlaySys::currentState != GamePlayState::Play) return;
    if (isHold && !wasAddScore && !checkPerfectContinue) {
        EndWithGrey();
        isHold = false;
        wasAddScore = true;
        if (callback) callback->OnUpdateScore(1);
        FlashHighlight("effect3");
        float capAt = holdPitch ? holdPitch->Object().LocalPosition().y : 0;
        // The cap's height over the tile's: 3 of 6 gives 0.5, which rounds to 0, and a share below
        // 2 pays one point, on top of the one paid above.
        int share = sizeY > 0 ? RoundHalfEven(capAt / sizeY) : 0;
        if (callback) callback->OnUpdateScore(share < 2 ? 1 : share);
        if (perfectCollider) perfectCollider->SetEnabled(false);
    }
    bPointerDown = false;
    NeedSteps();
}

void LongTile::NeedSteps() {
    // `stepping` means the tile is already in the list, so it is never queued twice and never
    // stepped twice in a frame.
    if (stepping || !NeedsStep()) return;
    stepping = true;
    Steps().tiles.emplace_back(this);
}

void LongTile::Step(float cameraClimb) {
    GamePlayState state = GamePlaySys::currentState;
    if (state == GamePlayState::Play && isHold) {
        // The bar grows first, so that OnKeepTouch judges the height reached in this frame.
        IncreaseActiveHeight(cameraClimb);
        OnKeepTouch();
    } else if (state == GamePlayState::GameOver && isHold) {
        // The run ended under the finger: the hold pays one point and lets go.
        isHold = false;
        wasAddScore = true;
        if (callback) callback->OnUpdateScore(1);
        EndWithGrey();
        if (effect_tab_star) effect_tab_star->Object().SetActive(false);
        if (effect_tab_hold) effect_tab_hold->Object().SetActive(false);
        if (blinkAnimation) blinkAnimation->Object().SetActive(false);
    } else if (state == GamePlayState::Play && !bPointerDown) {
        // The end's flash hides itself when it is done.
        if (blinkAnimation && blinkAnimation->Current(0) != "effect3")
            blinkAnimation->Object().SetActive(false);
        // Ends the tile's need for steps, so this branch runs once and the tile then drops out of
        // the list.
        bPointerDown = true;
        EndWithGrey();
    }
}

void LongTile::StepAll(float cameraClimb) {
    LongTileSteps& steps = Steps();
    steps.running.swap(steps.tiles);
    steps.tiles.clear();
    for (auto& tile : steps.running) {
        if (!tile) continue;
        // Cleared before the step, so that the tile can queue itself again for the next frame.
        tile->stepping = false;
        if (tile->IsLive()) tile->Step(cameraClimb);
        // Queues the tile again while it is held or not yet greyed. One that is not live, or whose
        // run is paused, thus waits in the list unchanged.
        tile->NeedSteps();
    }
    steps.running.clear();
}

void LongTile::OnDestroy() {
    Tile::OnDestroy();
    // Unlike CancelBurst, this leaves the parent and position alone, as the tile itself is going
    // away.
    if (burstReturn) Schedule::Cancel(burstReturn);
    burstReturn = 0;
}

}  // namespace Quenvar::Music
