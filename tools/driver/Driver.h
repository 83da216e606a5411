#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/HeadlessHost.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// The whole game on the headless host, driven by one-line commands that each answer with one JSON
/// object: `{"ok":true,...}` or `{"ok":false,"error":...}`. The `drive` tool reads them from its input;
/// end-to-end tests call `Run` in-process.
class Driver {
public:
    /// Starts the game with the QUENVAR_* environment (and `QUENVAR_SEED` for the random numbers).
    Driver();
    Driver(const Driver&) = delete;
    /// Quits as a player would.
    ~Driver();

    /// Runs one command line.
    nlohmann::json Run(std::string_view line);
    /// Whether any command has failed so far.
    bool AnyFailed() const { return failed; }

    HeadlessHost& Host() { return host; }

    /// The first object that PATH names which is active and on screen, or null.
    Ref<SceneObject> Find(std::string_view path);
    /// Where an object shows on the window: its own look, or what its children show.
    std::optional<Rect> RectOf(const SceneObject& object);
    /// The names from the scene's root down to the object, joined by "/".
    static std::string PathOf(const SceneObject& object);

    /// Runs one frame, letting real time pass while background work is busy.
    void Frame();
    void Frames(double seconds);
    /// The first fault, else the first error, logged since the last call; for checks between frames.
    std::optional<std::string> TakeLoggedProblem();

private:
    nlohmann::json Command(std::string_view name, std::string_view rest);
    nlohmann::json See(std::string_view path);
    nlohmann::json State();
    /// What a leak would make grow: `heapBytes` in use, `residentBytes`, the scene's `objects` apart from
    /// the `pooled` tiles, and `timers` (timers, scheduled calls, routines and tweens).
    nlohmann::json Footprint();
    /// `seconds` of frames in which every true tile near the judging line is touched `lateMilliseconds`
    /// after its beat, held to its end when it is long; stops when the run ends.
    nlohmann::json AutoPlay(double seconds, double lateMilliseconds);
    void Tap(std::string_view path);

    /// Installed before the host is made, as the host reads its window size from them.
    struct InstalledSettings {
        InstalledSettings();
    } installedSettings;
    HeadlessHost host;
    bool failed = false;
    /// The first fault that a callback raised during the running command.
    std::optional<std::string> fault;
    /// The first fault and the first error logged since `TakeLoggedProblem`.
    std::optional<std::string> loggedFault, loggedError;
};

}  // namespace Quenvar
