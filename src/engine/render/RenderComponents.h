#pragma once

namespace Quenvar {

/// Registers the template factories of the drawing components: <Camera>, <SpriteRenderer>, <TextRenderer>,
/// <ParticleSystem> and <RectClip>. The game calls it once at start.
void RegisterRenderComponents();

}  // namespace Quenvar
