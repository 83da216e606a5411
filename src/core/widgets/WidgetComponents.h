#pragma once

namespace Quenvar::Music {

/// Lets templates name the game's own interface components. The game calls it once at start.
///
///     <TextLocaliserUI key="loading_check_version"/>
///     <NewScrollText text="Text" clone="Clone" center="true" speed="2" gap="48"/>
///     <FixResolutionCanvas/>   on a canvas: its scaler follows the window's shape
///     <CoverParent/>           on a picture: it covers its parent, proportions kept
///     <FixResolutionDevice/>  <FixResolutionFullScreen/>  <FixResolutionGamePlay/>  <FixResolutionShop/>
///     <InputFieldHelper field="NameField" panel="Panel" adjust="true" refuse="So,Cc"/>
void RegisterWidgetComponents();

}  // namespace Quenvar::Music
