/*
 * Runs a song listing from end to end: a headless engine, the plugin bridge and real files in a
 * temporary music folder. The fixture points the settings at its folders before it starts the
 * engine, and the tests then request a listing and step frames by hand while the bridge's messages
 * collect in a vector. One test follows a listing to its closing "null", and the other stops the
 * engine while a listing is under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/services/AsyncDispatcher.h"
#include "core/services/DeviceMusicSource.h"
#include "core/services/NativePluginMgr.h"
#include "data/records/LibrarySongData.h"
#include "data/records/RecordJson.h"
#include "engine/Background.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Settings.h"
#include "engine/host/music/SongFolder.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {
namespace {

using namespace std::chrono_literals;

class DeviceSongs : public testing::Test {
protected:
    TempDir storage, music;
    // Copied before the constructor body changes the shared settings, so that the destructor can
    // put them back for later tests.
    Settings saved = Settings::Current();
    HeadlessHost host;
    Ref<NativePluginMgr> bridge;
    std::vector<std::string> messages;
    bool offMainThread = false;

    DeviceSongs() {
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        Settings::Current().Set("MUSIC_DIR", music.Path().string());
        Engine::Start(host);
        auto core = SceneObject::Create("Core");
        AsyncDispatcher::CreateInstance(*core);
        bridge = core->Add<NativePluginMgr>();
        DeviceMusicSource::Connect();
    }
    // After a test that has stopped the engine itself, this is a second stop, so Engine::Stop must
    // bear being called twice.
    ~DeviceSongs() override {
        Engine::Stop();
        Settings::Current() = saved;
    }

    void Request() {
        bridge->NativeRequestMp3Playlist([this](const std::string& message) {
            // Or-ed in, so one call from the wrong thread is remembered even if later ones come
            // from the right one.
            offMainThread |= !AsyncDispatcher::InMainThread();
            messages.push_back(message);
        });
    }
};

TEST_F(DeviceSongs, TheBridgeHearsTheMusicFolderOnTheMainThread) {
    std::filesystem::copy_file(SongFolder::Get().Plain(), music / "tune.mp3");
    Request();
    auto deadline = std::chrono::steady_clock::now() + 20s;
    // "null" marks the end of the list, so one song gives two messages. The deadline turns a
    // listing that never ends into a failed assertion instead of a hang.
    while ((messages.empty() || messages.back() != "null") && std::chrono::steady_clock::now() < deadline) {
        host.Run(HeadlessHost::FrameSeconds);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "null");
    EXPECT_FALSE(offMainThread);

    // The upload list reads the message as a song record once "Title", "Artist" and "Duration" are renamed:
    // every other member must be one of the record's fields.
    nlohmann::json fields = Data::RecordJson::ToJson(Data::LibrarySongData{});
    nlohmann::json song = nlohmann::json::parse(messages[0]);
    EXPECT_EQ(song["Title"], "tune");
    for (const auto& [name, value] : song.items()) {
        bool renamed = name == "Title" || name == "Artist" || name == "Duration";
        EXPECT_TRUE(renamed || fields.contains(name)) << name;
    }
}

TEST_F(DeviceSongs, QuittingMidListingStopsTheWorker) {
    // Two hundred songs, 000.mp3 to 199.mp3, make it likely that the worker is still busy after
    // the single frame below.
    for (int i = 0; i < 200; ++i)
        std::filesystem::copy_file(SongFolder::Get().Plain(), music / fmt::format("{:03}.mp3", i));
    Request();
    host.Run(HeadlessHost::FrameSeconds);
    Engine::Stop();
    // Nothing is left running that could still post to a game that has ended.
    EXPECT_FALSE(BackgroundWork::Busy());
}

}  // namespace
}  // namespace Quenvar::Music
