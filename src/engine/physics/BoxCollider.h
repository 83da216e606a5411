#pragma once

#include "engine/physics/Collider.h"

namespace Quenvar {

/// A rectangle in the object's own units, centred on `offset`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    void SetOffset(Vec2 newOffset);

    bool Contains(Vec2 world) const override;

private:
    ColliderShape ComputeShape() const override;

    Vec2 size;
    Vec2 offset;
};

}  // namespace Quenvar
