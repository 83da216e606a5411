#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// Loads the game's engine scenes ("MainMenu", "GameScene") in place of the current one, at once or over
/// later frames. It lives on the core's object, so a load it starts goes on across the load it performs.
class LevelMgr : public Component {
public:
    using OnLevelLoaded = std::function<void(int levelIdx)>;
    using OnAdditiveLevelLoaded = std::function<void(const std::string& sceneName)>;

    /// Replaces the current scene now; loading the active scene again reloads it.
    void LoadLevel(std::string_view LevelName);
    /// Replaces the current scene over later frames; `onlevelLoaded` runs one frame after it is in place,
    /// so that the new scene's objects have had their first frame.
    void LoadTargetLevelAsync(std::string_view sceneName, OnAdditiveLevelLoaded onlevelLoaded);
    /// The same by build index; `onlevelLoaded` runs in the frame the scene is in place.
    void LoadTargetLevelAsync(int levelIdx, OnLevelLoaded onlevelLoaded);
    /// Loads build index 1 and 0 in turn.
    void LoadTargetLevelAsync(OnLevelLoaded onlevelLoaded);

    const std::string& LoadedLevelName() const { return loadedLevelName; }
    void RecordLoadedLevel();

private:
    int actualLevelIdx = 0;
    std::string loadedLevelName;
};

}  // namespace Quenvar::Music
