#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/host/Host.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace Quenvar {

/// SDL's video for one host: the library started on a given video driver, one window, and its renderer.
class SdlWindow {
public:
    struct Options {
        /// SDL's video driver ("offscreen", "dummy"); empty for the system's own.
        std::string driver;
        std::string title;
        Host::Size size;
        /// Where its top left corner goes on the desktop; centred on the display when not given.
        std::optional<std::pair<int, int>> position;
        bool resizable = false;
        bool hidden = false;
        bool vsync = false;
    };

    /// Throws a clear error when there is no display or no way to draw.
    explicit SdlWindow(const Options& options);
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Window() const { return window; }
    SdlRenderer& Graphics() { return *renderer; }
    /// The drawable size in pixels, which is larger than the window's on a high-density display.
    Host::Size PixelSize() const;
    /// Window coordinates (as mouse events give them) to drawable pixels.
    float PixelsPerPoint() const;

private:
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace Quenvar
