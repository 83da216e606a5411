/*
 * Keeps each song's tags and length under a string key, together with the stamp its file had when
 * it was read. A listing takes a file's stamp, asks `Find`, and on a miss reads the song and hands
 * the result to `Remember`; `ForgetUnseen` and then `Save` close the listing. `Save` empties the
 * set of seen keys, so calling `ForgetUnseen` after it, with no lookups in between, would drop
 * every song.
 */
#include "engine/host/music/SongMemory.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Quenvar {
namespace {

/// Raised when the stored form changes; a file of another version is read as empty.
constexpr int Version = 1;

// Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2'000'000'005.
std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<SongMemory::Stamp> SongMemory::StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // The change time too: a tag editor may put the modification time back, but never that one.
    return Stamp{std::int64_t(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

SongMemory::SongMemory(std::filesystem::path file) : file(std::move(file)) {}

void SongMemory::Load() {
    // Set before anything can fail, so a missing or unreadable file is tried once and not again at
    // every lookup.
    loaded = true;
    if (file.empty()) return;
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return;
    // With exceptions off, broken JSON gives a discarded value, which fails the `is_object` test
    // below.
    nlohmann::json stored = nlohmann::json::parse(*bytes, nullptr, false);
    if (!stored.is_object() || stored.value("version", 0) != Version || !stored["songs"].is_object()) {
        Log::Warning("The memory of device songs does not read; the songs are read again");
        return;
    }
    for (auto& [key, song] : stored["songs"].items()) {
        try {
            Entry entry;
            entry.stamp = {song.at("size").get<std::int64_t>(), song.at("modified").get<std::int64_t>(),
                           song.at("changed").get<std::int64_t>()};
            entry.info.title = song.at("title").get<std::string>();
            entry.info.artist = song.at("artist").get<std::string>();
            entry.info.album = song.at("album").get<std::string>();
            entry.info.durationMilliseconds = song.at("milliseconds").get<std::int32_t>();
            // Reached only once every field has been read, so a half-read entry never gets in.
            songs.emplace(key, std::move(entry));
        } catch (const nlohmann::json::exception&) {
            // One odd entry is one song read again, no more.
        }
    }
}

std::optional<Mp3FileReader::Info> SongMemory::Find(const std::string& key, const Stamp& stamp) {
    if (!loaded) Load();
    auto found = songs.find(key);
    // A changed file counts as a miss and is not marked seen; unless `Remember` replaces the old
    // entry, `ForgetUnseen` drops it.
    if (found == songs.end() || !(found->second.stamp == stamp)) return std::nullopt;
    seen.insert(key);
    return found->second.info;
}

void SongMemory::Remember(const std::string& key, const Stamp& stamp, Mp3FileReader::Info info) {
    if (!loaded) Load();
    songs[key] = {stamp, std::move(info)};
    seen.insert(key);
    changed = true;
}

void SongMemory::ForgetUnseen() {
    if (!loaded) Load();
    std::erase_if(songs, [&](const auto& song) {
        bool unseen = !seen.count(song.first);
        // Dropping a song alters the stored list too, so `Save` must write even if nothing was
        // remembered.
        changed |= unseen;
        return unseen;
    });
}

void SongMemory::Save() {
    // Comes before the early return, so the next listing starts with no keys seen even when there
    // is nothing to write.
    seen.clear();
    if (!changed || file.empty()) return;
    nlohmann::json stored{{"version", Version}, {"songs", nlohmann::json::object()}};
    nlohmann::json& list = stored["songs"];
    for (const auto& [key, entry] : songs)
        list[key] = {{"size", entry.stamp.size},
                     {"modified", entry.stamp.modified},
                     {"changed", entry.stamp.changed},
                     {"title", entry.info.title},
                     {"artist", entry.info.artist},
                     {"album", entry.info.album},
                     {"milliseconds", entry.info.durationMilliseconds}};
    // Tags that are not UTF-8 are stored mended rather than refused.
    if (Files::ReplaceWhole(file, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        changed = false;
}

}  // namespace Quenvar
