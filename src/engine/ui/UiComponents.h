#pragma once

namespace Quenvar {

/// Registers the template factories of the interface components, and tells `OnScreen` where interface
/// graphics show and what labels read. The game calls it once at start.
///
///     <RectTransform anchors="0,0,1,1" pivot="0.5,0.5" size="0,0" position="0,0"/>
///     <Image sprite="Sprites/UI/card" slice="24" color="#FFFFFF"/>
///     <Label text="Play" key="home_play" size="32" align="center" font="Quicksand-Bold"/>
///     <Button/>
void RegisterUiComponents();

}  // namespace Quenvar
