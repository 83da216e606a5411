#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/host/music/Mp3FileReader.h"

namespace Quenvar {

/// What a listing read of each song file (its tags and length), kept for as long as the file stays as it
/// was, so that the next listing reads only the songs that are new or changed. It is kept in a file of
/// the game's storage between runs. One thread at a time.
class SongMemory {
public:
    /// What tells that a file is the one that was read: its size and the times of its last change.
    struct Stamp {
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    /// The stamp of `path` now; nothing when it cannot be looked at.
    static std::optional<Stamp> StampOf(const std::filesystem::path& path);

    /// Kept in `file` between runs; with none, for this run only.
    explicit SongMemory(std::filesystem::path file = {});

    /// What was read of the file known as `key` when it had `stamp`; nothing for a file that is new or
    /// has changed since. The first call reads the memory's file.
    std::optional<Mp3FileReader::Info> Find(const std::string& key, const Stamp& stamp);
    void Remember(const std::string& key, const Stamp& stamp, Mp3FileReader::Info info);
    /// Forgets every file not found or remembered since the last `Save`: after a whole listing, what the
    /// memory holds is the music folder as it is.
    void ForgetUnseen();
    /// Writes the memory's file, when it has changed.
    void Save();

    const std::filesystem::path& File() const { return file; }

private:
    struct Entry {
        Stamp stamp;
        Mp3FileReader::Info info;
    };
    void Load();

    std::filesystem::path file;
    bool loaded = false;
    bool changed = false;
    std::unordered_map<std::string, Entry> songs;
    std::unordered_set<std::string> seen;
};

}  // namespace Quenvar
