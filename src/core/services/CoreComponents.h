#pragma once

namespace Quenvar::Music {

/// Lets templates and scenes name the core's components. The game calls it once at start.
void RegisterCoreComponents();

}  // namespace Quenvar::Music
