#include "data/DataHooks.h"

#include <chrono>

#include "engine/Shared.h"
#include "engine/host/Settings.h"

namespace Quenvar::Music::Data {

DataHooks& DataHooks::Current() {
    return Shared<DataHooks>();
}

DataHooks::DataHooks() {
    now = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    language = [] { return 0; };
    isWeakMemory = [] { return false; };
}

std::filesystem::path DataHooks::StorageDir() const {
    return storageDir.empty() ? Settings::Current().DataDir() : storageDir;
}

std::int64_t DataHooks::Now() const {
    return now();
}

}  // namespace Quenvar::Music::Data
