#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// Sits on the lucky wheel's pointer and ticks ("Sounds/spin") each time a slot of the turning wheel
/// passes under it, one tick a slot. It follows the wheel's turn rather than trigger zones, since turning
/// an object is a jump to the zones and reports nothing.
///
///     <ArrowCollision wheel="WheelAnim" slots="8"/>
///
/// The wheel is found by name under the pointer's parent when the pointer starts.
class ArrowCollision : public Component {
public:
    ArrowCollision();
    static constexpr std::string_view TickSound = "Sounds/spin";

    void SetWheel(std::string name, int slotCount);
    /// The slot under the pointer: 0 for the first slot, clockwise from the top of the unturned wheel.
    int SlotUnderPointer() const { return lastSlot; }
    int Ticks() const { return ticks; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    int SlotAt(float rotation) const;

    std::string wheelName = "WheelAnim";
    int slots = 8;
    Ref<SceneObject> wheel;
    int lastSlot = 0;
    int ticks = 0;
};

}  // namespace Quenvar::Music
