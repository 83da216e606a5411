/*
 * Fills one player-level row from two cells, the level and its experience; the inherited id is not
 * set here.
 */
#include "data/tables/LevelConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void LevelConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    level = GetInt(Cell(cells, 0));
    exp = GetInt(Cell(cells, 1));
}

}  // namespace Quenvar::Music::Data
