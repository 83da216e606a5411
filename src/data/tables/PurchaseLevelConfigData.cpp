#include "data/tables/PurchaseLevelConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

using TableText::Cell;

void PurchaseLevelConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    level = GetInt(Cell(cells, 0));
    // A level without a cost type is free, and its price cell may be left out.
    std::string_view type = Cell(cells, 1);
    if (TableText::Trim(type).empty()) return;
    costType = TableText::ParseEnum(type, CostTypeNames, "CostType");
    costValue = GetFloat(Cell(cells, 2));
}

}  // namespace Quenvar::Music::Data
