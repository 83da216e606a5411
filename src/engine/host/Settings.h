#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Quenvar {

/// Everything that is configured from outside: the `QUENVAR_*` environment variables.
class Settings {
public:
    static Settings FromEnvironment();

    /// The settings of the running game. Empty until a host installs its own.
    static Settings& Current();

    /// The value of `QUENVAR_<name>`; empty when it is not set.
    std::string Get(std::string_view name) const;
    void Set(std::string name, std::string value);

    /// The address `QUENVAR_<name>` joined to `path` by one slash; empty when the address is not set, which
    /// makes a request to it fail at once.
    std::string Address(std::string_view name, std::string_view path = {}) const;

    /// The writable storage folder.
    std::filesystem::path DataDir() const;
    /// Where the device's MP3 files are.
    std::filesystem::path MusicDir() const;
    /// The built content, found beside the program. It holds "Resources" and "StreamingAssets".
    std::filesystem::path AssetsDir() const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Quenvar
