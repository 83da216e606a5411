#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/WindowSize.h"

union SDL_Event;
struct _SDL_Haptic;

namespace Quenvar {

class SdlAudioDevice;
class SdlWindow;

/// The Linux desktop: a resizable portrait window (QUENVAR_WINDOW "WxH", else 9:16 fitted to the display),
/// the mouse as finger 0 and touches as fingers 1 and up, Escape as the back key, focus loss and minimising
/// as the app going to the background, and SIGTERM or SIGHUP as closing the window.
class DesktopHost : public Host {
public:
    /// Installs the settings from the environment and opens the window. Throws a clear error when there
    /// is no display.
    DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    ~DesktopHost() override;

    /// Tells the player, in a message box of the desktop, why the game cannot start; it returns once
    /// they have closed it. False when there is no desktop to show it on. Needs no window of the game's.
    static bool ShowError(const std::string& title, const std::string& text);

    Size PixelSize() const override;
    std::optional<HostEvent> NextEvent() override;
    void WaitForEvent(double seconds) override;
    double SystemSeconds() const override;
    AudioDevice* Audio() override;
    Renderer& Graphics() override;
    void Present() override;
    bool IsHeadless() const override { return false; }

    void SetTargetFrameRate(int framesPerSecond) override;
    void SetVsync(int count) override;
    void KeepScreenOn(bool on) override;
    void Vibrate(int milliseconds) override;
    bool OpenUrl(std::string_view url) override;
    std::uint64_t FreeStorageBytes() const override;
    int MemoryMegabytes() const override;
    std::string ClipboardText() override;
    void SetTextInput(bool on) override;

private:
    /// Most fingers a touch screen reports at once; more are ignored.
    static constexpr int MaxTouches = 10;

    void Translate(const SDL_Event& event);
    void Focus(bool inFront);
    int FingerFor(std::int64_t touchFinger, bool add);
    void OpenHaptics();
    /// Shrinks and moves the window so that it fits in `usable` with the desktop's borders round it.
    void FitFrameInside(const WindowSize::Placement& usable);

    std::unique_ptr<SdlWindow> window;
    /// The sound device plugs in here; until then the game runs silent.
    std::unique_ptr<SdlAudioDevice> audio;
    _SDL_Haptic* haptic = nullptr;
    std::deque<HostEvent> pending;
    /// Which touch-screen finger is which of ours (index + 1); 0 for a free slot.
    std::array<std::int64_t, MaxTouches> touches{};
    std::array<bool, MaxTouches> touching{};
    bool mouseDown = false;
    bool inBackground = false;
    /// The window manager may report the window hidden before it is first shown; that is no pause.
    bool shown = false;
    bool vsync = true;
    int targetFrameRate = 0;
    double lastPresent = 0;
};

}  // namespace Quenvar
