#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quenvar::Music::Data {

/// What the data layer needs from the parts of the game above it. The game fills these in at start-up;
/// until then each has the stated fallback, which is also what the tests rely on.
class DataHooks {
public:
    /// The hooks of this run of the game.
    static DataHooks& Current();

    DataHooks();

    /// The time in Unix milliseconds. Falls back to the system clock.
    std::function<std::int64_t()> now;

    /// The writable storage folder. Empty means `Settings::Current().DataDir()`.
    std::filesystem::path storageDir;

    /// The interface language of the per-user settings (0 English, 1 Vietnamese). Falls back to 0.
    std::function<int()> language;

    /// Whether the device has the weakest memory class, where songs unlocked by watching an
    /// advertisement are not listed. Falls back to false.
    std::function<bool()> isWeakMemory;

    /// Registers a song package path as background music with the audio manager, once per song row as
    /// the song table is read. Nothing is registered while it is unset.
    std::function<void(const std::string& packagePath)> addBackgroundMusic;

    /// The preference store, for the application version that last rebuilt the player's song ownership.
    /// While unset the stored version reads as absent and nothing is stored.
    std::function<std::optional<std::string>(std::string_view key)> readPreference;
    std::function<void(std::string_view key, std::string_view value)> writePreference;

    /// The running application's version string: the build's, the one the Setting tab shows.
    std::string appVersion;

    /// Told of every save that failed; the old file is then still in place. The game tells the player.
    std::function<void(const std::filesystem::path& file)> saveFailed;

    /// `storageDir`, or the settings' storage folder when it is empty.
    std::filesystem::path StorageDir() const;
    std::int64_t Now() const;
};

}  // namespace Quenvar::Music::Data
