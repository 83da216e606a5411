#pragma once

#include <string_view>

/// The few calls that the core makes up into the screens: the top bar and the menu's red dots. They are
/// made from one .cpp in core/app, so no core header names a screen. Each does nothing while its screen
/// is not registered.
namespace Quenvar::Music::ScreenCalls {

/// The top bar's life countdown: `seconds` left, shown or hidden.
void UpdateTimeValue(long long seconds, bool shown);
/// The top bar reads the player's level, lives, gold and diamonds again.
void RefreshCommonData();
/// The menu's tabs recheck what they mark with a red dot.
void RefreshMenuRedDots();
/// The menu shows the player's new name.
void RefreshPlayerName(std::string_view playerName);
/// The menu's rate buttons follow whether the player gave five stars.
void SetRateButtonStatus(bool rateFull);

}  // namespace Quenvar::Music::ScreenCalls
