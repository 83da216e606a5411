#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/UserDataValue.h"
#include "data/records/UserData.h"
#include "data/records/UserLibraryData.h"
#include "data/records/UserYoutubeData.h"
#include "data/tables/LocalisitionConfigData.h"

namespace Quenvar::Music::Data {

/// The program-wide holder of the loaded save records and the video-site region, with the few texts
/// that are needed before the design tables have loaded.
class StaticData {
public:
    /// The holder of this run of the game.
    static StaticData& Current();

    /// The video site's trending page, for the trending reader.
    std::string youtubeMusicTrendingUrl;
    /// Two-letter country code; empty until region detection sets it.
    std::string regionCode;
    /// The countries whose regional lists the video site is asked for; region detection keeps a country
    /// only when it is one of these.
    std::vector<std::string> youtubeRegionList = DefaultYoutubeRegions();
    /// Set by the boot screen; absent before.
    std::optional<UserData> userData;
    std::optional<UserLibraryData> userLibraryData;
    std::optional<UserYoutubeData> userYoutubeData;

    /// Applies the recognised keys of `dataDic` to the player record, in memory only, in a fixed order;
    /// unknown keys are ignored. "life" also starts or stops the life clock. A value of the wrong kind
    /// stops at its key: the keys before it are applied, the rest are not, and the result is false, as
    /// it is when there is no player record.
    static bool UpdateUserData(const UserDataChanges& dataDic);

    /// The built-in text of `key` in the current language; the key itself when there is none or the
    /// language is neither English nor Vietnamese; empty for an empty key.
    static std::string GetLocalisitionValue(std::string_view key);

    /// The built-in text row of `key`, or null.
    static const LocalisitionConfigData* BuiltInText(std::string_view key);
    static const std::map<std::string, LocalisitionConfigData, std::less<>>& PartOfLocalisition();

    /// The row's text in the language of the per-user settings, or its key for an unknown language.
    static std::string InCurrentLanguage(const LocalisitionConfigData& row);

private:
    /// The countries for which the video site publishes trending lists.
    static std::vector<std::string> DefaultYoutubeRegions();
};

}  // namespace Quenvar::Music::Data
