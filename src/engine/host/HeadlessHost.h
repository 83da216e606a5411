#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace Quenvar {

class SdlWindow;
class VirtualAudioDevice;

/// The host for tests, benchmarks and screenshots: the same drawing as the desktop on SDL's offscreen
/// driver (no display needed), a window of fixed size, and virtual time. The driver pushes events and
/// steps frames of 1/60 s; nothing waits on a real clock.
class HeadlessHost : public Host {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// QUENVAR_WINDOW ("WxH") when set, else 720x1280.
    HeadlessHost();
    explicit HeadlessHost(Size size);
    ~HeadlessHost() override;

    // Driving it.
    void Push(HostEvent event);
    void Down(int finger, float x, float y);
    void Move(int finger, float x, float y);
    void Up(int finger);
    void Press(Key key);
    void Type(std::string_view text);
    void SendPause();
    /// The window takes a new size, as a player dragging its corner or turning the device does. Layout and
    /// hit testing follow at once; the offscreen drawing surface keeps the size it was made with, so
    /// pictures are for a window that starts at the size wanted.
    void Resize(Size size);
    void SendResume();
    /// Runs `frames` frames of 1/60 s, moving virtual time on; false once the game asked to end.
    bool Step(int frames = 1);
    /// Frames for `seconds` of virtual time.
    bool Run(double seconds);
    /// One frame that lasts `seconds`, as a stall does.
    bool Stall(double seconds);

    /// What the screen shows now.
    Image Pixels();
    /// Writes the screen as a PNG; false when it could not.
    bool Shot(const std::filesystem::path& file);

    /// Whether pixels come out as on the desktop: false on the software fallback of sanitizer builds,
    /// which blends straight alpha and samples small pictures differently.
    bool ExactPixels() const;

    void SetClipboard(std::string text) { clipboard = std::move(text); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    int Vibrations() const { return vibrations; }

    // Host.
    Size PixelSize() const override;
    std::optional<HostEvent> NextEvent() override;
    void WaitForEvent(double seconds) override;
    double SystemSeconds() const override { return seconds; }
    AudioDevice* Audio() override;
    Renderer& Graphics() override;
    void Present() override;
    bool IsHeadless() const override { return true; }
    void SetTargetFrameRate(int) override {}
    void SetVsync(int) override {}
    void KeepScreenOn(bool) override {}
    void Vibrate(int milliseconds) override;
    bool OpenUrl(std::string_view url) override;
    std::uint64_t FreeStorageBytes() const override;
    int MemoryMegabytes() const override;
    std::string ClipboardText() override { return clipboard; }
    void SetTextInput(bool on) override { textInput = on; }

    /// The video driver used: "offscreen", or "dummy" in builds with the address sanitizer, whose leak
    /// checks the OpenGL libraries upset.
    static const char* VideoDriver();

private:
    std::unique_ptr<SdlWindow> window;
    /// The virtual sound device plugs in here; until then the game runs silent.
    /// Plays the mix by virtual time, a frame at a time, so every run sounds the same.
    std::unique_ptr<VirtualAudioDevice> audio;
    std::deque<HostEvent> events;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    double seconds = 0;
    int vibrations = 0;
    bool textInput = false;
};

}  // namespace Quenvar
