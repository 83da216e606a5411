#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// A template of the built-in resources, ready to be copied. The template loader keeps each file it has
/// parsed, so a prefab holds no more than its path.
struct Prefab {
    std::string path;

    /// A new copy under `parent` (the top of the active scene when null). Throws, naming the file and
    /// line, when the template is broken.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;

    bool operator==(const Prefab&) const = default;
};

}  // namespace Quenvar::Music
