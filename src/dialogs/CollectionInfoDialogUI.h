#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// Wraps an explanatory panel that a tab already holds: a tap on its "Panel" hides it.
class CollectionInfoDialogUI : public Tracked {
public:
    explicit CollectionInfoDialogUI(Ref<SceneObject> rootObj);

    void Show(bool show);
    /// The panel's own active flag.
    bool IsShowing() const { return rootObj && rootObj->ActiveSelf(); }
    Ref<SceneObject> Root() const { return rootObj; }

private:
    Ref<SceneObject> rootObj;
};

}  // namespace Quenvar::Music
