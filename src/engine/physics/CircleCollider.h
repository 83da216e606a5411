#pragma once

#include "engine/physics/Collider.h"

namespace Quenvar {

/// A circle in the object's own units, centred on `offset`; a stretched object makes it no ellipse, the
/// larger scale sets its radius.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

    float Radius() const { return radius; }
    void SetOffset(Vec2 newOffset);

    bool Contains(Vec2 world) const override;

private:
    ColliderShape ComputeShape() const override;

    float radius;
    Vec2 offset;
};

}  // namespace Quenvar
