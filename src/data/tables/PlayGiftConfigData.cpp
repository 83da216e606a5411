#include "data/tables/PlayGiftConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void PlayGiftConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    id = GetInt(Cell(cells, 0));
    rate = GetInt(Cell(cells, 1));
    // Gift rows alone are written by hand in any case.
    auto type = TableText::ParseEnum(Cell(cells, 2), RewardTypeNames, "RewardType", true);
    reward = RewardData(type, GetInt(Cell(cells, 3)));
}

}  // namespace Quenvar::Music::Data
