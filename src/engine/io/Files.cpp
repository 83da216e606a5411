#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace Quenvar::Files {
namespace {

namespace fs = std::filesystem;

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat info;
    if (fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
    // Read into one block of the size the file gives, rather than one grown by copying: songs run to tens
    // of megabytes. A file that is still growing is read on to its end.
    std::string bytes(std::size_t(std::max<off_t>(info.st_size, 0)) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t read = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        got += std::size_t(read);
    }
    bytes.resize(got);
    return bytes;
}

bool ReplaceWhole(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::create_directories(folder, error);
    fs::path aside = path;
    aside += ".new";

    auto fail = [&](const char* step) {
        Log::Error("cannot write {} ({}: {})", path.string(), step, std::strerror(errno));
        unlink(aside.c_str());
        return false;
    };
    {
        Descriptor file{open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (file.fd < 0) return fail("open");
        if (!WriteAll(file.fd, bytes)) return fail("write");
        if (fsync(file.fd) != 0) return fail("sync");
    }
    if (rename(aside.c_str(), path.c_str()) != 0) return fail("rename");
    // The rename itself is only durable once the folder is synced.
    Descriptor directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0) fsync(directory.fd);
    return true;
}

bool IsRegularFileInside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) return false;
    fs::path real = fs::canonical(path, error);
    if (error) return false;
    fs::path root = fs::canonical(folder, error);
    if (error) return false;
    auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end() && realAt != real.end();
}

}  // namespace Quenvar::Files
