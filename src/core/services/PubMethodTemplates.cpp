#include "core/services/PubMethodTemplates.h"

#include "engine/Log.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music::PubMethod {

Ref<SceneObject> GetInstanceGObyPath(std::string_view prefabPath, Ref<SceneObject> parent) {
    if (!Templates::Exists(prefabPath)) {
        Log::Error("{} is not found", prefabPath);
        return {};
    }
    return Templates::Instantiate(prefabPath, parent);
}

}  // namespace Quenvar::Music::PubMethod
