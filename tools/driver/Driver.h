#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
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

    /// Where `footprint` reads the game's own heap: the bytes held through operator new, counted by a
    /// program that replaces it, as the drive tool does. With no count `footprint` gives no heap figure.
    static void CountHeapWith(const std::atomic<std::int64_t>* bytesInUse) { heapInUse = bytesInUse; }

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
    /// What a leak would make grow: the game's own `heapBytes` (where they are counted), the process's
    /// `residentBytes`, the scene's `objects` apart from the `pooled` tiles, and `timers` (timers,
    /// scheduled calls, routines and tweens). The heap figure leaves out what C libraries allocate for
    /// themselves, above all the software GL driver's copies of the textures and its queued drawing,
    /// which would swamp the game's own; growth there shows in the resident size.
    nlohmann::json Footprint();
    /// `seconds` of frames in which every true tile near the judging line is touched `lateMilliseconds`
    /// after its beat, held to its end when it is long; stops when the run ends.
    nlohmann::json AutoPlay(double seconds, double lateMilliseconds);
    void Tap(std::string_view path);

    static inline const std::atomic<std::int64_t>* heapInUse = nullptr;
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
