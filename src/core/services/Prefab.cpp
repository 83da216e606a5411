/*
 * Hands the stored path and the parent to the template loader.
 */
#include "core/services/Prefab.h"

#include "engine/scene/Template.h"

namespace Quenvar::Music {

Ref<SceneObject> Prefab::Instantiate(Ref<SceneObject> parent) const {
    return Templates::Instantiate(path, parent);
}

}  // namespace Quenvar::Music
