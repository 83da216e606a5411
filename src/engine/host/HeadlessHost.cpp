/*
 * Lets a caller drive the engine frame by frame on a hidden window. Input calls append to one
 * queue, which NextEvent empties in the order pushed. The clock moves in Step and Stall alone, and
 * both add the frame's length before running it. Vibrations are counted and accepted addresses
 * listed, so a caller can check them afterwards.
 */
#include "engine/host/HeadlessHost.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/Engine.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/host/DeviceServices.h"
#include "engine/host/SdlWindow.h"
#include "engine/host/Settings.h"
#include "engine/host/WindowSize.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro and Clang through __has_feature, which is tested in a
// nested #if because a compiler lacking it could not parse the call.
#define QUENVAR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENVAR_ADDRESS_SANITIZER 1
#endif
#endif

namespace Quenvar {
namespace {

constexpr Host::Size DefaultSize{720, 1280};

}  // namespace

const char* HeadlessHost::VideoDriver() {
#ifdef QUENVAR_ADDRESS_SANITIZER
    return "dummy";
#else
    return "offscreen";
#endif
}

HeadlessHost::HeadlessHost()
    : HeadlessHost(WindowSize::Parse(Settings::Current().Get("WINDOW")).value_or(DefaultSize)) {}

HeadlessHost::HeadlessHost(Size size) : audio(std::make_unique<VirtualAudioDevice>()) {
    SdlWindow::Options options;
    options.driver = VideoDriver();
    options.title = "Quenvar Music";
    options.size = size;
    options.hidden = true;
    window = std::make_unique<SdlWindow>(options);
}

// Defined here because the header only declares the window and audio classes, and unique_ptr needs
// them complete to delete them.
HeadlessHost::~HeadlessHost() = default;

AudioDevice* HeadlessHost::Audio() {
    return audio.get();
}

void HeadlessHost::Push(HostEvent event) {
    events.push_back(std::move(event));
}

void HeadlessHost::Down(int finger, float x, float y) {
    Push({HostEvent::Kind::PointerDown, finger, x, y});
}

void HeadlessHost::Move(int finger, float x, float y) {
    Push({HostEvent::Kind::PointerMove, finger, x, y});
}

void HeadlessHost::Up(int finger) {
    // Lifts where the finger last was, as a real touch does.
    Vec2 at = Input::FingerPixel(finger);
    // Queued events have not reached Input yet, so the newest one for this finger wins: Down at
    // 10,20, Move to 30,40 and Up without a frame between lifts at 30,40. With none queued,
    // Input's position stands.
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        if (event->finger == finger &&
            (event->kind == HostEvent::Kind::PointerDown || event->kind == HostEvent::Kind::PointerMove)) {
            at = {event->x, event->y};
            break;
        }
    Push({HostEvent::Kind::PointerUp, finger, at.x, at.y});
}

void HeadlessHost::Press(Key key) {
    Push({HostEvent::Kind::KeyDown, 0, 0, 0, 0, int(key)});
    Push({HostEvent::Kind::KeyUp, 0, 0, 0, 0, int(key)});
}

void HeadlessHost::Type(std::string_view text) {
    HostEvent event{HostEvent::Kind::Text};
    event.text = text;
    Push(std::move(event));
}

void HeadlessHost::SendPause() {
    Push({HostEvent::Kind::Pause});
}

void HeadlessHost::Resize(Size size) {
    // The window changes at once, but the event waits in the queue like any other.
    SDL_SetWindowSize(window->Window(), size.width, size.height);
    Push({HostEvent::Kind::Resize});
}

void HeadlessHost::SendResume() {
    Push({HostEvent::Kind::Resume});
}

bool HeadlessHost::Step(int frames) {
    bool going = true;
    for (int i = 0; i < frames; ++i) {
        seconds += FrameSeconds;
        // RunFrame stands left of &&, so the remaining frames still run after one returns false,
        // and that false is kept to the end.
        going = Engine::RunFrame(FrameSeconds) && going;
    }
    return going;
}

bool HeadlessHost::Run(double duration) {
    // Rounded, so that 0.5 s is 30 frames and not 29 or 31 from adding sixtieths.
    return Step(int(duration / FrameSeconds + 0.5));
}

// Stall(2) is a single frame two seconds long, where Run(2) is 120 ordinary ones.
bool HeadlessHost::Stall(double duration) {
    seconds += duration;
    return Engine::RunFrame(duration);
}

Image HeadlessHost::Pixels() {
    return window->Graphics().ReadPixels();
}

bool HeadlessHost::Shot(const std::filesystem::path& file) {
    return Pixels().SavePng(file);
}

bool HeadlessHost::ExactPixels() const {
    return window->Graphics().Premultiplies();
}

Host::Size HeadlessHost::PixelSize() const {
    return window->PixelSize();
}

std::optional<HostEvent> HeadlessHost::NextEvent() {
    if (events.empty()) return std::nullopt;
    HostEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

// Returns at once, since virtual time would not move during a wait.
void HeadlessHost::WaitForEvent(double) {}

Renderer& HeadlessHost::Graphics() {
    return window->Graphics();
}

void HeadlessHost::Present() {
    // Nothing is shown, so the frame stays in the back buffer where `Pixels` reads it; it is finished
    // all the same, or the driver would keep every frame's work.
    window->Graphics().DrawFrame();
    window->Graphics().Finish();
}

void HeadlessHost::Vibrate(int) {
    ++vibrations;
}

bool HeadlessHost::OpenUrl(std::string_view url) {
    // The same test as OpenInBrowser, so an address refused on the desktop is refused here and
    // stays off the list.
    if (!DeviceServices::IsWebAddress(url) && !DeviceServices::IsShippedPage(url)) return false;
    openedUrls.emplace_back(url);
    return true;
}

std::uint64_t HeadlessHost::FreeStorageBytes() const {
    return DeviceServices::FreeBytes(Settings::Current().DataDir());
}

int HeadlessHost::MemoryMegabytes() const {
    return DeviceServices::MemoryMegabytes();
}

}  // namespace Quenvar
