/*
 * Starts SDL's video, opens one window and gives it to an SdlRenderer. The constructor takes these
 * in that order and, on failure, releases what it already holds before throwing, so a finished
 * object has all three. The size queries rely on this and use the renderer unchecked.
 */
#include "engine/host/SdlWindow.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace Quenvar {

SdlWindow::SdlWindow(const Options& options) {
    // Set before the video starts, since SDL picks its driver then.
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string reason = SDL_GetError();
        if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        throw std::runtime_error(
            fmt::format("no display to open a window on ({}); start the game from a desktop "
                        "session, or set DISPLAY or WAYLAND_DISPLAY",
                        reason));
    }
    // The software fallback of the "dummy" driver cannot take an OpenGL window.
    bool opengl = options.driver != "dummy";
    Uint32 flags = (opengl ? SDL_WINDOW_OPENGL : 0) | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (options.hidden ? SDL_WINDOW_HIDDEN : 0) | SDL_WINDOW_ALLOW_HIGHDPI;
    auto [x, y] =
        options.position.value_or(std::pair{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED)});
    window = SDL_CreateWindow(options.title.c_str(), x, y, options.size.width, options.size.height, flags);
    // Without usable OpenGL a plain window is tried; if that fails too, its error is the one
    // reported.
    if (!window && opengl) {
        window = SDL_CreateWindow(options.title.c_str(), x, y, options.size.width, options.size.height,
                                  flags & ~Uint32(SDL_WINDOW_OPENGL));
    }
    if (!window) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
    }
    try {
        renderer = std::make_unique<SdlRenderer>(window, options.vsync);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the window and video are released
        // here.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    // Left to member destruction, the renderer would outlive the window it draws to.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Host::Size SdlWindow::PixelSize() const {
    return {renderer->Width(), renderer->Height()};
}

float SdlWindow::PixelsPerPoint() const {
    int points = 0, height = 0;
    SDL_GetWindowSize(window, &points, &height);
    // 800 points showing 1600 pixels give 2.0; a width of 0 gives 1.0 instead of dividing by zero.
    return points > 0 ? float(renderer->Width()) / float(points) : 1.0f;
}

}  // namespace Quenvar
