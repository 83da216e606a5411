/*
 * Fills one song row from a line of eleven cells read by position, with fallbacks for two blank
 * enum cells.
 */
#include "data/tables/GameSongsConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void GameSongsConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    id = GetInt(Cell(cells, 0));
    songName = Cell(cells, 1);
    albumID = GetInt(Cell(cells, 2));
    authur = Cell(cells, 3);
    audioName = Cell(cells, 4);
    songImage = Cell(cells, 5);
    unlockLevel = GetInt(Cell(cells, 6));
    std::string_view type = Cell(cells, 7);
    unlockType = TableText::Trim(type).empty()
                     ? SongUnlockType::SongUnlockType_Level
                     : TableText::ParseEnum(type, SongUnlockTypeNames, "SongUnlockType");
    std::string_view cost = Cell(cells, 8);
    // Value 2 is not in CostTypeNames, so a blank cost stays distinct from gold, which is 0.
    unlockCost =
        TableText::Trim(cost).empty() ? CostType(2) : TableText::ParseEnum(cost, CostTypeNames, "CostType");
    unlockValue = GetFloat(Cell(cells, 9));
    std::string difficulty(Cell(cells, 10));
    // On a line ended by CR LF the last cell can keep the carriage return, so it is removed before
    // the number is read.
    std::erase(difficulty, '\r');
    difficultLevel = GetInt(difficulty);
}

}  // namespace Quenvar::Music::Data
