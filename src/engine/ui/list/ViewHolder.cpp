#include "engine/ui/list/ViewHolder.h"

#include "engine/ui/RectTransform.h"

namespace Quenvar {

ViewHolder::ViewHolder(Ref<SceneObject> root) : root(std::move(root)) {}

ViewHolder::~ViewHolder() {
    // When the list goes with its objects, the rows went first and this finds nothing left to destroy.
    if (auto object = root) object->Destroy();
}

RectTransform& ViewHolder::Rect() const {
    return RectTransform::Of(*root);
}

}  // namespace Quenvar
