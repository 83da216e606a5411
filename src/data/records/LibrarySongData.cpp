#include "data/records/LibrarySongData.h"

#include "data/DataConstants.h"

namespace Quenvar::Music::Data {

bool LibrarySongData::CanUpLoad() const {
    return du >= UPLOAD_TIME_REQUIRE && du <= UPLOAD_TIME_MAX;
}

}  // namespace Quenvar::Music::Data
