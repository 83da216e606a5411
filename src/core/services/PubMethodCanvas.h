#pragma once

#include "engine/host/Host.h"
#include "engine/ui/CanvasScaler.h"

/// How top canvases meet the screen's shape.
namespace Quenvar::Music::PubMethod {

/// Screens taller than this (height over width) keep the reference width, so nothing is cut at the
/// sides; squatter ones keep the reference height.
constexpr float TallScreenRatio = 1.77777f;
/// The match that every dialog's canvas uses, whatever the screen.
constexpr float DialogMatch = 0.6f;

/// 0 (follow the width) on screens at least as tall as the reference shape, else 1 (follow the height).
float MatchForScreen(Host::Size screen);
/// Fits the scaler's match to the screen's shape now, and keeps it fitted as the window changes size.
void FixResolutionCanvas(CanvasScaler& canvasScaler);
/// Gives a dialog's scaler its fixed match, and stops any fitting to the screen's shape.
void FixResolutionCanvasDialog(CanvasScaler& canvasScaler);

}  // namespace Quenvar::Music::PubMethod
