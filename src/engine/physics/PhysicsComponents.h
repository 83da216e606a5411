#pragma once

namespace Quenvar {

/// Lets templates name the colliders. The game calls it once at start.
///
///     <BoxCollider size="1.8,0.4" offset="0,0.2" trigger="true" pickable="false"/>
///     <CircleCollider radius="0.6" offset="0,0"/>
///
/// `size` and `offset` are in the object's own units; `trigger` (false) makes it a zone that reports
/// overlaps; `pickable` (true) lets pointer picking find it.
void RegisterPhysicsComponents();

}  // namespace Quenvar
