#include "engine/io/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace Quenvar {
namespace {

constexpr const char* LockFileName = "instance.lock";

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path path = folder / LockFileName;
    // Close-on-exec, or a helper program started by the game would keep the folder locked after the game.
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot open {} ({})", path.string(), std::strerror(errno));
        return;
    }
    int locked;
    do locked = flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        status = errno == EWOULDBLOCK ? Status::Busy : Status::Unavailable;
        if (status == Status::Unavailable)
            Log::Error("cannot lock {} ({})", path.string(), std::strerror(errno));
        Release();
        return;
    }
    status = Status::Held;
    // The holder's process id, for whoever looks into the folder to see why the game will not start.
    std::string pid = std::to_string(getpid()) + "\n";
    // Only a note for people: the lock holds whether or not it is written.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = write(fd, pid.data(), pid.size());
    }
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), status(std::exchange(other.status, Status::Unavailable)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
        status = std::exchange(other.status, Status::Unavailable);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    Release();
}

void InstanceLock::Release() {
    // Closing the descriptor is what lets the lock go.
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace Quenvar
