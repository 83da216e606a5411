/*
 * Reads a store row from seven cells in fixed order; the two enumeration cells may not be empty,
 * while empty number cells become 0.
 */
#include "data/tables/ShopConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void ShopConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    id = GetInt(Cell(cells, 0));
    shopType = TableText::ParseEnum(Cell(cells, 1), ShopTypeNames, "ShopType");
    name = Cell(cells, 2);
    value = GetInt(Cell(cells, 3));
    costType = TableText::ParseEnum(Cell(cells, 4), CostTypeNames, "CostType");
    costValue = GetFloat(Cell(cells, 5));
    // Trimmed because surrounding white space would make a different localisation key.
    pack_string = TableText::Trim(Cell(cells, 6));
}

}  // namespace Quenvar::Music::Data
