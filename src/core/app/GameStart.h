#pragma once

/// Starting the game on a running engine, the same for the real window and the test driver.
namespace Quenvar::Music::GameStart {

/// Registers every component that templates can name, the scenes in build order, and loads the first
/// scene, whose boot component brings up the core.
void Start();

}  // namespace Quenvar::Music::GameStart
