#include "data/records/LibrarySongData.h"

#include "data/DataConstants.h"

namespace Quenvar::Music::Data {

bool LibrarySongData::CanUpLoad() const {
    // Judged in the whole seconds that the song lists show, so that a song listed as "12:00" is let
    // through and one listed as "0:59" is not.
    int seconds = du / 1000;
    return seconds >= UPLOAD_TIME_REQUIRE / 1000 && seconds <= UPLOAD_TIME_MAX / 1000;
}

}  // namespace Quenvar::Music::Data
