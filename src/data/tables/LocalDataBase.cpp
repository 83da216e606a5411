/*
 * Forwards the row classes' cell reads to the `TableText` parsers, so a malformed cell surfaces as
 * a `TableError` out of `InitWithStr`.
 */
#include "data/tables/LocalDataBase.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

std::int32_t LocalDataBase::GetInt(std::string_view cell) {
    return TableText::ParseInt(cell);
}

float LocalDataBase::GetFloat(std::string_view cell) {
    return TableText::ParseFloat(cell);
}

bool LocalDataBase::GetBool(std::string_view cell) {
    return TableText::ParseBool(cell);
}

}  // namespace Quenvar::Music::Data
