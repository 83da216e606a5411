#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/host/music/DeviceMusic.h"
#include "engine/host/music/DeviceMusicLister.h"
#include "engine/host/music/SongFolder.h"

namespace Quenvar {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Stands in for the main thread's queue: what the lister posts waits for the next `Frame`.
class FrameQueue {
public:
    DeviceMusicLister::Post Post() {
        return [this](std::function<void()> work) {
            std::lock_guard hold(lock);
            queued.push_back(std::move(work));
        };
    }

    /// Runs what was posted before this call, as one frame does.
    void Frame() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard hold(lock);
            batch.swap(queued);
        }
        for (auto& work : batch) work();
    }

    bool Empty() {
        std::lock_guard hold(lock);
        return queued.empty();
    }

private:
    std::mutex lock;
    std::vector<std::function<void()>> queued;
};

struct Listing {
    std::vector<std::string> messages;
    /// The songs by their path below the music folder.
    std::map<std::string, nlohmann::json> songs;
};

class DeviceMusicListing : public testing::Test {
protected:
    const SongFolder& folder = SongFolder::Get();
    FrameQueue frames;
    DeviceMusicLister lister{frames.Post()};

    /// Lists `root` and runs frames until its "null", reading each song message as JSON.
    Listing List(const fs::path& root) {
        Listing listing;
        lister.List(root, [&](std::string message) { listing.messages.push_back(std::move(message)); });
        RunUntilNull(listing.messages);
        for (const std::string& message : listing.messages) {
            if (message == "null") continue;
            // The default parser refuses text that is not UTF-8.
            nlohmann::json song = nlohmann::json::parse(message);
            std::string path = DeviceMusic::PathFromText(song["Path"].get<std::string>()).native();
            listing.songs[fs::path(path).lexically_relative(root).native()] = song;
        }
        return listing;
    }

    void RunUntilNull(const std::vector<std::string>& messages) {
        auto deadline = std::chrono::steady_clock::now() + 30s;
        while ((messages.empty() || messages.back() != "null") &&
               std::chrono::steady_clock::now() < deadline) {
            frames.Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(messages.empty());
        ASSERT_EQ(messages.back(), "null");
    }
};

TEST_F(DeviceMusicListing, SendsEverySongOnceThenNull) {
    Listing listing = List(folder.Root());
    std::set<std::string> expected, found;
    for (const auto& [path, seconds] : SongFolder::Songs()) expected.insert(path);
    for (const auto& [path, song] : listing.songs) found.insert(path);
    // Not listed: empty and non-audio files, other extensions, hidden files, a pipe, a dangling link, and
    // the songs seen again through the link loops.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(listing.messages.size(), expected.size() + 1);
    EXPECT_EQ(std::count(listing.messages.begin(), listing.messages.end(), "null"), 1);

    const nlohmann::json& tagged = listing.songs["Morning.mp3"];
    EXPECT_EQ(tagged["Title"], "Morning Song");
    EXPECT_EQ(tagged["Artist"], "Quen");
    EXPECT_EQ(tagged["AlbumName"], "Dawn");
    EXPECT_EQ(listing.songs["sub/plain tune.mp3"]["Title"], "plain tune");
    EXPECT_EQ(listing.songs["sub/plain tune.mp3"]["Artist"], "");
    EXPECT_EQ(listing.songs["broken-tags.mp3"]["Title"], "broken-tags");
    // The name shows with a stand-in for the stray byte; the path still opens the very file.
    EXPECT_EQ(listing.songs[SongFolder::Latin1Name]["Title"], "caf\uFFFD");
    fs::path latin1 =
        DeviceMusic::PathFromText(listing.songs[SongFolder::Latin1Name]["Path"].get<std::string>());
    EXPECT_EQ(latin1, folder.Root() / SongFolder::Latin1Name);
    EXPECT_EQ(*Files::Read(latin1), *Files::Read(folder.Plain()));
}

TEST_F(DeviceMusicListing, DurationsComeFromEveryFrame) {
    Listing listing = List(folder.Root());
    for (const auto& [path, seconds] : SongFolder::Songs()) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(listing.songs.count(path));
        int duration = listing.songs[path]["Duration"].get<int>();
        if (seconds == 0) {
            EXPECT_GT(duration, 0);
            EXPECT_LT(duration, 2000);
        } else {
            EXPECT_NEAR(duration, seconds * 1000, seconds * 10);
        }
    }
}

