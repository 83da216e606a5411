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
#include <type_traits>

#include <fmt/format.h>

#include "engine/Log.h"

namespace Quenvar::Music::Data::SaveFile::Detail {
/// The bytes of the record being read. No saved text or list has more elements than that, as each takes a
/// byte at least, so a longer length is damage: it is refused before anything is allocated for it.
inline thread_local std::size_t recordBytes = 0;

inline void CheckLength(std::size_t length) {
    if (length > recordBytes) throw cereal::Exception("a length runs past the end of the record");
}
}  // namespace Quenvar::Music::Data::SaveFile::Detail

// Found by argument lookup in place of cereal's own loaders, which make room for whatever length a file
// claims before reading a byte of it.
namespace cereal {

inline void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, std::string& text) {
    size_type length = 0;
    archive(make_size_tag(length));
    Quenvar::Music::Data::SaveFile::Detail::CheckLength(std::size_t(length));
    text.resize(std::size_t(length));
    archive(binary_data(text.data(), text.size()));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, std::vector<T>& list) {
    size_type length = 0;
    archive(make_size_tag(length));
    Quenvar::Music::Data::SaveFile::Detail::CheckLength(std::size_t(length));
    list.resize(std::size_t(length));
    if constexpr (std::is_arithmetic_v<T>) {
        archive(binary_data(list.data(), list.size() * sizeof(T)));
    } else {
        for (T& element : list) archive(element);
    }
}

}  // namespace cereal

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

/// Replaces `path` with `bytes`; on failure tells `DataHooks::saveFailed` and returns false. A file that
/// is held (see `KeepDamaged`) is never written, and that is no failure to tell.
bool WriteSealed(const std::filesystem::path& path, const std::string& bytes);

/// Moves a file that cannot be read out of the way of the new record, to a name of its own beside it:
/// "<file>.damaged", else "<file>.damaged-2", "-3" and so on, never over another file. Returns where it
/// went; when it cannot be moved it stays where it is and is held: no save of this run writes over it.
std::optional<std::filesystem::path> KeepDamaged(const std::filesystem::path& path);

/// Whether saves to `path` are held back this run, because a damaged file there could not be moved.
bool IsHeld(const std::filesystem::path& path);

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

/// Reads the record of `tag` from a file's whole `bytes` into `record`; on failure `why` says why and
/// `record` is left as it was.
template <class Record>
bool Decode(std::string_view bytes, std::string_view tag, Record& record, std::string& why) {
    std::optional<std::string_view> payload = Unseal(bytes, tag, why);
    if (!payload) return false;
    try {
        Detail::recordBytes = payload->size();
        std::istringstream input{std::string(*payload)};
        cereal::PortableBinaryInputArchive archive(input);
        Record read;
        archive(read);
        record = std::move(read);
        return true;
    } catch (const std::exception& error) {
        // Includes the allocation failures of a damaged length that the checksum happened to pass.
        why = fmt::format("it does not hold its record: {}", error.what());
        return false;
    }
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
    if (!Decode(*bytes, tag, record, why)) {
        Log::Error("{} is damaged: {}", path.string(), why);
        return Status::Damaged;
    }
    return Status::Loaded;
}

}  // namespace Quenvar::Music::Data::SaveFile
