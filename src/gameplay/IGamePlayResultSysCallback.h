#pragma once

#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// What the result screen's buttons ask of the result screen, which is the one implementation.
class IGamePlayResultSysCallback {
public:
    virtual ~IGamePlayResultSysCallback() = default;

    /// Home: back to the menu's Home tab.
    virtual void OnToMainMenu() = 0;
    /// The same song again.
    virtual void OnRestart() = 0;
    /// Adds the song to the favourites, or takes it out; no control calls it.
    virtual void OnAddFavourite() = 0;
    /// The double-reward offer, whose button stays hidden: nothing.
    virtual void OnBonusClick(Ref<SceneObject> btn) = 0;
    /// The next song.
    virtual void OnNextPlay() = 0;
};

}  // namespace Quenvar::Music
