#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <array>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Sprites.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schedule.h"

namespace Quenvar {
namespace {

/// A frame longer than this is a stall (a breakpoint, a suspended laptop): fixed steps catch up no
/// further than this, so that a stall does not turn into a burst of physics.
constexpr double MaxFixedCatchUp = 0.25;

struct State {
    Host* host = nullptr;
    /// A deque, so that a system installed while its stage runs does not move the one running.
    std::array<std::deque<std::function<void()>>, std::size_t(Engine::Stage::Count)> systems;
    std::vector<std::function<void()>> quitNotices;
    std::vector<std::function<void(bool)>> pauseNotices;
    std::function<double(double)> clock;
    std::unique_ptr<AudioSystem> audio;
    double lastSystemSeconds = 0;
    double fixedAccumulator = 0;
    bool quit = false;
    bool paused = false;
    bool stopped = false;
};

State state;

void RunStage(Engine::Stage stage) {
    auto& systems = state.systems[std::size_t(stage)];
    for (std::size_t i = 0; i < systems.size(); ++i) Contain("engine system", systems[i]);
}

Key ToKey(int key) {
    return key >= 0 && key < int(Key::Count) ? Key(key) : Key::Count;
}

void TakeEvents() {
    Input::BeginFrame();
    while (auto event = state.host->NextEvent()) {
        using Kind = HostEvent::Kind;
        switch (event->kind) {
            case Kind::PointerDown:
                Input::AddPointer({PointerEvent::Kind::Down, event->finger, {event->x, event->y}});
                break;
            case Kind::PointerMove:
                Input::AddPointer({PointerEvent::Kind::Move, event->finger, {event->x, event->y}});
                break;
            case Kind::PointerUp:
                Input::AddPointer({PointerEvent::Kind::Up, event->finger, {event->x, event->y}});
                break;
            case Kind::Wheel: Input::AddWheel(event->amount, {event->x, event->y}); break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                if (Key key = ToKey(event->key); key != Key::Count) {
                    if (key == Key::Paste && event->kind == Kind::KeyDown)
                        Input::SetPasted(state.host->ClipboardText());
                    Input::AddKey(key, event->kind == Kind::KeyDown);
                }
                break;
            case Kind::Text: Input::AddText(event->text); break;
            case Kind::Pause: Engine::SetPaused(true); break;
            case Kind::Resume: Engine::SetPaused(false); break;
            case Kind::Resize: {
                // Pictures in use take the rendition that the new size draws.
                Host::Size size = state.host->PixelSize();
                Sprites::FitWindow(size.width, size.height);
                break;
            }
            case Kind::Quit: Engine::Quit(); break;
        }
    }
}

void Frame(double seconds) {
    Time::Advance(seconds);
    Scenes::Advance();
    ComponentLoop::RunStarts();

    state.fixedAccumulator = std::min(state.fixedAccumulator + Time::Delta(), MaxFixedCatchUp);
    while (state.fixedAccumulator >= Time::FixedStep) {
        state.fixedAccumulator -= Time::FixedStep;
        ComponentLoop::RunFixedUpdate(Time::FixedStep);
    }

    RunStage(Engine::Stage::BeforeUpdate);
    ComponentLoop::RunUpdate(Time::Delta());
    Routines::Resume();
    Schedule::RunDue();
    RunStage(Engine::Stage::AfterUpdate);
    ComponentLoop::RunLateUpdate(Time::Delta());
    RunStage(Engine::Stage::AfterLateUpdate);
    RunStage(Engine::Stage::BeforeDraw);
    RunStage(Engine::Stage::Draw);
    RunStage(Engine::Stage::EndOfFrame);
    FreeRetired();
}

}  // namespace

namespace {
/// Blocks at least this large are mapped on their own (see `Engine::Start`).
constexpr int LargeBlockBytes = 1 << 20;
}  // namespace

void Engine::Start(Host& host) {
    if (state.host) throw std::logic_error("the engine is already running");
#ifdef __GLIBC__
    // Pictures, text pages and the driver's copies of them come and go in blocks of megabytes. By default
    // the allocator raises its bar for giving such blocks their own pages each time one is freed, and soon
    // keeps them in a heap that it cannot give back: a long run then grew by some 40 MB. A fixed bar keeps
    // every large block apart, returned to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
    state = {};
    state.host = &host;
    state.lastSystemSeconds = host.SystemSeconds();
    // Replies arrive before the updates, so a screen sees them in the frame they came.
    AddSystem(Stage::BeforeUpdate, [] { Http::Current().Poll(); });
    // Frames last what the sound device has played, and sounds started in a frame are heard with it.
    state.audio = std::make_unique<AudioSystem>(host);
    state.clock = [](double seconds) { return state.audio->Advance(seconds); };
    AddSystem(Stage::EndOfFrame, [] { state.audio->EndFrame(); });
    state.pauseNotices.push_back([](bool paused) { state.audio->SetPaused(paused); });
}

bool Engine::IsRunning() {
    return state.host != nullptr;
}

Host& Engine::CurrentHost() {
    if (!state.host) throw std::logic_error("the engine has not been started");
    return *state.host;
}

/// How long a paused game sleeps between looks at its events; a notice that it is back ends the sleep.
constexpr double PausedWaitSeconds = 0.25;

bool Engine::RunFrame() {
    TakeEvents();
    double now = state.host->SystemSeconds();
    double elapsed = now - state.lastSystemSeconds;
    state.lastSystemSeconds = now;
    if (state.paused) {
        // Frozen, as on a phone: no time passes and nothing runs until the app comes back. The wait keeps
        // a game in the background from spinning a core on empty frames.
        FreeRetired();
        state.host->WaitForEvent(PausedWaitSeconds);
        return !state.quit;
    }
    Frame(state.clock ? state.clock(elapsed) : elapsed);
    state.host->Present();
    return !state.quit;
}

bool Engine::RunFrame(double seconds) {
    TakeEvents();
    if (!state.paused) {
        Frame(state.clock ? state.clock(seconds) : seconds);
        state.host->Present();
    }
    return !state.quit;
}

void Engine::AddSystem(Stage stage, std::function<void()> work) {
    state.systems[std::size_t(stage)].push_back(std::move(work));
}

void Engine::Quit() {
    state.quit = true;
}

bool Engine::QuitRequested() {
    return state.quit;
}

bool Engine::Paused() {
    return state.paused;
}

void Engine::SetPaused(bool paused) {
    if (state.paused == paused) return;
    if (paused) Input::CancelAll();
    for (auto& notice : state.pauseNotices) Contain("pause notice", [&] { notice(paused); });
    // Components hear of a pause before time stops, and of a resume once it runs again.
    if (paused) ComponentLoop::SendApplicationPause(true);
    state.paused = paused;
    if (!paused) {
        state.lastSystemSeconds = state.host->SystemSeconds();
        ComponentLoop::SendApplicationPause(false);
    }
}

void Engine::OnPauseChange(std::function<void(bool)> changed) {
    state.pauseNotices.push_back(std::move(changed));
}

void Engine::OnQuit(std::function<void()> quitting) {
    state.quitNotices.push_back(std::move(quitting));
}

void Engine::NoticeQuit() {
    // Taken out first: a notice that ends the process again finds none left to run.
    auto notices = std::move(state.quitNotices);
    state.quitNotices.clear();
    for (auto& notice : notices) Contain("quit notice", notice);
}

void Engine::Stop() {
    if (!state.host) return;
    NoticeQuit();
    Routines::Reset();
    Schedule::Reset();
    Scenes::Reset();
    ComponentLoop::Reset();
    FreeRetired();
    RunShutdown();
    // Last, as what was torn down above may still have held voices.
    state.audio.reset();
    Input::Reset();
    Time::Reset();
    state = {};
}

}  // namespace Quenvar