TEST_F(DeviceMusicListing, IdsAreTheSameEachRunAndNeverShared) {
    std::map<std::string, int> first, second;
    for (auto& [path, song] : List(folder.Root()).songs) first[path] = song["ID"].get<int>();
    for (auto& [path, song] : List(folder.Root()).songs) second[path] = song["ID"].get<int>();
    EXPECT_EQ(first, second);
    std::set<int> distinct;
    for (auto& [path, id] : first) distinct.insert(id);
    EXPECT_EQ(distinct.size(), first.size());

    // These two names hash alike: the first in byte order keeps the hash, the other takes the next number.
    // Fixed values, since a saved library must find its songs by the same ids in every later version.
    EXPECT_EQ(DeviceMusic::AssignIds({"35714.mp3", "3989.mp3"}),
              (std::vector<std::int32_t>{88375996, 88375997}));
    EXPECT_EQ(DeviceMusic::AssignIds({"3989.mp3"}), std::vector<std::int32_t>{88375996});
}

TEST_F(DeviceMusicListing, AFolderThatCannotBeListedGivesOnlyNull) {
    for (const fs::path& root : {folder.Root() / "missing", folder.Root() / "readme.txt"}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(List(root).messages, std::vector<std::string>{"null"});
    }
}

TEST_F(DeviceMusicListing, ANewListingLeavesNothingOfTheOldOne) {
    TempDir other;
    fs::copy_file(folder.Plain(), other / "only.mp3");
    std::vector<std::string> old, messages;
    lister.List(folder.Root(), [&](std::string message) { old.push_back(std::move(message)); });
    // Let the first listing post a delivery that has not run yet.
    while (frames.Empty()) std::this_thread::sleep_for(1ms);
    lister.List(other.Path(), [&](std::string message) { messages.push_back(std::move(message)); });
    RunUntilNull(messages);
    EXPECT_TRUE(old.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("only.mp3"), std::string::npos);
}

TEST_F(DeviceMusicListing, AHugeFileHoldsUpNeitherTheListingNorQuitting) {
    // A gigabyte without one frame is given up on soon, not searched to its end.
    TempDir junk;
    fs::resize_file((std::ofstream(junk / "zeros.mp3"), junk / "zeros.mp3"), 1ull << 30);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(List(junk.Path()).messages, std::vector<std::string>{"null"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    // A song followed by a gigabyte of nothing is scanned to its end, unless the game quits meanwhile.
    TempDir padded;
    fs::copy_file(folder.Plain(), padded / "padded.mp3");
    fs::resize_file(padded / "padded.mp3", 1ull << 30);
    lister.List(padded.Path(), [](std::string) {});
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(lister.Busy());
    start = std::chrono::steady_clock::now();
    lister.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(lister.Busy());
}

TEST_F(DeviceMusicListing, ALongListIsSpreadOverFrames) {
    TempDir many;
    for (int i = 0; i < 30; ++i) fs::copy_file(folder.Plain(), many / fmt::format("{:02}.mp3", i));
    std::vector<std::string> messages;
    // A receiver that takes a millisecond a message: the frame's budget lets only a couple through.
    lister.List(many.Path(), [&](std::string message) {
        messages.push_back(std::move(message));
        std::this_thread::sleep_for(1ms);
    });
    std::size_t mostInOneFrame = 0;
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((messages.empty() || messages.back() != "null") && std::chrono::steady_clock::now() < deadline) {
        std::size_t before = messages.size();
        frames.Frame();
        mostInOneFrame = std::max(mostInOneFrame, messages.size() - before);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(messages.size(), 31u);
    EXPECT_LE(mostInOneFrame, 3u);
}

}  // namespace
}  // namespace Quenvar
