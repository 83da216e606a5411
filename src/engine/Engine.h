#pragma once

#include <functional>

#include "engine/host/Host.h"

namespace Quenvar {

/// The frame loop. The host's events become input and notices; then, in this order, each frame runs:
/// starts, fixed steps, updates, `AfterUpdate` systems (routines, calls made later, tweens, triggers),
/// late updates, `BeforeDraw` systems (layout), drawing, `EndOfFrame` systems (the mix on a headless host),
/// and the freeing of what was destroyed.
class Engine {
public:
    enum class Stage { BeforeUpdate, AfterUpdate, AfterLateUpdate, BeforeDraw, Draw, EndOfFrame, Count };

    /// Makes `host` the engine's platform. The host outlives every frame.
    static void Start(Host& host);
    static bool IsRunning();
    static Host& CurrentHost();

    /// Runs one frame, taking its length from the clock that follows the sound device. Returns false once
    /// the game should end.
    static bool RunFrame();
    /// Runs one frame of exactly `seconds`, as a headless host's virtual time does.
    static bool RunFrame(double seconds);

    /// A system's per-frame work, in stage order and then in the order added.
    static void AddSystem(Stage stage, std::function<void()> work);

    /// Asks the game to end after this frame, as a player closing it does.
    static void Quit();
    static bool QuitRequested();
    /// The app is in the background: time and sound stand still.
    static bool Paused();
    /// Pauses or resumes as the host's notices do.
    static void SetPaused(bool paused);
    /// Called as the app is paused (true) and resumed (false), before components hear of it.
    static void OnPauseChange(std::function<void(bool paused)> changed);
    /// Called when the game is about to end, before anything is torn down.
    static void OnQuit(std::function<void()> quitting);

    /// Runs the quit notices, once, so that the game keeps what it must; for a process that is being ended
    /// from below (a lost display) and cannot wait for `Stop`.
    static void NoticeQuit();
    /// Ends the engine: runs the quit notices unless they ran, destroys every scene and shuts down the
    /// shared services.
    static void Stop();
};

}  // namespace Quenvar
