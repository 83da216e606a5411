#pragma once

#include <filesystem>

#include "engine/Log.h"
#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// Keeps a record of what went wrong, for whoever looks into a problem later: every fault and error that
/// the log sees is also appended to "crash.log" in the storage folder, which never grows past a bound.
/// The log's own output goes on as before.
class CrashReporter : public Component {
public:
    static constexpr std::uintmax_t MaxBytes = 256 * 1024;

    static std::filesystem::path File();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Log::Sink previous;
    bool installed = false;
};

}  // namespace Quenvar::Music
