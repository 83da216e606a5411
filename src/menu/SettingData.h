#pragma once

#include <string>

#include "data/tables/Language.h"

namespace Quenvar::Music {

/// What the Setting tab shows: the player's profile, the switches and the version.
struct SettingData {
    std::string playerName;
    std::string playerID;
    /// The player level as decimal text.
    std::string playerLevel;
    int playerExp = 0;
    /// The experience that the player's level needs.
    int playerNextExp = 0;
    bool isSoundOn = false;
    bool isSoundClickOn = false;
    bool isNoticeOn = false;
    bool isVibrateOn = false;
    Data::Language language = Data::Language::English;
    std::string versionName;
    int versionCode = 0;
};

}  // namespace Quenvar::Music
