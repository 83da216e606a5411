/*
 * Gathers the prefixed environment variables into a map and works out the game's folders from it.
 * Each folder getter takes its own setting first and falls back to the desktop's conventions or
 * the program's location only when that is empty. Folders are worked out afresh on each call, so a
 * later Set takes effect at once.
 */
#include "engine/host/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Quenvar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "QUENVAR_";
constexpr std::string_view FolderName = "quenvar-music";

fs::path EnvironmentPath(const char* name, const fs::path& fallback) {
    // A variable set to nothing counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

fs::path Home() {
    return EnvironmentPath("HOME", ".");
}

/// Absolute and without a trailing separator, so that callers may append "/name".
fs::path Tidy(const fs::path& folder) {
    // Appending an empty name ends the path in a separator, so "/a/b" and "/a/b/" both become
    // "/a/b/", whose parent is "/a/b".
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

fs::path XdgMusicDir() {
    constexpr std::string_view Key = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view HomeVariable = "$HOME";
    std::ifstream dirs(EnvironmentPath("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        // At least one character must stand between the quotes, so an empty entry is passed over.
        // The first usable line wins; a file that cannot be opened yields no lines and leads to
        // the fallback.
        if (!line.starts_with(Key) || line.size() <= Key.size() + 1 || !line.ends_with('"')) continue;
        std::string folder = line.substr(Key.size(), line.size() - Key.size() - 1);
        if (folder.starts_with(HomeVariable)) folder.replace(0, HomeVariable.size(), Home().string());
        return folder;
    }
    return Home() / "Music";
}

}  // namespace

Settings Settings::FromEnvironment() {
    Settings settings;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text = *entry;
        std::size_t equals = text.find('=');
        // The first '=' splits the entry, so QUENVAR_A=b=c stores "b=c" under "A". The prefix
        // holds no '=', so the name's length cannot go below zero.
        if (!text.starts_with(Prefix) || equals == text.npos) continue;
        settings.Set(std::string(text.substr(Prefix.size(), equals - Prefix.size())),
                     std::string(text.substr(equals + 1)));
    }
    return settings;
}

Settings& Settings::Current() {
    static Settings current;
    return current;
}

std::string Settings::Get(std::string_view name) const {
    auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

void Settings::Set(std::string name, std::string value) {
    values[std::move(name)] = std::move(value);
}

std::string Settings::Address(std::string_view name, std::string_view path) const {
    std::string address = Get(name);
    if (address.empty() || path.empty()) return address;
    // "host/" with "/a" and "host" with "a" both give "host/a".
    if (address.ends_with('/')) address.pop_back();
    if (!path.starts_with('/')) address += '/';
    return address.append(path);
}

fs::path Settings::DataDir() const {
    std::string chosen = Get("DATA_DIR");
    if (!chosen.empty()) return Tidy(chosen);
    return Tidy(EnvironmentPath("XDG_DATA_HOME", Home() / ".local/share") / FolderName);
}

fs::path Settings::MusicDir() const {
    std::string chosen = Get("MUSIC_DIR");
    return Tidy(chosen.empty() ? XdgMusicDir() : fs::path(chosen));
}

fs::path Settings::AssetsDir() const {
    // Tests point this at content of their own.
    std::string chosen = Get("ASSETS_DIR");
    if (!chosen.empty()) return Tidy(chosen);
    // Drops the program's name and its folder: /opt/x/bin/game gives /opt/x. Throws if the link
    // cannot be read.
    fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::path installed = prefix / "share" / FolderName / "assets";
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

}  // namespace Quenvar
