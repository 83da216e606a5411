#pragma once

#include <filesystem>

namespace Quenvar {

/// Keeps a second copy of the game off the same storage folder, where both would write the same saves.
/// Holds an exclusive lock on a file in that folder for as long as it lives; the system drops the lock when
/// the process ends, however it ends, so a crash never leaves the folder locked.
class InstanceLock {
public:
    enum class Status {
        /// This process holds the folder.
        Held,
        /// Another running copy holds it.
        Busy,
        /// The lock file could not be made or locked, so nobody can say who holds the folder.
        Unavailable,
    };

    /// Takes the lock on `folder`, making the folder when needed. Never waits.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    ~InstanceLock();

    Status GetStatus() const { return status; }
    bool IsHeld() const { return status == Status::Held; }

private:
    void Release();

    int fd = -1;
    Status status = Status::Unavailable;
};

}  // namespace Quenvar
