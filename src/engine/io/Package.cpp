/*
 * Opens zip archives through libzip and serves their entries by exact or loose name. Both ways of
 * opening end in one adopting step, which takes over the archive handle and lists its file entries
 * once; lookups then search that list and not the archive. A loose lookup yields a stored name,
 * which the reading step resolves again to an archive index before inflating and checking the
 * entry. The list and the handle live together on the heap, so moving a package leaves them where
 * they are.
 */
#include "engine/io/Package.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "engine/Log.h"

namespace Quenvar {
namespace {

/// No asset comes near this; an entry that claims more is damage or a bomb, and is not inflated.
constexpr std::uint64_t MaxEntryBytes = 512ull << 20;

// The order within each of these lists is the order of preference: Find ranks an extension by its
// position.
constexpr std::array<std::string_view, 3> AudioExtensions{".ogg", ".mp3", ".wav"};
constexpr std::array<std::string_view, 5> TextExtensions{".txt", ".json", ".xml", ".csv", ".bytes"};
constexpr std::array<std::string_view, 3> ImageExtensions{".png", ".jpg", ".jpeg"};

// Any yields an empty span, as Find accepts its first match without looking at a list.
std::span<const std::string_view> ExtensionsOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Audio: return AudioExtensions;
        case AssetKind::Text: return TextExtensions;
        case AssetKind::Image: return ImageExtensions;
        case AssetKind::Any: break;
    }
    return {};
}

// The four-iterator form also compares lengths, so a prefix is not equal. The characters are taken
// as unsigned because tolower is undefined for negative values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view FileNameOf(std::string_view entry) {
    std::size_t slash = entry.rfind('/');
    return slash == entry.npos ? entry : entry.substr(slash + 1);
}

// Copies the message before finalising the error, which owns that text. The error must not be used
// afterwards.
std::string Reason(zip_error_t& error) {
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

}  // namespace

// The index is the entry's position in the archive, not in the list. With "a/" and "a/7.ogg"
// stored, the folder is skipped and the first listed entry has index 1.
struct Package::Entry {
    std::string name;
    zip_uint64_t index;
};

struct Package::Impl {
    /// Bytes that the archive reads from, for a package opened from memory. Never moved once the
    /// archive is open: libzip keeps a pointer into them.
    std::string bytes;
    zip_t* archive = nullptr;
    std::vector<Entry> entries;

    // Discarding closes the archive without writing anything. This body runs before the members
    // are destroyed, so the bytes are still there while libzip lets go of them.
    ~Impl() {
        if (archive) zip_discard(archive);
    }

    /// Takes the archive, or logs why there is none.
    bool Adopt(zip_t* opened, const std::string& what, zip_error_t& error) {
        // The error is finalised once on either path: here inside Reason, otherwise just below.
        if (!opened) {
            Log::Warning("cannot open the package {}: {}", what, Reason(error));
            return false;
        }
        zip_error_fini(&error);
        archive = opened;
        zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            // A trailing slash marks a folder entry. Entries without a usable name are skipped
            // too, since no lookup could ask for them.
            if (!name || !*name || std::string_view(name).ends_with('/')) continue;
            entries.push_back({name, zip_uint64_t(i)});
        }
        return true;
    }
};

