#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvar {

/// What the game wants from a package entry. It decides which extensions a lookup by bare name accepts,
/// and which it prefers when a package holds more than one.
enum class AssetKind {
    /// Any extension, the first stored entry winning.
    Any,
    /// ".ogg", ".mp3", ".wav": kept compressed, the decoder takes the bytes as they are.
    Audio,
    /// ".txt", ".json", ".xml", ".csv", ".bytes".
    Text,
    /// ".png", ".jpg", ".jpeg".
    Image,
};

/// A zip of assets, named as the game asks for it and without an extension: "levels/7" holds "7.ogg" (or
/// "7.mp3") and "7.json". Opened read-only, from a file or from bytes; a package that is damaged or cut
/// short fails to open, or fails to read the entry that is damaged, and never crashes.
///
/// One thread at a time: a worker may open its own, but may not share one with the main thread.
class Package {
public:
    /// The package in `file`, or nothing (with the reason logged) when it is missing or not a whole zip.
    static std::optional<Package> Open(const std::filesystem::path& file);
    /// The same for a package already in memory, which it keeps.
    static std::optional<Package> FromBytes(std::string bytes);

    Package(Package&& other) noexcept;
    Package& operator=(Package&& other) noexcept;
    ~Package();

    /// The names of the files it holds, as stored ("7.ogg", or "sub/7.ogg"); folders are left out.
    std::vector<std::string> Entries() const;
    bool Has(std::string_view entry) const;

    /// The bytes of the entry of exactly this name; nothing when there is none, or when it is damaged or
    /// larger than any asset could be.
    std::optional<std::string> Read(std::string_view entry) const;

    /// The entry that the game means by `name`: one of exactly that name, else one whose file name is
    /// `name` in any letter case, else one whose file name is `name` plus an extension of `kind` (the
    /// kind's first extension preferred). So `Find("7", AssetKind::Audio)` finds "7.ogg" or "7.mp3", and
    /// `Find("Abc.Song.png", AssetKind::Image)` finds "abc.song.png".
    std::optional<std::string> Find(std::string_view name, AssetKind kind) const;

    /// `Read(Find(name, kind))`.
    std::optional<std::string> Load(std::string_view name, AssetKind kind) const;

private:
    struct Entry;
    struct Impl;

    explicit Package(std::unique_ptr<Impl> impl);
    const Entry* Locate(std::string_view entry) const;

    std::unique_ptr<Impl> impl;
};

}  // namespace Quenvar
