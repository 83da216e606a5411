#include "engine/host/music/DeviceMusicLister.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>

#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/host/music/Mp3FileReader.h"
#include "engine/host/music/SongMemory.h"

namespace Quenvar {

/// What the worker hands to the main thread. Each listing has a generation of its own; a message or a
/// delivery of an older one finds the generation moved on and goes nowhere, so two listings never mix.
struct DeviceMusicLister::Channel : std::enable_shared_from_this<Channel> {
    Post post;
    std::mutex lock;
    std::deque<std::string> pending;
    std::uint64_t generation = 0;
    bool deliveryPosted = false;
    /// From the start of a listing until its "null" is delivered.
    bool listing = false;
    /// Touched on the main thread only.
    Send send;

    /// Any thread.
    void Push(std::uint64_t from, std::string message) {
        {
            std::lock_guard hold(lock);
            if (from != generation) return;
            pending.push_back(std::move(message));
            if (deliveryPosted) return;
            deliveryPosted = true;
        }
        PostDelivery(from);
    }

    void PostDelivery(std::uint64_t from) {
        post([weak = weak_from_this(), from] {
            if (auto channel = weak.lock()) channel->Deliver(from);
        });
    }

    /// Main thread: sends what is waiting, until the frame's share of time is spent.
    void Deliver(std::uint64_t from) {
        auto start = std::chrono::steady_clock::now();
        auto budget = std::chrono::duration<double>(FrameBudgetSeconds);
        // A copy, since a receiver may start a new listing, which replaces `send` while it runs.
        Send receiver = send;
        for (bool first = true;; first = false) {
            std::string message;
            {
                std::lock_guard hold(lock);
                if (from != generation) return;
                if (pending.empty()) {
                    deliveryPosted = false;
                    return;
                }
                if (!first && std::chrono::steady_clock::now() - start > budget) break;
                message = std::move(pending.front());
                pending.pop_front();
                if (message == DeviceMusic::EndOfList) listing = false;
            }
            // One receiver's fault spoils that message only; the list still ends.
            if (receiver) Contain("device song list", [&] { receiver(std::move(message)); });
        }
        PostDelivery(from);
    }

    /// Main thread: drops whatever the listing that runs has not delivered; returns the next generation.
    std::uint64_t Reset(bool starting) {
        std::lock_guard hold(lock);
        pending.clear();
        deliveryPosted = false;
        listing = starting;
        return ++generation;
    }
};

DeviceMusicLister::DeviceMusicLister(Post post)
    : channel(std::make_shared<Channel>()), memory(std::make_shared<SongMemory>()) {
    channel->post = std::move(post);
}

DeviceMusicLister::~DeviceMusicLister() {
    Stop();
}

void DeviceMusicLister::List(std::filesystem::path folder, Send send, std::filesystem::path memoryFile) {
    Stop();
    if (memoryFile != memory->File()) memory = std::make_shared<SongMemory>(std::move(memoryFile));
    std::uint64_t generation = channel->Reset(true);
    channel->send = std::move(send);
    cancelled = std::make_shared<std::atomic<bool>>(false);
    // Absolute, so that the paths sent open from anywhere; but no folder named is no folder, not this one.
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) folder = std::move(absolute);
    }
    try {
        worker = std::thread(Walk, channel, generation, std::move(folder), cancelled, memory);
    } catch (const std::system_error& failure) {
        // No thread, no songs; but the list that waits must still hear its end.
        Log::Error("Cannot start listing the music folder: {}", failure.what());
        channel->Push(generation, std::string(DeviceMusic::EndOfList));
    }
}

void DeviceMusicLister::Stop() {
    if (cancelled) *cancelled = true;
    if (worker.joinable()) worker.join();
    channel->Reset(false);
    channel->send = nullptr;
}

bool DeviceMusicLister::Busy() const {
    std::lock_guard hold(channel->lock);
    return channel->listing;
}

/// Every song is found before the first is read, since the ids depend on the whole set; then they are read
/// and sent in path order.
void DeviceMusicLister::Walk(std::shared_ptr<Channel> channel, std::uint64_t generation,
                             std::filesystem::path folder, std::shared_ptr<std::atomic<bool>> cancelled,
                             std::shared_ptr<SongMemory> memory) {
    BackgroundWork::Scope busy;
    const std::atomic<bool>& stop = *cancelled;
    std::vector<std::filesystem::path> files;
    Contain("finding device songs", [&] { files = DeviceMusic::FindSongFiles(folder, stop); });
    std::vector<std::int32_t> ids = DeviceMusic::AssignIds(files);
    Mp3FileReader reader;
    for (std::size_t i = 0; i < files.size() && !stop; ++i) {
        Contain("reading a device song", [&] {
            std::filesystem::path path = folder / files[i];
            std::string text = DeviceMusic::PathText(path);
            // Stamped before reading, so that a file changed while it is read is read again next time.
            std::optional<SongMemory::Stamp> stamp = SongMemory::StampOf(path);
            std::optional<Mp3FileReader::Info> info;
            if (stamp) info = memory->Find(text, *stamp);
            if (!info) {
                info = reader.Read(path, stop);
                if (!info) return;
                if (stamp) memory->Remember(text, *stamp, *info);
            }
            DeviceMusic::Song song;
            song.id = ids[i];
            // A song without a title is known by its file's name.
            song.title = info->title.empty() ? files[i].stem().native() : std::move(info->title);
            song.artist = std::move(info->artist);
            song.album = std::move(info->album);
            song.path = std::move(text);
            song.durationMilliseconds = info->durationMilliseconds;
            channel->Push(generation, DeviceMusic::Message(song));
        });
    }
    // What was learnt is kept even when the listing was stopped; but only a whole listing knows which songs
    // have left the folder.
    Contain("keeping the device songs", [&] {
        if (!stop) memory->ForgetUnseen();
        memory->Save();
    });
    // A listing that failed half-way ends all the same, so that the list waiting for it is not left hanging.
    if (!stop) channel->Push(generation, std::string(DeviceMusic::EndOfList));
}

}  // namespace Quenvar
