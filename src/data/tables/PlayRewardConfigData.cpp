/*
 * Reads a row by column position: star, gold, exp. Empty cells become 0, but a row with fewer than
 * three cells throws.
 */
#include "data/tables/PlayRewardConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void PlayRewardConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    star = GetInt(Cell(cells, 0));
    gold = GetInt(Cell(cells, 1));
    exp = GetInt(Cell(cells, 2));
}

}  // namespace Quenvar::Music::Data
