#pragma once

namespace Quenvar {

/// Registers the template factory of <VideoPlayer url loop audio volume maxWidth>. The game calls it once at
/// start.
void RegisterVideoComponents();

}  // namespace Quenvar
