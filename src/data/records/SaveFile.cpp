/*
 * Wraps record bytes in a checked 20-byte header and keeps damaged files from being overwritten.
 * `Write` passes the result of `Seal` to `WriteSealed`, while `Read` goes through `ReadBytes` and
 * then `Unseal`. A path that `KeepDamaged` cannot clear joins the shared `HeldFiles` set, which
 * `WriteSealed` consults through `IsHeld` before replacing anything.
 */
#include "data/records/SaveFile.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <set>

#include "data/DataHooks.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::Data::SaveFile {
namespace {

/// The damaged files that could not be moved aside, which this run must not write over.
struct HeldFiles {
    std::set<std::filesystem::path> paths;
};

/// How many numbered names are tried for a damaged copy before it is held instead.
constexpr int MostKeptCopies = 1000;

/// Raised whenever the layout of the records changes, so that an older file is not misread.
constexpr std::uint32_t FormatVersion = 1;
constexpr std::size_t TagSize = 4;
/// Tag, version, payload length (64 bits) and checksum.
constexpr std::size_t HeaderSize = TagSize + 4 + 8 + 4;

// The table is built once, on the first call. Changing the polynomial or either inversion would
// make files already saved fail their checksum.
std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Lowest byte first whatever the machine's own order, so 258 in four bytes is written as 2, 1, 0,
// 0.
void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLittleEndian(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    // The cast to an unsigned byte stops values from 0x80 up being sign-extended over the higher
    // bytes.
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t(std::uint8_t(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string Seal(std::string_view tag, std::string_view payload) {
    std::string out(tag.substr(0, TagSize));
    out.resize(TagSize, ' ');
    PutLittleEndian(out, FormatVersion, 4);
    PutLittleEndian(out, payload.size(), 8);
    PutLittleEndian(out, Crc32(payload), 4);
    out.append(payload);
    return out;
}

std::optional<std::string_view> Unseal(std::string_view file, std::string_view tag, std::string& why) {
    if (file.size() < HeaderSize) {
        why = "it is shorter than its header";
        return std::nullopt;
    }
    if (file.substr(0, TagSize) != tag.substr(0, TagSize)) {
        why = "it holds another kind of file";
        return std::nullopt;
    }
    if (std::uint32_t version = std::uint32_t(GetLittleEndian(file, TagSize, 4)); version != FormatVersion) {
        why = fmt::format("its format {} is not {}", version, FormatVersion);
        return std::nullopt;
    }
    std::uint64_t length = GetLittleEndian(file, TagSize + 4, 8);
    // The size check above keeps this subtraction from wrapping, whereas adding the header size to
    // a huge damaged length could. In a 120-byte file a length of 100 passes and 101 is refused.
    if (length > file.size() - HeaderSize) {
        why = "it is cut short";
        return std::nullopt;
    }
    // A view into `file`, not a copy: the caller must keep those bytes alive while using it.
    std::string_view payload = file.substr(HeaderSize, std::size_t(length));
    if (Crc32(payload) != std::uint32_t(GetLittleEndian(file, TagSize + 12, 4))) {
        why = "its checksum does not match";
        return std::nullopt;
    }
    return payload;
}

bool WriteSealed(const std::filesystem::path& path, const std::string& bytes) {
    if (IsHeld(path)) {
        Log::Warning("{} is not saved: the damaged file there is kept as it is", path.string());
        return false;
    }
    if (Files::ReplaceWhole(path, bytes)) return true;
    if (const auto& failed = DataHooks::Current().saveFailed) failed(path);
    return false;
}

std::optional<std::filesystem::path> KeepDamaged(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int copy = 1; copy <= MostKeptCopies; ++copy) {
        fs::path aside = path;
        aside += copy == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", copy);
        // An earlier damaged copy keeps its name: the next one takes the next free name.
        fs::file_status status = fs::symlink_status(aside, error);
        // The type is tested before `error`, because a name that is merely free may set an error
        // too.
        if (status.type() != fs::file_type::not_found) {
            if (!error) continue;
            Log::Error("{} cannot be looked at: {}", aside.string(), error.message());
            break;
        }
        fs::rename(path, aside, error);
        if (!error) return aside;
        Log::Error("{} cannot be moved to {}: {}", path.string(), aside.string(), error.message());
        break;
    }
    // Reached when the names run out, a lookup fails or the move fails. The path is normalised
    // here and in `IsHeld`, so "a/./b" and "a/b" count as one file.
    Shared<HeldFiles>().paths.insert(path.lexically_normal());
    return std::nullopt;
}

bool IsHeld(const std::filesystem::path& path) {
    return SharedExists<HeldFiles>() && Shared<HeldFiles>().paths.count(path.lexically_normal()) > 0;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& path, bool& readable) {
    std::error_code error;
    readable = true;
    bool present = std::filesystem::exists(path, error);
    // A missing file is no error to `exists`; an error means the lookup itself failed, and `Read`
    // then reports damage instead of a missing file.
    if (error) readable = false;
    if (!present) return std::nullopt;
    std::optional<std::string> bytes = Files::Read(path);
    readable = bytes.has_value();
    return bytes;
}

}  // namespace Quenvar::Music::Data::SaveFile
