#pragma once

#include <vector>

#include "data/UserDataValue.h"
#include "data/records/UserData.h"
#include "data/tables/RewardData.h"
#include "gameplay/GamePlayResutlData.h"

namespace Quenvar::Music {
class GamePlaySys;
}

/// The end of a run: its outcome goes into the player's data (best score and stars, the player level) and
/// into the record that the result screen shows, and the result screen is entered.
namespace Quenvar::Music::ResultHandOff {

/// The highest player level that a cleared level can lead to.
inline constexpr int MaxPlayerLevel = 58;

/// What a built-in song of `notes` notes pays when the run ended at note `nodeIndex` of its last pass
/// with `star` stars (crowns from 4): experience (i + s × N) / 100 and gold (i + s × N) / 10, at least 1
/// each, with the end-of-song table's experience (as the bonus) and gold for each star the song has not
/// had before. A star without a table row adds nothing. Empty when the player does not own the song.
std::vector<Data::RewardData> GetRewardData(int notes, int nodeIndex, int star,
                                            const Data::OwnerSongData* owned);

/// The player-level rule, for a built-in song played from the level list: the song counts as played
/// (`played`) once it has a star, as does every song of its level that already has one; when every song
/// of its level has, the player reaches the next level (up to the highest) and owns its level songs.
/// A new level goes into `changes` as "level", and its songs into `owned`.
void ApplyPlayerLevelRule(const Data::UserData& player, int songID, int unlockLevel, int star,
                          std::vector<int>& played, Data::SongOwnerDataList& owned,
                          Data::UserDataChanges& changes);

/// The record of the run, and for a built-in song the rewards and the player's updated best and level.
GamePlayResutlData RecordRun(const GamePlaySys& run);
/// Records the run, loads the menu's scene and enters the result screen with the record.
void ChangedShowResultGame(GamePlaySys& run);

}  // namespace Quenvar::Music::ResultHandOff
