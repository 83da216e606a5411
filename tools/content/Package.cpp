/*
 * Packs entries held in memory into a zip with libzip. Each one is added in turn with its
 * compression and the fixed time, but libzip only queues it: the file is written at `path` by
 * zip_close. A failure to add an entry or to close discards the queue and throws with libzip's own
 * reason.
 */
#include "Package.h"

#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace Quenvar::Content::Package {
namespace {

// Entries carry one fixed time, so that the same content makes the same bytes on every build.
constexpr time_t kEntryTime = 1704067200;  // 2024-01-01

// The match is exact and in lower case: "a.PNG" would be deflated.
bool Compressed(const std::string& name) {
    return name.ends_with(".ogg") || name.ends_with(".png");
}

}  // namespace

void Write(const std::filesystem::path& path, const std::vector<Entry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error(
            fmt::format("{}: cannot be created (libzip error {})", path.string(), error));
    for (const auto& entry : entries) {
        // The buffer stays with the caller until zip_close, which is when libzip reads it.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds, so a refused one is still
            // ours to free.
            if (source) zip_source_free(source);
            // The text belongs to the archive, so it is copied before zip_discard frees it.
            std::string reason = zip_strerror(archive);
            zip_discard(archive);
            throw std::runtime_error(fmt::format("{}: cannot add {}: {}", path.string(), entry.name, reason));
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 Compressed(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", path.string(), reason));
    }
}

}  // namespace Quenvar::Content::Package
