/*
 * Names one file in the download cache, clears its place, counts the bytes that arrive for it and
 * at the end moves or deletes it. An empty `_cachePath` marks a writer whose name was refused;
 * deleting then does nothing and moving fails.
 */
#include "data/server/DownloadHandlerFileWriter.h"

#include <cerrno>
#include <system_error>

#include "data/server/AssetPlaces.h"
#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Quenvar::Music {
namespace {

bool IsPlainFileName(std::string_view name) {
    // The length 3 is given because the set includes a NUL, at which a plain literal would end.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

}  // namespace

DownloadHandlerFileWriter::DownloadHandlerFileWriter(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) {
        Log::Error("a download's cache file may not be called \"{}\"", fileName);
        return;
    }
    std::filesystem::path folder = AssetPlaces::Current().CacheDir();
    _cachePath = folder / fileName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::remove(_cachePath, error);
}

void DownloadHandlerFileWriter::ReceiveProgress(std::uint64_t bytesRead, std::int64_t contentLength) {
    _bytesRead = std::int64_t(bytesRead);
    // A negative length means none was announced, so a size learnt earlier is kept.
    if (contentLength >= 0) _contentLength = contentLength;
}

float DownloadHandlerFileWriter::Progress() const {
    // 300 bytes of 1200 give 0.25; an unknown (-1) or zero length gives 0 and avoids the division.
    return _contentLength > 0 ? float(double(_bytesRead) / double(_contentLength)) : 0.0f;
}

void DownloadHandlerFileWriter::DeleteFile() {
    if (_cachePath.empty()) return;
    std::error_code error;
    std::filesystem::remove(_cachePath, error);
    if (error) Log::Error("cannot delete {}: {}", _cachePath.string(), error.message());
}

bool DownloadHandlerFileWriter::MoveFile(const std::filesystem::path& dest) {
    if (_cachePath.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(dest.parent_path(), error);
    // A rename replaces the old file in one step, so that there is never a moment without either.
    std::filesystem::rename(_cachePath, dest, error);
    if (!error) return true;
    // A rename cannot cross file systems, so there the bytes are read, written at `dest`, and the
    // cache file is deleted only after that succeeded.
    if (error == std::errc::cross_device_link) {
        auto bytes = Files::Read(_cachePath);
        if (bytes && Files::ReplaceWhole(dest, *bytes)) {
            DeleteFile();
            return true;
        }
    }
    Log::Error("cannot move {} to {}: {}", _cachePath.string(), dest.string(), error.message());
    return false;
}

}  // namespace Quenvar::Music
