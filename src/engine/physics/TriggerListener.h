#pragma once

namespace Quenvar {

class Collider;

/// A component that hears of the colliders that start and stop overlapping a collider on its own object
/// (see `Collider` for when that is reported).
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace Quenvar
