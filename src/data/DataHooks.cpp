/*
 * Gives each hook that must be callable a working fallback at construction, so the time, language
 * and storage folder can be asked for before the game sets its own.
 */
#include "data/DataHooks.h"

#include "engine/Shared.h"
#include "engine/WallClock.h"
#include "engine/host/Settings.h"

namespace Quenvar::Music::Data {

DataHooks& DataHooks::Current() {
    return Shared<DataHooks>();
}

DataHooks::DataHooks() : appVersion(QUENVAR_VERSION) {
    now = [] { return WallClock::NowMilliseconds(); };
    language = [] { return 0; };
    isWeakMemory = [] { return false; };
}

// The folder is looked up on every call, so a later change of `storageDir` takes effect at once.
std::filesystem::path DataHooks::StorageDir() const {
    return storageDir.empty() ? Settings::Current().DataDir() : storageDir;
}

std::int64_t DataHooks::Now() const {
    return now();
}

}  // namespace Quenvar::Music::Data
