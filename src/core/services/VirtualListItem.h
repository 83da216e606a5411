#pragma once

#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// An object shown by a scrolling list, with the index of the entry it shows.
struct VirtualListItem {
    VirtualListItem(Ref<SceneObject> gameObject, int index) : gameObject(gameObject), index(index) {}

    Ref<SceneObject> gameObject;
    int index;
};

}  // namespace Quenvar::Music