Package::Package(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// The move operations and the destructor are defined here because Impl is incomplete in the
// header. A moved-from package has no Impl, so it may only be assigned to or destroyed.
Package::Package(Package&& other) noexcept = default;
Package& Package::operator=(Package&& other) noexcept = default;
Package::~Package() = default;

std::optional<Package> Package::Open(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    std::error_code ignored;
    // libzip reads an empty file as an empty archive, but here it is a download that never arrived.
    if (std::filesystem::file_size(file, ignored) == 0) {
        Log::Warning("cannot open the package {}: it is empty or missing", file.string());
        return std::nullopt;
    }
    int code = 0;
    // The consistency check makes libzip compare the archive's headers with each other and refuse
    // it when they disagree.
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    if (!impl->Adopt(archive, file.string(), error)) return std::nullopt;
    return Package(std::move(impl));
}

std::optional<Package> Package::FromBytes(std::string bytes) {
    if (bytes.empty()) {
        Log::Warning("cannot open a package from no bytes");
        return std::nullopt;
    }
    auto impl = std::make_unique<Impl>();
    // The bytes settle in their final place before libzip is given their address; moving a short
    // string later would change that address.
    impl->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays owned by Impl.
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    // On success the archive owns the source; on failure it is still ours.
    if (source && !archive) zip_source_free(source);
    if (!impl->Adopt(archive, "in memory", error)) return std::nullopt;
    return Package(std::move(impl));
}

std::vector<std::string> Package::Entries() const {
    std::vector<std::string> names;
    names.reserve(impl->entries.size());
    for (const Entry& entry : impl->entries) names.push_back(entry.name);
    return names;
}

bool Package::Has(std::string_view entry) const {
    return Locate(entry) != nullptr;
}

// When a name is stored twice, the first entry wins. The pointer stays good for the life of the
// Impl, as the list does not change after opening.
const Package::Entry* Package::Locate(std::string_view entry) const {
    for (const Entry& candidate : impl->entries)
        if (candidate.name == entry) return &candidate;
    return nullptr;
}

std::optional<std::string> Package::Read(std::string_view name) const {
    const Entry* entry = Locate(name);
    if (!entry) return std::nullopt;
    zip_stat_t stat;
    // The call can succeed without knowing the size, so the flag is checked before the size is
    // relied on.
    if (zip_stat_index(impl->archive, entry->index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        Log::Warning("cannot read {} from a package: {}", entry->name, zip_strerror(impl->archive));
        return std::nullopt;
    }
    if (stat.size > MaxEntryBytes) {
        Log::Warning("cannot read {} from a package: it claims {} bytes", entry->name, stat.size);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(impl->archive, entry->index, 0);
    if (!file) {
        Log::Warning("cannot read {} from a package: {}", entry->name, zip_strerror(impl->archive));
        return std::nullopt;
    }
    // Grown as bytes arrive, so that a damaged header claiming a huge size costs nothing until proven.
    std::string bytes;
    // Reserves at most 16 MiB up front, whatever size the header claims.
    bytes.reserve(std::min<std::uint64_t>(stat.size, 16u << 20));
    std::array<char, 64 * 1024> buffer;
    while (bytes.size() < stat.size) {
        // Never asks for more than the claimed size leaves: an entry of 100000 bytes is asked for
        // as 65536 and then, if that came in full, 34464.
        std::uint64_t wanted = std::min<std::uint64_t>(buffer.size(), stat.size - bytes.size());
        zip_int64_t got = zip_fread(file, buffer.data(), wanted);
        // An error and an early end both stop here, and the size comparison below then rejects the
        // entry.
        if (got <= 0) break;
        bytes.append(buffer.data(), std::size_t(got));
    }
    // libzip checks the stored checksum only on reaching the end, so the end is read too: it must come
    // exactly where the header said.
    bool whole = bytes.size() == stat.size && zip_fread(file, buffer.data(), 1) == 0;
    // The message belongs to the open entry, so it is taken before the entry is closed.
    if (!whole) Log::Warning("cannot read {} from a package: {}", entry->name, zip_file_strerror(file));
    zip_fclose(file);
    if (!whole) return std::nullopt;
    return bytes;
}

// Tries three passes, from strictest to loosest. With "a/7.json", "a/7.mp3" and "a/7.ogg" stored,
// asking for "7" as Audio fails the first two; the third takes the mp3 at rank 1, then replaces it
// with the ogg at rank 0. A name containing a slash can match only in the exact pass, because the
// later ones compare file names without their folders.
std::optional<std::string> Package::Find(std::string_view name, AssetKind kind) const {
    if (name.empty()) return std::nullopt;
    if (Locate(name)) return std::string(name);
    for (const Entry& entry : impl->entries)
        if (SameIgnoringCase(FileNameOf(entry.name), name)) return entry.name;

    const Entry* best = nullptr;
    std::size_t bestRank = SIZE_MAX;
    std::span<const std::string_view> extensions = ExtensionsOf(kind);
    for (const Entry& entry : impl->entries) {
        std::string_view file = FileNameOf(entry.name);
        // The dot must follow the name directly, so "7" does not match "70.ogg". The length test
        // comes first and keeps the index in range.
        if (file.size() <= name.size() || file[name.size()] != '.') continue;
        if (!SameIgnoringCase(file.substr(0, name.size()), name)) continue;
        // Everything after the name counts as the extension: for "7", the file "7.a.ogg" gives
        // ".a.ogg", which is not an Audio extension.
        std::string_view extension = file.substr(name.size());
        if (kind == AssetKind::Any) return entry.name;
        // Only a strictly better rank replaces the current best, so between equals the first
        // stored entry wins.
        for (std::size_t rank = 0; rank < extensions.size() && rank < bestRank; ++rank) {
            if (SameIgnoringCase(extension, extensions[rank])) {
                best = &entry;
                bestRank = rank;
            }
        }
    }
    if (!best) return std::nullopt;
    return best->name;
}

std::optional<std::string> Package::Load(std::string_view name, AssetKind kind) const {
    std::optional<std::string> entry = Find(name, kind);
    if (!entry) return std::nullopt;
    return Read(*entry);
}

}  // namespace Quenvar
