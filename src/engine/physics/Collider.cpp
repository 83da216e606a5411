/*
 * Passes a component's life on to the physics world: enabling inserts it, disabling removes it,
 * and a move or reshape refreshes its shape and cells.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Quenvar {
namespace {

std::uint64_t nextSerial = 0;

}  // namespace

Collider::Collider() : serial(++nextSerial) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    // Which pairs report has changed: overlaps start again from where things are.
    if (!inGrid) return;
    auto& world = PhysicsWorld::Current();
    // Removing first clears the old overlaps, so that the insert links pairs by the new flag.
    world.Remove(*this);
    world.Insert(*this);
}

void Collider::Reshape() {
    // Outside the grid nothing is lost: inserting computes the shape afresh.
    if (inGrid) PhysicsWorld::Current().Moved(*this);
}

void Collider::Awake() {
    WantMoveNotices();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Insert(*this);
}

void Collider::OnDisable() {
    if (inGrid) PhysicsWorld::Current().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::Current().Moved(*this);
}

}  // namespace Quenvar
