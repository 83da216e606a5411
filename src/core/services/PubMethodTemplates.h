#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// Building objects from interface templates.
namespace Quenvar::Music::PubMethod {

/// A new copy of the template under `parent` (the top of the active scene when null), named and placed as
/// the template is. Null, with an error logged, when there is no such template or it cannot be built.
Ref<SceneObject> GetInstanceGObyPath(std::string_view prefabPath, Ref<SceneObject> parent = {});

}  // namespace Quenvar::Music::PubMethod
