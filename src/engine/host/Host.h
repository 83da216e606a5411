#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quenvar {

class AudioDevice;
class Renderer;

/// What the host tells the engine between frames.
struct HostEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        /// The app went to the background or lost focus, and came back.
        Pause,
        Resume,
        /// The window changed size; read the new one from the host.
        Resize,
        Quit,
    };
    Kind kind;
    int finger = 0;
    float x = 0;
    float y = 0;
    /// Wheel notches, or the key (a `Key`) for key events.
    float amount = 0;
    int key = 0;
    std::string text;
};

/// The one place that knows the platform: the window, the clock, input, drawing, the sound device and
/// the device's services. `DesktopHost` is a Linux window; `HeadlessHost` runs on virtual time.
class Host {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    virtual ~Host() = default;

    /// The drawable area in pixels.
    virtual Size PixelSize() const = 0;
    /// The next pending event, if any; never waits.
    virtual std::optional<HostEvent> NextEvent() = 0;
    /// Sleeps until an event comes or `seconds` pass: how a paused game uses no CPU.
    virtual void WaitForEvent(double seconds) = 0;
    /// A monotonic clock in seconds.
    virtual double SystemSeconds() const = 0;
    /// The sound device; null when there is none, and the game then runs silent.
    virtual AudioDevice* Audio() = 0;
    virtual Renderer& Graphics() = 0;
    /// Shows what was drawn this frame, waiting for the display when it syncs.
    virtual void Present() = 0;
    virtual bool IsHeadless() const = 0;

    // The device's services.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetVsync(int count) = 0;
    virtual void KeepScreenOn(bool on) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Opens an address in the system's browser; false when it could not.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Free bytes in the storage folder.
    virtual std::uint64_t FreeStorageBytes() const = 0;
    /// The device's memory in megabytes (QUENVAR_MEMORY_MB overrides it).
    virtual int MemoryMegabytes() const = 0;
    /// Text on the system clipboard, for pasting.
    virtual std::string ClipboardText() = 0;
    /// Shows or hides the on-screen keyboard, for text fields.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace Quenvar
