#pragma once

#include <queue>
#include <string>
#include <vector>

#include "data/tables/RewardData.h"
#include "data/tables/ShopType.h"

/// Moving between screens, the back key, the store and rate dialogs, and rewards to the player.
namespace Quenvar::Music::PubMethod {

/// The back key, released this frame: closes the top dialog; with none open, asks to quit on the menu
/// (unless the loading overlay is up), goes back to the menu from the result screen and from the play
/// screen before its start, and does nothing elsewhere.
void HandleBackKey();
/// Loads the menu's scene and enters the menu on the tab (and Music sub-tab) that was last shown.
void ToMainMenu(bool showLoading, bool showAds, bool first);
/// The same, carrying the Video tab's sub-tab.
void ToYoutubeTabOnline(bool showLoading, bool showAds, bool first);
/// The store on `shopType`'s page: its dialog, or on the weakest devices the menu's Store tab.
void GoToStore(Data::ShopType shopType);
/// Asks for a rating, unless the player gave five stars already or a dialog is open.
void ShowRateDialog(int fromWhere);

/// Grants gold, diamonds and lives (each reward's count and bonus) in memory and refreshes the top bar;
/// rewards of one type add up. Experience claims a pending player level instead.
void AddPlayerReward(const std::vector<Data::RewardData>& rewards, int iLevel);
/// Claims the player's level when `iLevel` lies from the last claimed level up to below the current
/// one, putting that level in `levelUpQueue`. `exp` is not used.
bool CheckPlayerLevelUp(int exp, std::queue<int>& levelUpQueue, int iLevel);
/// Stars over the active owned songs: up to three a song count as normal stars, the rest as endless
/// crowns. Returns how many active songs there are.
int GetStarTotal(int& totalNormalStar, int& totalEndlessStar);

/// Counts a level made from, or a play of, a video song on the web-app host.
void MakeYoutubeCount(const std::string& videoId);
void PlayYoutubeCount(const std::string& videoId);
/// Nothing is reported when a level is made.
void MakeLevelEvent(const std::string& songId, const std::string& songName, const std::string& author);

}  // namespace Quenvar::Music::PubMethod
