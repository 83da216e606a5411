/*
 * Keeps one list per phase of the components to call, and a queue of those awaiting Start. Join
 * and Leave edit them as components go live or not, and the Run methods walk them. Each component
 * stores its index in every list, so leaving needs no search, but positions must hold still until
 * RunPhase closes the gaps and rewrites the indices. RunStarts has to run before a phase for new
 * components to take part in it.
 */
#include "engine/scene/ComponentLoop.h"

#include <array>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

// Index, not bit: FixedUpdate is index 2 with bit 4. The same index picks the name, the list and
// the component's slot.
constexpr int PhaseCount = 3;
constexpr std::uint8_t PhaseBits[PhaseCount] = {Component::UpdatePhase, Component::LateUpdatePhase,
                                                Component::FixedUpdatePhase};
constexpr const char* PhaseNames[PhaseCount] = {"Update", "LateUpdate", "FixedUpdate"};

/// Slots that are left are set to null and squeezed out after the walk, so a hook may destroy anything.
struct List {
    std::vector<Component*> items;
    bool holes = false;
};

std::array<List, PhaseCount> lists;
/// Live since the last frame and not yet started.
std::vector<Ref<Component>> starting;

// Only gathers handles, so that no hook runs while the object tree is being walked. An inactive
// object ends the descent, since nothing below it can be live.
void PauseBelow(const SceneObject& object, bool paused, std::vector<Ref<Component>>& found) {
    if (!object.ActiveInHierarchy()) return;
    for (auto& component : object.Components())
        if (component->IsLive()) found.emplace_back(component.get());
    for (SceneObject* child : object.Children()) PauseBelow(*child, paused, found);
}

}  // namespace

void ComponentLoop::Join(Component& component) {
    // A component that leaves and rejoins before its Start is queued twice; RunStarts skips the
    // second entry because `started` is set by then.
    if (!component.started) starting.emplace_back(&component);
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!(component.wanted & PhaseBits[phase]) || component.slots[phase] >= 0) continue;
        component.slots[phase] = std::int32_t(lists[phase].items.size());
        lists[phase].items.push_back(&component);
    }
}

void ComponentLoop::Leave(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        auto& slot = component.slots[phase];
        if (slot < 0) continue;
        // Erasing instead would shift later components away from their stored slots and upset a
        // walk in progress.
        lists[phase].items[std::size_t(slot)] = nullptr;
        lists[phase].holes = true;
        slot = -1;
    }
}

void ComponentLoop::RunStarts() {
    // By index: a Start may bring more components to life, which start in this same call.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // One that is no longer live is dropped here, and Join queues it again when it returns.
        if (!component || component->started || !component->live) continue;
        component->started = true;
        Contain("Start", [component] { component->Start(); });
    }
    starting.clear();
}

void ComponentLoop::RunPhase(int phase, float deltaTime) {
    List& list = lists[std::size_t(phase)];
    // Components that join during the walk wait for the next frame: they have not started yet.
    std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh at each step, since an earlier hook may have emptied this slot or made the
        // vector grow.
        Component* component = list.items[i];
        if (!component || !component->started) continue;
        Contain(PhaseNames[phase], [&] {
            switch (phase) {
                case 0: component->Update(deltaTime); break;
                case 1: component->LateUpdate(deltaTime); break;
                default: component->FixedUpdate(deltaTime); break;
            }
        });
    }
    if (!list.holes) return;
    // Covers the whole list, including those that joined during the walk. From [A, null, C], C
    // moves to slot 1 and the size becomes 2.
    std::size_t kept = 0;
    for (Component* component : list.items) {
        if (!component) continue;
        component->slots[phase] = std::int32_t(kept);
        list.items[kept++] = component;
    }
    list.items.resize(kept);
    list.holes = false;
}

void ComponentLoop::RunUpdate(float deltaTime) {
    RunPhase(0, deltaTime);
}

void ComponentLoop::RunLateUpdate(float deltaTime) {
    RunPhase(1, deltaTime);
}

void ComponentLoop::RunFixedUpdate(float deltaTime) {
    RunPhase(2, deltaTime);
}

void ComponentLoop::SendApplicationPause(bool paused) {
    std::vector<Ref<Component>> found;
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots()) PauseBelow(*root, paused, found);
    // The handle is checked again because an earlier hook may have destroyed this component.
    for (auto& component : found)
        if (component) Contain("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
}

void ComponentLoop::Reset() {
    for (auto& list : lists) list = {};
    starting.clear();
}

}  // namespace Quenvar
