/*
 * Turns template nodes into colliders: each factory reads its shape attributes, adds the
 * component, then applies the flags both kinds share.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar {
namespace {

void Configure(Collider& collider, const TemplateNode& node) {
    collider.SetPickable(node.Bool("pickable", true));
    // Set after the collider is added: if it is in the grid by then, a true flag takes it out and
    // inserts it again, so its overlaps follow the flag.
    collider.SetTrigger(node.Bool("trigger", false));
}

}  // namespace

void RegisterPhysicsComponents() {
    Templates::Register("BoxCollider", [](SceneObject& object, const TemplateNode& node) {
        Configure(*object.Add<BoxCollider>(node.Vector("size", {1, 1}), node.Vector("offset")), node);
    });
    Templates::Register("CircleCollider", [](SceneObject& object, const TemplateNode& node) {
        float radius = node.Float("radius", 0.5f);
        if (radius < 0) node.Fail("a circle's radius cannot be negative");
        Configure(*object.Add<CircleCollider>(radius, node.Vector("offset")), node);
    });
}

}  // namespace Quenvar
