#include "dialogs/ArrowCollision.h"

#include <cmath>

#include "core/services/QGCommonFunc.h"
#include "dialogs/DialogCore.h"

namespace Quenvar::Music {

void ArrowCollision::SetWheel(std::string name, int slotCount) {
    wheelName = std::move(name);
    slots = slotCount > 0 ? slotCount : 1;
    wheel = {};
}

void ArrowCollision::Start() {
    Ref<SceneObject> parent = Object().Parent();
    wheel = QGCommonFunc::GetGameObjectByName(parent ? parent : ObjectRef(), wheelName);
    if (wheel) lastSlot = SlotAt(wheel->LocalRotation());
}

int ArrowCollision::SlotAt(float rotation) const {
    // A turn clockwise is a negative rotation and brings the next slot under the pointer.
    float span = 360.0f / float(slots);
    int slot = int(std::floor(-rotation / span)) % slots;
    return slot < 0 ? slot + slots : slot;
}

void ArrowCollision::Update(float) {
    if (!wheel) return;
    int slot = SlotAt(wheel->LocalRotation());
    if (slot == lastSlot) return;
    lastSlot = slot;
    ++ticks;
    DialogCore::PlaySound(TickSound);
}

}  // namespace Quenvar::Music
