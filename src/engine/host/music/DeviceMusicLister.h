#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Quenvar {

class SongMemory;

/// Lists the player's own MP3 files: a worker walks the music folder, reads each song's tags and length (or
/// finds them in its memory of the songs it read before), and the messages (one a song, as soon as it is
/// read, then "null") reach the receiver on the main thread, a few at a time so that a long list costs no
/// frame more than a small slice of it.
///
/// A song's "Path" is its file's path as text; a path that is not UTF-8 travels escaped (see
/// `DeviceMusic::PathText`), and `DeviceMusic::PathFromText` gives back the file to open.
class DeviceMusicLister {
public:
    /// Runs work on the main thread at a later frame, never at once: the lister posts its deliveries
    /// through it from any thread, its own main-thread ones included.
    using Post = std::function<void(std::function<void()> work)>;
    using Send = std::function<void(std::string message)>;

    /// How much of one frame the deliveries may take, in seconds; at least one message goes each frame.
    static constexpr double FrameBudgetSeconds = 0.002;

    explicit DeviceMusicLister(Post post);
    DeviceMusicLister(const DeviceMusicLister&) = delete;
    DeviceMusicLister& operator=(const DeviceMusicLister&) = delete;
    /// Stops a listing that runs.
    ~DeviceMusicLister();

    /// Starts listing `folder` to `send`. A listing still running is stopped first, and none of its
    /// messages arrive after this call. What was read of each song is kept in `memoryFile`, so that a song
    /// that has not changed is not read again, in this run or a later one (see `SongMemory`); with no file,
    /// it is kept by this lister only. Main thread.
    void List(std::filesystem::path folder, Send send, std::filesystem::path memoryFile = {});
    /// Stops the worker and waits for it; messages not yet delivered are dropped. Main thread; for quitting.
    void Stop();
    /// Whether a listing has messages still to come.
    bool Busy() const;

private:
    struct Channel;

    /// The worker's whole run: find every song, then read and send them one by one.
    static void Walk(std::shared_ptr<Channel> channel, std::uint64_t generation, std::filesystem::path folder,
                     std::shared_ptr<std::atomic<bool>> cancelled, std::shared_ptr<SongMemory> memory);

    std::shared_ptr<Channel> channel;
    /// Used by one worker at a time: each listing's worker is joined before the next starts.
    std::shared_ptr<SongMemory> memory;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::thread worker;
};

}  // namespace Quenvar
