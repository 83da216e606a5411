#pragma once

namespace Quenvar {

/// Lets templates name the animation components: <Clips> makes (or adds to) the object's `ClipPlayer`,
/// in the format described there. The game calls it once at start.
void RegisterAnimComponents();

}  // namespace Quenvar
