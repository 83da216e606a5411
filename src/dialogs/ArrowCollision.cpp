/*
 * Plays a tick whenever a different slot of the wheel comes under the pointer, by comparing its
 * rotation between updates.
 */
#include "dialogs/ArrowCollision.h"

#include <algorithm>
#include <cmath>

#include "core/services/QGCommonFunc.h"
#include "dialogs/DialogCore.h"

namespace Quenvar::Music {

ArrowCollision::ArrowCollision() {
    WantUpdates(UpdatePhase);
}

void ArrowCollision::SetWheel(std::string name, int slotCount) {
    wheelName = std::move(name);
    // Keeps at least one slot, as SlotAt divides by the count.
    slots = slotCount > 0 ? slotCount : 1;
    wheel = {};
}

void ArrowCollision::Start() {
    Ref<SceneObject> parent = Object().Parent();
    wheel = QGCommonFunc::GetGameObjectByName(parent ? parent : ObjectRef(), wheelName);
    // Starting from the current slot keeps the first update from ticking by itself.
    if (wheel) lastSlot = SlotAt(wheel->LocalRotation());
}

int ArrowCollision::SlotAt(float rotation) const {
    // The wheel turned by `rotation` (anticlockwise) has its point at that angle clockwise from its top
    // under the pointer.
    float span = 360.0f / float(slots);
    float at = std::fmod(rotation, 360.0f);
    // With 8 slots of 45 degrees, a rotation of -30 becomes 330 and falls in slot 7.
    if (at < 0) at += 360;
    // A tiny negative angle can round up to 360 exactly, which would give slot 8 without this
    // limit.
    return std::min(int(at / span), slots - 1);
}

void ArrowCollision::Update(float) {
    if (!wheel) return;
    int slot = SlotAt(wheel->LocalRotation());
    // A jump over several slots within one update counts as one tick.
    if (slot == lastSlot) return;
    lastSlot = slot;
    ++ticks;
    DialogCore::PlaySound(TickSound);
}

}  // namespace Quenvar::Music
