#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace Quenvar {

/// A 2D area of an object that takes part in trigger zones and pointer picking. A pair of colliders on
/// different objects, at least one of them a trigger, reports when they start and stop overlapping, to
/// the `TriggerListener` components of both objects:
/// - `Physics::Translate` sweeps: it reports everything crossed on the way, in order, however far it goes.
/// - Any other change of place (setting a position, a parent, a scale; a tween; a new, shown or resized
///   collider) is a jump: overlaps are brought up to date silently, and nothing is reported.
/// - Disabling or destroying a collider ends its overlaps silently: no exit is reported, so that switching
///   off a tapped tile's collider is not read as the tile leaving a zone.
///
/// Overlap means sharing area: colliders that only touch along an edge do not overlap. Sweeps and zones
/// see a turned box by its axis-aligned bounds; picking sees it turned.
class Collider : public Component {
public:
    ~Collider() override;

    void SetTrigger(bool isTrigger);
    void SetPickable(bool isPickable) { pickable = isPickable; }

    /// Where it is in the world now.
    const ColliderShape& WorldShape() const { return shape; }
    /// Whether the world point is inside it, edges included.
    virtual bool Contains(Vec2 world) const = 0;
    /// The order colliders were made in, which breaks ties in picking: the later one is on top.
    std::uint64_t Serial() const { return serial; }

protected:
    Collider();
    /// Its size or offset changed.
    void Reshape();
    virtual ColliderShape ComputeShape() const = 0;

private:
    friend class ColliderGrid;
    friend class PhysicsWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    ColliderShape shape;
    bool trigger = false;
    bool pickable = true;
    /// Being moved by a sweep, which reports its overlaps itself.
    bool sweeping = false;
    std::uint64_t serial;

    // The grid's bookkeeping.
    bool inGrid = false;
    bool large = false;
    std::int32_t cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;
    std::uint32_t mark = 0;

    /// The colliders it overlaps now, of pairs that report; each pair is held on both sides.
    std::vector<Collider*> touching;
};

}  // namespace Quenvar
