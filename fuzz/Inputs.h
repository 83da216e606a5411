#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The readers of outside input, each behind one entry that takes raw bytes. The fuzzers call them, and
/// so does a test that replays every input that ever broke one. An entry returns normally for any input
/// it rejects; a fault shows as a crash, a sanitizer report or a failed check.
namespace Quenvar::Music::FuzzInputs {

using Bytes = std::span<const std::uint8_t>;
using Entry = void (*)(Bytes);

/// The save files of the three records. The first byte picks the record; with its high bit set the rest
/// is the record's payload, sealed here so that a mutation is not stopped by the checksum.
void Saves(Bytes input);
/// Level texts; a level that reads must write a text that reads again.
void Levels(Bytes input);
/// The design tables; the first byte picks the table.
void Tables(Bytes input);
/// Asset packages (zips).
void Packages(Bytes input);
/// The asset lists; a list that reads must write a text that reads back the same.
void FileLists(Bytes input);
/// The content server's replies and the region lookup's.
void Replies(Bytes input);
/// The video site's JSON and pages.
void VideoSite(Bytes input);

struct Target {
    std::string_view name;
    Entry entry;
};

/// Every entry by name: the name of its fuzzer, and of its folder of cases.
std::span<const Target> Targets();

}  // namespace Quenvar::Music::FuzzInputs
