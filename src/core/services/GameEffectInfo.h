#pragma once

#include <string>

namespace Quenvar::Music {

/// One reward effect: its template, how long it shows and how it plays.
struct GameEffectInfo {
    /// The effect's template among the built-in resources.
    std::string resPath;
    /// Seconds from its start until it is hidden and its `finish` runs.
    float duration = 0;
    /// 0: it plays by itself when shown; 1: a keyframe clip is started by name on its "Anim" object.
    int playType = 0;

    GameEffectInfo(std::string resPath, float duration, int playType)
        : resPath(std::move(resPath)), duration(duration), playType(playType) {}
};

}  // namespace Quenvar::Music
