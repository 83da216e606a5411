/*
 * Drives NativePluginMgr against a headless host that records opened addresses and vibrations
 * instead of performing them. The fixture points DATA_DIR at a temporary folder before it starts
 * the engine, then adds the bridge to a scene object. Tests call the bridge, let the host run
 * where a delay is involved, and read back what the host recorded or how often a callback ran.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/NativePluginMgr.h"
#include "core/services/PreserveSetting.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Settings.h"
#include "engine/scene/SceneObject.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

class DeviceBridge : public testing::Test {
protected:
    TempDir storage;
    // Copied before the constructor body changes DATA_DIR, because member initializers run first;
    // the destructor puts this copy back.
    Settings saved = Settings::Current();
    HeadlessHost host;
    Ref<NativePluginMgr> bridge;

    DeviceBridge() {
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        Engine::Start(host);
        bridge = SceneObject::Create("Core")->Add<NativePluginMgr>();
    }
    ~DeviceBridge() override {
        // The engine stops while the host and the storage folder still exist, as members are
        // destroyed only after this body.
        Engine::Stop();
        Settings::Current() = saved;
    }
};

TEST_F(DeviceBridge, LinksOpenTheirPageAMomentLaterAndShippedPagesStandInForUnsetOnes) {
    bridge->OpenExternal(SettingTabUIEvent::Privacy);
    bridge->OpenExternal(SettingTabUIEvent::MoreGame);
    host.Run(0.2);
    // Nothing is open after 0.2 s and one page is after 0.3 s. The MoreGame request adds no
    // address of its own to the list.
    EXPECT_TRUE(host.OpenedUrls().empty());
    host.Run(0.1);
    ASSERT_EQ(host.OpenedUrls().size(), 1u);
    EXPECT_TRUE(host.OpenedUrls()[0].ends_with("/Resources/Pages/privacy.html")) << host.OpenedUrls()[0];

    Settings::Current().Set("TERMS_URL", "https://terms.example/");
    // The address is looked up at the time of the call, so a value set after the engine started
    // still counts.
    EXPECT_EQ(NativePluginMgr::AddressOf(SettingTabUIEvent::TermOfService), "https://terms.example/");
}

TEST_F(DeviceBridge, VibratesOnlyWhenThePlayerWantsIt) {
    // The vibration switch is stored per player, so an id is set before the switch is used.
    PreserveSetting::GetInstance().SetUserID("player");
    PreserveSetting::GetInstance().SetVibrateIsOn(false);
    bridge->MakeVibrate(100);
    EXPECT_EQ(host.Vibrations(), 0);
    PreserveSetting::GetInstance().SetVibrateIsOn(true);
    bridge->MakeVibrate(100);
    EXPECT_EQ(host.Vibrations(), 1);
}

TEST_F(DeviceBridge, OnlyAPlainTrueGrantsReading) {
    int granted = 0;
    bridge->NativeCheckReadPermission([&] { ++granted; });
    EXPECT_EQ(granted, 1);
    // The check above has already granted once on this host. Neither answer here may grant again,
    // so the match is case-sensitive.
    bridge->NativeGrantReadPermission("TRUE");
    bridge->NativeGrantReadPermission("false");
    EXPECT_EQ(granted, 1);
}

TEST_F(DeviceBridge, TheConverterRunsTheCommandsArgumentsAndThenCallsBackWhateverCameOfIt) {
    std::filesystem::path out = storage.Path() / "two words.wav";
    int called = 0;
    // The input is generated silence, so no source file is needed. No frame runs before the count
    // is checked: the callback has to come before the call returns.
    bridge->FFmpegExcute(fmt::format("-y -f lavfi -i anullsrc=r=8000 -t 0.1 \"{}\"", out.string()),
                         [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(out)) << "a quoted argument keeps its blank";

    // The input does not exist, yet the count still goes from 1 to 2. The callback carries no
    // result, so a caller has to look for the output file itself.
    bridge->FFmpegExcute("-i \"" + (storage.Path() / "missing.mp3").string() + "\" never.mp3",
                         [&] { ++called; });
    EXPECT_EQ(called, 2);
}

}  // namespace
}  // namespace Quenvar::Music
