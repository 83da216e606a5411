// The template loader is not in the tree yet, but the core already builds views by template path. These
// stand in for it so that the tests link; they are weak, so the loader's own definitions replace them as
// soon as it is linked. Delete this file once it is.
#include <stdexcept>

#include "engine/scene/Template.h"

namespace Quenvar::Templates {

[[gnu::weak]] void Register(std::string, Factory) {}

[[gnu::weak]] Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject>) {
    throw std::logic_error("no template loader is linked, so \"" + std::string(path) + "\" cannot be built");
}

[[gnu::weak]] bool Exists(std::string_view) {
    return false;
}

}  // namespace Quenvar::Templates
