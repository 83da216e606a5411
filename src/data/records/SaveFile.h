#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

/// The files of the save records. Each holds a small header (the record's tag, the format version, the
/// length of the record and its checksum) followed by the record itself; bytes after the record are
/// ignored. A file is always replaced whole, so a failed save leaves the old one.
namespace Quenvar::Music::Data::SaveFile {

/// What reading a file found.
enum class Status {
    Loaded,
    /// No file, or an empty one: the caller makes a new record.
    Missing,
    /// Truncated, of another record or format, a wrong checksum, or unreadable: the file is left alone.
    Damaged,
};

/// The header and `payload`, ready to be written.
std::string Seal(std::string_view tag, std::string_view payload);

/// The record's bytes in `file`, or nothing when the header does not vouch for them; `why` says why.
std::optional<std::string_view> Unseal(std::string_view file, std::string_view tag, std::string& why);

/// Replaces `path` with `bytes`; on failure tells `DataHooks::saveFailed` and returns false.
bool WriteSealed(const std::filesystem::path& path, const std::string& bytes);

/// The file's bytes, or nothing when there is no such file; `readable` is false when it exists but
/// cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& path, bool& readable);

/// Saves `record` into `path` under `tag` (four characters).
template <class Record>
bool Write(const std::filesystem::path& path, std::string_view tag, const Record& record) {
    std::ostringstream payload;
    {
        cereal::PortableBinaryOutputArchive archive(payload);
        archive(record);
    }
    return WriteSealed(path, Seal(tag, payload.view()));
}

/// Reads the record of `tag` from `path` into `record`.
template <class Record>
Status Read(const std::filesystem::path& path, std::string_view tag, Record& record) {
    bool readable = true;
    std::optional<std::string> bytes = ReadBytes(path, readable);
    if (!readable) {
        Log::Error("cannot read {}", path.string());
        return Status::Damaged;
    }
    if (!bytes || bytes->empty()) return Status::Missing;

    std::string why;
    std::optional<std::string_view> payload = Unseal(*bytes, tag, why);
    if (!payload) {
        Log::Error("{} is damaged: {}", path.string(), why);
        return Status::Damaged;
    }
    try {
        std::istringstream input{std::string(*payload)};
        cereal::PortableBinaryInputArchive archive(input);
        Record read;
        archive(read);
        record = std::move(read);
        return Status::Loaded;
    } catch (const std::exception& error) {
        // Includes the allocation failures of a damaged length that the checksum happened to pass.
        Log::Error("{} does not hold its record: {}", path.string(), error.what());
        return Status::Damaged;
    }
}

}  // namespace Quenvar::Music::Data::SaveFile
