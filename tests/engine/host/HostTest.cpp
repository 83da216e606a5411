/*
 * Checks the window size arithmetic, the device queries and the headless host, none of which needs
 * a window on screen. The first two groups call static functions and compare their results with
 * fixed values. The last drives a whole engine: events pushed into the host wait until a step,
 * after which they show in the static `Input` and `Engine` state. That state and the current
 * `Settings` outlive a test, so the engine is stopped and the settings are put back at the end.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/DeviceServices.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Settings.h"
#include "engine/host/WindowSize.h"
#include "engine/input/Input.h"

namespace Quenvar {
namespace {

TEST(WindowSizeTest, ParsesSizesAndFitsPortraitToTheDisplay) {
    EXPECT_EQ(WindowSize::Parse("540x960"), (Host::Size{540, 960}));
    EXPECT_EQ(WindowSize::Parse("100X200"), (Host::Size{100, 200}));
    // Both sides must be plain positive numbers with nothing after them, and a side has an upper
    // limit too.
    for (const char* bad : {"", "540", "x960", "540x", "0x10", "-5x10", "12x34x5", "1e3x5", "99999x10"})
        EXPECT_FALSE(WindowSize::Parse(bad)) << bad;
    // The height is nine tenths of the display's, 972 of 1080, and the width 9/16 of that, 546.75,
    // cut to 546.
    EXPECT_EQ(WindowSize::PortraitFitting({1920, 1080}), (Host::Size{546, 972}));
    // A narrow display limits the width instead.
    EXPECT_EQ(WindowSize::PortraitFitting({400, 1080}), (Host::Size{360, 640}));
}

TEST(WindowSizeTest, AWindowLargerThanTheDisplayIsFittedToItsUsableAreaInItsShapeAndCentred) {
    using WindowSize::Placement;
    // A 1600x1000 display whose desktop keeps a 40-unit bar at its top.
    const Placement usable{0, 40, {1600, 960}};
    struct Case {
        Host::Size wanted;
        WindowSize::Borders borders;
        Placement placed;
    };
    // With the 30-unit title bar 930 of the 960 units are left, so the width is 930 * 1080 / 1920
    // = 523, x is (1600 - 523) / 2 = 538, and y is 40 + 30 = 70.
    const Case cases[] = {
        {{1080, 1920}, {}, {530, 40, {540, 960}}},
        {{720, 1280}, {}, {530, 40, {540, 960}}},
        // One that fits is only centred.
        {{540, 960}, {}, {530, 40, {540, 960}}},
        {{400, 300}, {}, {600, 370, {400, 300}}},
        // A title bar above it must fit too.
        {{1080, 1920}, {30, 0, 0, 0}, {538, 70, {523, 930}}},
        // Too wide rather than too tall.
        {{3200, 500}, {}, {0, 395, {1600, 250}}},
    };
    for (const Case& test : cases) {
        Placement placed = WindowSize::Centred(test.wanted, usable, test.borders);
        EXPECT_EQ(placed, test.placed)
            << test.wanted.width << "x" << test.wanted.height << " at " << placed.x << "," << placed.y << " "
            << placed.size.width << "x" << placed.size.height;
    }
}

TEST(DeviceServicesTest, OnlyPlainWebAddressesGoToTheBrowser) {
    for (const char* good : {"https://example.com", "http://example.com/a?b=c#d", "HTTPS://Example.com/x"})
        EXPECT_TRUE(DeviceServices::IsWebAddress(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///x",
                            "ftp://host", "https://a b", "https://a\nb", "--help", "https://a\x7f"})
        EXPECT_FALSE(DeviceServices::IsWebAddress(bad)) << bad;
    EXPECT_FALSE(DeviceServices::OpenInBrowser("file:///etc/passwd"));
}

TEST(DeviceServicesTest, MemoryCanBeOverriddenAndFreeSpaceIsFoundAboveMissingFolders) {
    // A copy, since the settings are shared by the whole process.
    Settings saved = Settings::Current();
    Settings::Current().Set("MEMORY_MB", "1536");
    EXPECT_EQ(DeviceServices::MemoryMegabytes(), 1536);
    // Text that is not a number is passed over, and the machine's own figure is returned.
    Settings::Current().Set("MEMORY_MB", "lots");
    EXPECT_GT(DeviceServices::MemoryMegabytes(), 100);
    Settings::Current() = saved;
    EXPECT_GT(DeviceServices::FreeBytes(std::filesystem::temp_directory_path() / "no" / "such" / "folder"),
              0u);
}

TEST(HeadlessHostTest, PushedEventsBecomeInputOnVirtualTime) {
    HeadlessHost host{Host::Size{360, 640}};
    Engine::Start(host);
    EXPECT_EQ(host.PixelSize(), (Host::Size{360, 640}));
    host.Down(0, 10, 20);
    host.Down(1, 100, 200);
    host.Step();
    EXPECT_TRUE(Input::IsDown(0));
    EXPECT_TRUE(Input::IsDown(1));
    EXPECT_EQ(Input::FingerPixel(1), (Vec2{100, 200}));
    // `Up` takes no position: the finger lifts where this move left it, in the same step.
    host.Move(0, 30, 40);
    host.Up(0);
    host.Type("Việt");
    host.SetClipboard("pasted");
    host.Press(Key::Paste);
    host.Step();
    // Only this step's move and lift are listed, not the earlier presses.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[1].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(Input::Pointers()[1].pixel, (Vec2{30, 40}));
    EXPECT_EQ(Input::TypedText(), "Việt");
    EXPECT_EQ(Input::PastedText(), "pasted");
    EXPECT_TRUE(Input::Pressed(Key::Paste));

    double before = host.SystemSeconds();
    host.Run(0.5);
    EXPECT_NEAR(host.SystemSeconds() - before, 0.5, 1e-9);
    host.SendPause();
    host.Step();
    EXPECT_TRUE(Engine::Paused());
    // Finger 1 was never lifted; the pause lets go of it.
    EXPECT_FALSE(Input::IsDown(1));
    host.SendResume();
    host.Step();
    EXPECT_FALSE(Engine::Paused());

    EXPECT_TRUE(host.OpenUrl("https://example.com"));
    EXPECT_FALSE(host.OpenUrl("file:///etc/passwd"));
    // The refused address leaves no record.
    EXPECT_EQ(host.OpenedUrls(), (std::vector<std::string>{"https://example.com"}));
    Engine::Stop();
}

}  // namespace
}  // namespace Quenvar
