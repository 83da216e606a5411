#pragma once

namespace Quenvar {

/// Lets `OnScreen` answer for sprites, texts and particles drawn by the cameras.
void RegisterDrawablesOnScreen();

}  // namespace Quenvar
