/*
 * Runs the game in a desktop window through SDL: it opens the window, audio and rumble, turns
 * SDL's events into the engine's own, and paces the frames. `NextEvent` drains `pending`, and only
 * when that is empty polls SDL through `Translate`, which may queue an event or none. `Focus`,
 * `FingerFor` and `mouseDown` keep the state that makes pauses, touches and drags come out paired
 * and in order. Settings are loaded first in the constructor, since the window's size depends on
 * them.
 */
#include "engine/host/DesktopHost.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/host/DeviceServices.h"
#include "engine/host/SdlAudioDevice.h"
#include "engine/host/SdlWindow.h"
#include "engine/host/Settings.h"
#include "engine/host/WindowSize.h"
#include "engine/input/Input.h"

namespace Quenvar {
namespace {

// A share of the motor's full strength, which SDL takes from 0 to 1.
constexpr float VibrationStrength = 0.75f;

/// Set by a hang-up (the terminal that started the game closing): read as a quit by the next frame, so the
/// game saves and leaves as it does for SIGTERM, which SDL turns into a quit itself.
volatile std::sig_atomic_t hungUp = 0;

// Only sets a flag, because queueing an event allocates and a signal handler may not do that.
// `NextEvent` does the rest.
void OnHangUp(int) {
    hungUp = 1;
}
constexpr Host::Size FallbackDisplay{1080, 1920};

std::string NoDisplay(std::string_view reason) {
    return fmt::format(
        "there is no display to open a window on ({}); start the game from a desktop session, or "
        "set DISPLAY or WAYLAND_DISPLAY",
        reason);
}

/// The display's area that the desktop's own bars leave, if it can tell.
std::optional<WindowSize::Placement> UsableArea() {
    SDL_Rect usable;
    // SDL can fail here or report an empty area. Without a value the constructor leaves the
    // window's position to `SdlWindow`'s default and skips the fitting.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return WindowSize::Placement{usable.x, usable.y, {usable.w, usable.h}};
}

/// The size asked for in the settings, else a portrait that fits the display.
Host::Size ChosenSize(const std::optional<WindowSize::Placement>& usable) {
    std::string chosen = Settings::Current().Get("WINDOW");
    if (!chosen.empty()) {
        // A value that does not parse is logged and then treated as if none were set, so a typing
        // mistake does not keep the game from starting.
        if (auto size = WindowSize::Parse(chosen)) return *size;
        Log::Warning("QUENVAR_WINDOW should be WIDTHxHEIGHT, not {}", chosen);
    }
    return WindowSize::PortraitFitting(usable ? usable->size : FallbackDisplay);
}

// Maps the keys used for editing and going back, and gives nothing for the rest. Typed letters are
// not lost by that: they arrive apart, as `SDL_TEXTINPUT`.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PASTE: return Key::Paste;
        // Ctrl+V and Shift+Insert both paste; a plain V or Insert is no key event here.
        case SDLK_v: return control ? std::optional(Key::Paste) : std::nullopt;
        case SDLK_INSERT: return (key.keysym.mod & KMOD_SHIFT) ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopHost::DesktopHost() {
    // Must come before `ChosenSize`, which reads the window setting from here.
    Settings::Current() = Settings::FromEnvironment();
    // A click that brings the window to the front is also a tap, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as touches only, not also as a pretend mouse, and the mouse is never a pretend touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A full-screen window stays up when another window takes the focus, as on a second display.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    // Without a handler a hang-up would end the process at once, before the game could save.
    sigaction(SIGHUP, &hangUp, nullptr);

    // The display's size is known only once video is up, so the window is sized after that.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NoDisplay(SDL_GetError()));
    // With no display SDL settles for drawing offscreen, which would run the game in an invisible window.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An invisible driver is accepted only when the environment names that very one, as for a run
    // without a desktop. Chosen by SDL itself, it counts as having no display.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // The destructor does not run when a constructor throws, so video has to be given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay("no desktop session was found"));
    }
    SdlWindow::Options options;
    options.title = "Quenvar Music";
    std::optional<WindowSize::Placement> usable = UsableArea();
    options.size = ChosenSize(usable);
    // A size larger than the display is fitted to it, so that the top bar and the tabs stay in reach.
    if (usable) {
        WindowSize::Placement placed = WindowSize::Centred(options.size, *usable);
        options.size = placed.size;
        options.position = std::pair{placed.x, placed.y};
    }
    options.resizable = true;
    options.vsync = true;
    window = std::make_unique<SdlWindow>(options);
    if (usable) FitFrameInside(*usable);
    // SDL counts the inits of a subsystem; this gives back the one taken above to read the
    // display's size.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL may begin with text input on. Off until `SetTextInput` asks for it, so that stray typing
    // makes no `Text` events.
    SDL_StopTextInput();
    OpenHaptics();
    audio = std::make_unique<SdlAudioDevice>();
    lastPresent = SystemSeconds();
}

void DesktopHost::FitFrameInside(const WindowSize::Placement& usable) {
    // The desktop's decorations are known only once the window is up; they must fit on the display too.
    WindowSize::Borders borders;
    // Not every desktop can tell its borders; the window then stays as it was first placed.
    if (SDL_GetWindowBordersSize(window->Window(), &borders.top, &borders.left, &borders.bottom,
                                 &borders.right) != 0)
        return;
    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    SDL_GetWindowPosition(window->Window(), &x, &y);
    WindowSize::Placement placed = WindowSize::Centred({width, height}, usable, borders);
    // Size and position are set only where they differ, so a window that already fits is left
    // alone.
    if (placed.size != Host::Size{width, height})
        SDL_SetWindowSize(window->Window(), placed.size.width, placed.size.height);
    if (placed.x != x || placed.y != y) SDL_SetWindowPosition(window->Window(), placed.x, placed.y);
}

AudioDevice* DesktopHost::Audio() {
    return audio.get();
}

DesktopHost::~DesktopHost() {
    // Explicit resets fix the order: audio first, then the rumble device before its subsystem, and
    // the window last.
    audio.reset();
    if (haptic) SDL_HapticClose(haptic);
    if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    window.reset();
}

void DesktopHost::OpenHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // The first device that both opens and can rumble is kept, and finding it ends the loop. One
    // that opens but cannot rumble is closed again. With none, `haptic` stays null and `Vibrate`
    // does nothing.
    for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
        haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }
}

