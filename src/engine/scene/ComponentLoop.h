#pragma once

#include <cstdint>
#include <vector>

namespace Quenvar {

class Component;

/// The per-frame lists of live components that asked for updates. A frame walks only these, so objects
/// that do nothing cost nothing.
class ComponentLoop {
public:
    static void Join(Component& component);
    static void Leave(Component& component);

    /// Runs `Start` for components that became live since the last call, then the phase's hook for all.
    static void RunStarts();
    static void RunUpdate(float deltaTime);
    static void RunLateUpdate(float deltaTime);
    static void RunFixedUpdate(float deltaTime);
    /// Tells every live component that the app was paused or resumed.
    static void SendApplicationPause(bool paused);
    static void Reset();

private:
    static void RunPhase(int phase, float deltaTime);
};

}  // namespace Quenvar
