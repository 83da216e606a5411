#pragma once

#include "engine/anim/ClipListener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {
class ClipPlayer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Quenvar

namespace Quenvar::Music {

/// One pooled burst left where a short tile was tapped: a copy of the tile's picture that flares and
/// fades, sparks, and a rising music note.
///
/// Parts: a clip player on its own object with the clip "showfx", whose end hides it; "Tile" (the copy);
/// "Note" (a clip player with "symphony1" to "symphony5"); "Sparks" (a particle system), if any.
class FxTap : public Component, public ClipListener {
public:
    void OnShowFx(const Sprite& sprite);
    /// Hides the burst; the end of "showfx" calls it.
    void OnDisableFx();

    void OnClipComplete(int track, std::string_view clip) override;

protected:
    void Awake() override;

private:
    Ref<SpriteRenderer> _tile;
    Ref<ClipPlayer> _anim;
    Ref<ClipPlayer> _fxNote;
    Ref<ParticleSystem> sparks;
};

}  // namespace Quenvar::Music
