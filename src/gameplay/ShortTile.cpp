/*
 * Adds the body picture and tap effects of a single-tap tile to the base tile, and decides what a
 * touch does. A touch is filtered by play state, then by whether the tile was already tapped, then
 * by whether it is a true tile, before it reaches the callback. Init and reset undo what a tap
 * leaves behind: the hidden body, the effects and the disabled timing collider.
 */
#include "gameplay/ShortTile.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/FxTapPool.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/IGamePlaySysCallback.h"

namespace Quenvar::Music {
namespace {

Ref<ClipPlayer> PlayerNamed(SceneObject& root, std::string_view name) {
    auto object = root.Find(name);
    return object ? object->Get<ClipPlayer>() : Ref<ClipPlayer>();
}

}  // namespace

// The base InitTile reaches this override, so the body is known before InitTile colours it. The
// check comes first because Tile::Bind sets the flag.
void ShortTile::Bind() {
    if (bound) return;
    Tile::Bind();
    if (auto found = Object().Find("Body")) body = found->Get<SpriteRenderer>();
    effect_tab = PlayerNamed(Object(), "TapRing");
    effect_tab_star = PlayerNamed(Object(), "TapStar");
}

void ShortTile::InitTile(const Node& node, bool isTrue, int bgIndex, IGamePlaySysCallback* owner) {
    Tile::InitTile(node, isTrue, bgIndex, owner);
    // Keeps the index inside the art: with 4 sprites, index 9 becomes 3. It must be set before the
    // colouring below, which picks the sprite by it.
    skin = bodySprites.empty() ? 0 : std::clamp(bgIndex, 0, int(bodySprites.size()) - 1);
    // A pooled tile may come from a run that left it tapped.
    SetTileTransparent(255, 255, 255, 255);
    ShowTapEffects(false);
    if (perfectCollider) perfectCollider->SetEnabled(true);
}

void ShortTile::AlignmentTile(float sizeY) {
    Tile::AlignmentTile(sizeY);
}

void ShortTile::ResetTile() {
    Tile::ResetTile();
    SetTileTransparent(255, 255, 255, 255);
    if (perfectCollider) perfectCollider->SetEnabled(true);
    ShowTapEffects(false);
}

void ShortTile::SetTileTransparent(int r, int g, int b, int a) {
    if (!body) return;
    bool asDrawn = r == 255 && g == 255 && b == 255 && a == 255;
    // The art has a dimmed form of each skin, which reads better than a grey tint.
    const auto& sprites = asDrawn || tappedSprites.empty() ? bodySprites : tappedSprites;
    if (!sprites.empty()) body->SetSprite(sprites[std::size_t(std::min(skin, int(sprites.size()) - 1))]);
    // With dimmed art only the alpha is applied, and r, g and b are ignored because the picture is
    // already dark.
    Color tint = asDrawn || tappedSprites.empty() ? Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}
                                                  : Color{1, 1, 1, a / 255.0f};
    body->SetTint(tint);
}

void ShortTile::ShowTapEffects(bool show) {
    for (auto& effect : {effect_tab, effect_tab_star}) {
        if (!effect) continue;
        effect->Object().SetActive(show);
        if (show) effect->Play(0, "show");
    }
}

void ShortTile::OnPointerDown(const PointerHit&) {
    if (GamePlaySys::currentState != GamePlayState::Play) {
        // Only a tile that the run waits on takes a touch outside play.
        if (triggerState != TileTriggerState::Continue && triggerState != TileTriggerState::Pause) return;
        ShowTapEffects(false);
        SetTileTransparent(142, 142, 142, 142);
        FlashHighlight("effect3");
        // There is no return here: the touch that resumes the run goes on below as a tap on this
        // tile.
        if (callback) callback->OnRevival();
    }
    if (wasAddScore) return;
    if (makeVibrate) Vibrate();
    if (!trueTile) {
        ShowTapEffects(false);
        WrongTap();
        return;
    }
    // Copied before the callbacks, so that a state they set cannot change how this tap is handled.
    TileTriggerState state = triggerState;
    checkBottom = false;
    wasAddScore = true;
    if (callback) {
        callback->OnUpdatePerfect(state);
        // A tap with no trigger state is reported and uses up the tile, but scores nothing.
        if (state != TileTriggerState::None) callback->OnUpdateScore(1);
    }
    if (state == TileTriggerState::Continue) {
        ShowTapEffects(false);
        return;
    }
    ShowTapEffects(true);
    // Must run before the body is recoloured, which can swap in the dimmed sprite; the effect gets
    // the one shown until now.
    if (auto pool = FxTapPool::Instance(); pool && body) {
        Vec3 at = body->Object().WorldPosition();
        pool->ShowFxTap({at.x, at.y}, body->GetSprite());
    }
    SetTileTransparent(142, 142, 142, 0);
    if (perfectCollider) perfectCollider->SetEnabled(false);
}

}  // namespace Quenvar::Music
