/*
 * Fills one album row from a line of table text, read by position from the id in cell 0 to the
 * cost in cell 6. Inserting a column shifts the later indices.
 */
#include "data/tables/GameAlbumsConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void GameAlbumsConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    id = GetInt(Cell(cells, 0));
    albumName = Cell(cells, 1);
    singer = Cell(cells, 2);
    albumImage = Cell(cells, 3);
    albumBanner = Cell(cells, 4);
    costType = TableText::ParseEnum(Cell(cells, 5), CostTypeNames, "CostType");
    costValue = GetFloat(Cell(cells, 6));
}

}  // namespace Quenvar::Music::Data