Host::Size DesktopHost::PixelSize() const {
    return window->PixelSize();
}

bool DesktopHost::ShowError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

std::optional<HostEvent> DesktopHost::NextEvent() {
    if (hungUp) {
        // Cleared as it is read, so one hang-up gives one `Quit`, queued behind events already
        // waiting.
        hungUp = 0;
        pending.push_back({HostEvent::Kind::Quit});
    }
    // Many SDL events translate to nothing, so polling goes on until one yields something or SDL
    // has no more. The rest stay in SDL's queue, which keeps their order.
    SDL_Event event;
    while (pending.empty() && SDL_PollEvent(&event)) Translate(event);
    if (pending.empty()) return std::nullopt;
    HostEvent next = std::move(pending.front());
    pending.pop_front();
    return next;
}

void DesktopHost::WaitForEvent(double seconds) {
    // An event already translated is no longer in SDL's queue, so waiting there would delay it.
    if (!pending.empty()) return;
    // The null leaves the event in SDL's queue for `NextEvent` to take. Whole milliseconds only:
    // 0.25 s waits up to 250 ms, and under 1 ms returns at once.
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

double DesktopHost::SystemSeconds() const {
    // A steady clock, so that a change of the system's time cannot disturb the pacing in
    // `Present`. Its zero is arbitrary: only differences mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Renderer& DesktopHost::Graphics() {
    return window->Graphics();
}

void DesktopHost::Present() {
    // Drawn before the wait and shown after it, so the drawing time counts towards the frame. At
    // 60 frames per second, a frame drawn 10 ms after the last present sleeps about 6.7 ms; one
    // that is already late does not sleep.
    window->Graphics().DrawFrame();
    if (!vsync && targetFrameRate > 0) {
        // Without the display's pace, keep to the frame rate asked for rather than spin.
        double due = lastPresent + 1.0 / targetFrameRate;
        double now = SystemSeconds();
        if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    window->Graphics().Present();
    lastPresent = SystemSeconds();
}

void DesktopHost::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void DesktopHost::SetVsync(int count) {
    // Only on or off is kept: 2 does the same as 1.
    vsync = count > 0;
    window->Graphics().SetVsync(vsync);
}

void DesktopHost::KeepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopHost::Vibrate(int milliseconds) {
    if (haptic && milliseconds > 0) SDL_HapticRumblePlay(haptic, VibrationStrength, Uint32(milliseconds));
}

bool DesktopHost::OpenUrl(std::string_view url) {
    return DeviceServices::OpenInBrowser(url);
}

std::uint64_t DesktopHost::FreeStorageBytes() const {
    return DeviceServices::FreeBytes(Settings::Current().DataDir());
}

int DesktopHost::MemoryMegabytes() const {
    return DeviceServices::MemoryMegabytes();
}

std::string DesktopHost::ClipboardText() {
    char* text = SDL_GetClipboardText();
    // SDL owns the text's memory, so it is copied before being freed. A null gives an empty
    // string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void DesktopHost::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void DesktopHost::Focus(bool inFront) {
    // One change can bring several SDL events, such as focus lost and then minimized. Only the
    // first changes the state, so `Pause` and `Resume` alternate.
    if (inFront == !inBackground) return;
    inBackground = !inFront;
    // Presses held at this moment are forgotten, here and in `touching`: their later moves and
    // releases are ignored, as the release may never reach a window in the background.
    if (inBackground) mouseDown = false;
    if (inBackground) touching.fill(false);
    pending.push_back({inFront ? HostEvent::Kind::Resume : HostEvent::Kind::Pause});
}

// Gives each touch a small number from 1 to `MaxTouches`, since SDL's ids can be any value and 0
// is the mouse. The lowest free slot is taken: with fingers 1 and 2 down, lifting the first lets
// the next touch be 1 again. Returns -1 for an unknown finger, or when every slot is taken.
int DesktopHost::FingerFor(std::int64_t touchFinger, bool add) {
    // Known fingers are looked up first, so that a finger keeps its number from press to release.
    for (int i = 0; i < MaxTouches; ++i)
        if (touching[std::size_t(i)] && touches[std::size_t(i)] == touchFinger) return i + 1;
    if (!add) return -1;
    for (int i = 0; i < MaxTouches; ++i) {
        if (touching[std::size_t(i)]) continue;
        touching[std::size_t(i)] = true;
        touches[std::size_t(i)] = touchFinger;
        return i + 1;
    }
    return -1;
}

void DesktopHost::Translate(const SDL_Event& event) {
    using Kind = HostEvent::Kind;
    // SDL gives mouse positions in window points and the game works in pixels: at a scale of 2, a
    // click at (100, 50) is sent as (200, 100).
    float scale = window->PixelsPerPoint();
    Size size = window->PixelSize();
    switch (event.type) {
        case SDL_QUIT: pending.push_back({Kind::Quit}); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            mouseDown = true;
            pending.push_back(
                {Kind::PointerDown, 0, float(event.button.x) * scale, float(event.button.y) * scale});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so one that began elsewhere or was
            // dropped by `Focus` sends nothing.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            mouseDown = false;
            pending.push_back(
                {Kind::PointerUp, 0, float(event.button.x) * scale, float(event.button.y) * scale});
            break;
        case SDL_MOUSEMOTION:
            // A mouse that only hovers is no finger on the glass.
            if (!mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
            pending.push_back(
                {Kind::PointerMove, 0, float(event.motion.x) * scale, float(event.motion.y) * scale});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may claim a slot. A finger beyond `MaxTouches` gets none, so its moves
            // and release are dropped too.
            int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            // Touch positions run from 0 to 1 across the window, so they are scaled by its pixel
            // size and not by `scale`: 0.5 on a width of 1080 is 540.
            float x = event.tfinger.x * float(size.width), y = event.tfinger.y * float(size.height);
            Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                        : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                     : Kind::PointerMove;
            // Freed only now, after the lookup above needed the slot; `finger` still holds the
            // number to send.
            if (kind == Kind::PointerUp) touching[std::size_t(finger - 1)] = false;
            pending.push_back({kind, finger, x, y});
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The notches are sent with the mouse's place, asked for here, so that whatever lies
            // under it can scroll.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // Some systems report the wheel reversed and say so; turning the sign back gives one
            // direction for all. `preciseY` keeps the fractions that smooth wheels and touchpads
            // send.
            float notches =
                event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            pending.push_back({Kind::Wheel, 0, float(x) * scale, float(y) * scale, notches});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key)) {
                // Held keys repeat for editing, but one press of Back is one step back.
                if (event.key.repeat && *key == Key::Back) break;
                pending.push_back(
                    {event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, 0, 0, 0, int(*key)});
            }
            break;
        case SDL_TEXTINPUT: {
            HostEvent text{Kind::Text};
            // Copied into the event's own string, as SDL's buffer belongs to `event`, which the
            // next poll overwrites.
            text.text = event.text.text;
            pending.push_back(std::move(text));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED: shown = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    shown = true;
                    Focus(true);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // A window may be reported hidden before it was ever shown; that must not
                    // start the game paused.
                    if (shown) Focus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: Focus(false); break;
                // Carries no size: whoever handles it reads the current one from `PixelSize`.
                case SDL_WINDOWEVENT_SIZE_CHANGED: pending.push_back({Kind::Resize}); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace Quenvar
