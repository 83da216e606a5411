/*
 * Forwards free functions to the current physics world, where the pixel conversion and the claims
 * are kept too.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Quenvar::Physics {

void Translate(SceneObject& object, Vec2 delta) {
    PhysicsWorld::Current().Translate(object, delta);
}

Collider* Pick(Vec2 world) {
    return PhysicsWorld::Current().Pick(world);
}

void SetPixelToWorld(std::function<std::optional<Vec2>(Vec2)> convert) {
    PhysicsWorld::Current().pixelToWorld = std::move(convert);
}

void ClaimFinger(int finger) {
    // Other finger numbers have no slot in the array and are ignored; a claim lasts until picking
    // sees that finger lift or the app pauses.
    if (finger >= 0 && finger < PhysicsWorld::MaxFingers)
        PhysicsWorld::Current().claimed[std::size_t(finger)] = true;
}

bool IsClaimed(int finger) {
    return finger >= 0 && finger < PhysicsWorld::MaxFingers &&
           PhysicsWorld::Current().claimed[std::size_t(finger)];
}

}  // namespace Quenvar::Physics
