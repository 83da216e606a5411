#include "core/services/PubMethodTemplates.h"

#include "engine/Log.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music::PubMethod {

Ref<SceneObject> GetInstanceGObyPath(std::string_view prefabPath, Ref<SceneObject> parent) {
    if (!Templates::Exists(prefabPath)) {
        Log::Error("{} is not found", prefabPath);
        return {};
    }
    try {
        return Templates::Instantiate(prefabPath, parent);
    } catch (const std::exception& error) {
        // A view that cannot be built is treated as a missing one: the screen that asked goes on without it.
        Log::Error("{} cannot be built: {}", prefabPath, error.what());
        return {};
    }
}

}  // namespace Quenvar::Music::PubMethod
