/*
 * Replays one tap burst on demand and switches its own object off when the main clip ends, which
 * is also what marks it as free for the next tap. The parts are looked up by name once, and each
 * is skipped if the template lacks it.
 */
#include "gameplay/FxTap.h"

#include <fmt/format.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/EffectRandom.h"

namespace Quenvar::Music {
namespace {

constexpr int NoteClips = 5;

}  // namespace

void FxTap::Awake() {
    _anim = Object().Get<ClipPlayer>();
    if (auto tile = Object().Find("Tile")) _tile = tile->Get<SpriteRenderer>();
    if (auto note = Object().Find("Note")) _fxNote = note->Get<ClipPlayer>();
    if (auto found = Object().Find("Sparks")) sparks = found->Get<ParticleSystem>();
}

void FxTap::OnShowFx(const Sprite& sprite) {
    // Looks the parts up now if the clip player is still unknown, so a burst can be shown before
    // Awake has run.
    if (!_anim) Awake();
    if (_tile) _tile->SetSprite(sprite);
    if (_anim) _anim->SetTrigger("showfx");
    // Range leaves out its end, so NoteClips + 1 is needed to reach "symphony5".
    if (_fxNote) _fxNote->Play(0, fmt::format("symphony{}", EffectRandom::Range(1, NoteClips + 1)));
    if (sparks) {
        sparks->Stop(true);
        sparks->Play();
    }
}

void FxTap::OnDisableFx() {
    Object().SetActive(false);
}

void FxTap::OnClipComplete(int, std::string_view clip) {
    if (clip == "showfx") OnDisableFx();
}

}  // namespace Quenvar::Music
