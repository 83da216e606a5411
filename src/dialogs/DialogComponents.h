#pragma once

namespace Quenvar::Music {

/// Lets templates name the dialogs' own components. The game calls it once at start.
///
///     <PolicyDialog toggle="AgreeToggle" accept="AcceptButton" term="TermsButton" privacy="PrivacyButton"
///                   termVideo="VideoTermsButton" text="AgreeText"/>
///     <ArrowCollision wheel="WheelAnim" slots="8"/>   on the lucky wheel's pointer
///     <PanelFit panel="Popup" margin="24"/>            on the full-screen holder of a dialog's panel
void RegisterDialogComponents();

}  // namespace Quenvar::Music
