/*
 * Fills one reward row from a line of table text, split once and then read by position: id, reward
 * type, value.
 */
#include "data/tables/AdsRewardConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void AdsRewardConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    id = GetInt(Cell(cells, 0));
    rewardType = TableText::ParseEnum(Cell(cells, 1), RewardTypeNames, "RewardType");
    rewardValue = GetInt(Cell(cells, 2));
}

}  // namespace Quenvar::Music::Data
