/*
 * Keeps the loaded save records in one shared instance, applies batches of changes to the player
 * record, and supplies a few texts built into the program. A batch is matched against a fixed
 * table of writers; each writer converts or type-checks its value before it touches the field, and
 * the first refusal ends the batch. The player record must have been set before an update can
 * succeed, and nothing here saves it to disk. Text lookups go from a key to its built-in row, and
 * then to the language that `DataHooks` reports at that moment.
 */
#include "data/StaticData.h"

#include <array>
#include <cmath>
#include <functional>

#include "data/DataConstants.h"
#include "data/DataHooks.h"
#include "data/tables/Language.h"
#include "data/tables/TableText.h"
#include "engine/Log.h"
#include "engine/Shared.h"

namespace Quenvar::Music::Data {
namespace {

/// A whole number taken from any number or numeric text: floats round to the nearest, halves to the
/// even neighbour. Nothing when the value is not a number or lies outside 32 bits.
std::optional<std::int32_t> Converted(const UserDataValue& value) {
    // The bounds are compared before any narrowing, so a 64-bit 3000000000 is refused rather than
    // wrapped to a negative number.
    auto inRange = [](auto number) { return number >= INT32_MIN && number <= INT32_MAX; };
    // An absent value counts as 0, so a number field given no value is cleared and the batch goes
    // on.
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (auto* number = std::get_if<std::int64_t>(&value)) {
        if (inRange(*number)) return std::int32_t(*number);
    }
    if (auto* number = std::get_if<double>(&value)) {
        // nearbyint rounds halves to even in the default rounding mode.
        double rounded = std::nearbyint(*number);
        // The range is checked after rounding: 2.5 gives 2, 3.5 gives 4, and 2147483647.4 still
        // fits as 2147483647. Infinity and NaN must be stopped here, because casting them to an
        // integer is undefined.
        if (std::isfinite(rounded) && inRange(rounded)) return std::int32_t(rounded);
    }
    if (auto* text = std::get_if<std::string>(&value)) {
        try {
            // An exception from the parser only means that the text is no number: it is swallowed,
            // and the value falls through to the empty result below.
            return TableText::ParseInt(*text);
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

/// Sets a field of an exact type; an absent value clears it. False for a value of another type.
template <class Field>
bool SetExact(Field& field, const UserDataValue& value, bool absentAllowed = true) {
    // With `absentAllowed` false, an absent value goes on to the type check below and fails it, so
    // the field keeps what it had.
    if (std::holds_alternative<std::monostate>(value) && absentAllowed) {
        field = Field();
        return true;
    }
    // No conversion is made between types: a 32-bit number offered to a field of 64 bits is
    // refused, even though its value would fit.
    auto* exact = std::get_if<Field>(&value);
    if (exact) field = *exact;
    return exact != nullptr;
}

// Writes the field only when the conversion succeeds, so a refused value leaves the old number in
// place.
bool SetConverted(std::int32_t& field, const UserDataValue& value) {
    std::optional<std::int32_t> number = Converted(value);
    if (number) field = *number;
    return number.has_value();
}

// Keeps `changeLifeTime` in step with `life`: 0 means that no life is due, anything else is the
// moment when the next one comes. At 999 lives or more the clock stops. Below that it starts only
// if it was stopped, so spending a second life does not push back a wait already under way. With
// 998 lives and a stopped clock at time 1000000, the next life is due at 1900000.
void RunLifeClock(UserData& user) {
    if (user.life >= MAX_LIFE) {
        user.changeLifeTime = 0;
    } else if (user.changeLifeTime == 0) {
        user.changeLifeTime = DataHooks::Current().Now() + TIME_ADD_LIFE;
    }
}

// Pairs a key of the change batch with the function that stores its value. `apply` returns false
// when it refuses the value, and the caller then abandons the rest of the batch.
struct KeyWriter {
    std::string_view key;
    std::function<bool(UserData&, const UserDataValue&)> apply;
};

/// The keys in the order in which they are applied.
const std::array<KeyWriter, 20>& KeyWriters() {
    using V = const UserDataValue&;
    // The position in this table matters, as "life" stands before "changeLifeTime": a batch with
    // both first lets the life clock set the time, and then the explicit time replaces it. In the
    // other order, the clock could alter the time just given. The array size must match the number
    // of rows, since a missing row would leave an entry with an empty key and no function to call.
    static const std::array<KeyWriter, 20> writers{{
        {"playerName", [](UserData& u, V v) { return SetExact(u.playerName, v); }},
        {"playerNameHistory", [](UserData& u, V v) { return SetExact(u.playerNameHistory, v); }},
        {"avatarID", [](UserData& u, V v) { return SetExact(u.avatarID, v, false); }},
        {"level", [](UserData& u, V v) { return SetConverted(u.level, v); }},
        {"levelClaim", [](UserData& u, V v) { return SetConverted(u.levelClaim, v); }},
        {"rateDay", [](UserData& u, V v) { return SetConverted(u.dayRate, v); }},
        {"exp", [](UserData& u, V v) { return SetConverted(u.exp, v); }},
        {"gold", [](UserData& u, V v) { return SetConverted(u.gold, v); }},
        {"diamon", [](UserData& u, V v) { return SetConverted(u.diamon, v); }},
        {"life",
         [](UserData& u, V v) {
             // The clock is adjusted only after the new number of lives is stored, because it
             // decides by that number.
             if (!SetConverted(u.life, v)) return false;
             RunLifeClock(u);
             return true;
         }},
        {"songsOwner", [](UserData& u, V v) { return SetExact(u.songsOwner, v); }},
        {"albumsOwner", [](UserData& u, V v) { return SetExact(u.albumsOwner, v); }},
        {"songsFavourite", [](UserData& u, V v) { return SetExact(u.songsFavourite, v); }},
        {"freeWheel", [](UserData& u, V v) { return SetExact(u.freeWheel, v, false); }},
        {"dailyContinueRewards", [](UserData& u, V v) { return SetExact(u.dailyContinueRewards, v); }},
        {"rateValue", [](UserData& u, V v) { return SetConverted(u.rateValue, v); }},
        {"freeWatchWheel", [](UserData& u, V v) { return SetConverted(u.freeWatchWheel, v); }},
        {"LevelPurchased", [](UserData& u, V v) { return SetExact(u.levelsPurchased, v); }},
        {"changeLifeTime", [](UserData& u, V v) { return SetExact(u.changeLifeTime, v, false); }},
        {"lastBuyFree", [](UserData& u, V v) { return SetExact(u.lastBuyFree, v); }},
    }};
    return writers;
}

}  // namespace

StaticData& StaticData::Current() {
    return Shared<StaticData>();
}

// Works directly on the shared record, without a copy to roll back to. If a batch holds "gold" as
// 50, "life" as a list of strings and a new "songsOwner", the gold is changed, "life" is refused
// and "songsOwner" is never looked at.
bool StaticData::UpdateUserData(const UserDataChanges& dataDic) {
    auto& user = Current().userData;
    if (!user) {
        Log::Error("UpdateUserData: there is no player record yet");
        return false;
    }
    // The loop runs over the writers and not over the batch, which is what makes the order fixed:
    // the map itself would hand out its keys alphabetically. It also means that an unknown key
    // passes without a log entry.
    for (const KeyWriter& writer : KeyWriters()) {
        // The map's transparent comparison lets the key be looked up as a string view, without
        // building a string for each writer.
        auto found = dataDic.find(writer.key);
        if (found == dataDic.end()) continue;
        if (!writer.apply(*user, found->second)) {
            Log::Error("UpdateUserData: the value of \"{}\" is of the wrong kind", writer.key);
            return false;
        }
    }
    return true;
}

// Falling back to the key keeps a missing text visible on screen as its name instead of leaving a
// blank.
std::string StaticData::GetLocalisitionValue(std::string_view key) {
    if (key.empty()) return {};
    const LocalisitionConfigData* row = BuiltInText(key);
    return row ? InCurrentLanguage(*row) : std::string(key);
}

// The pointer leads into a table that is never changed after it is built, so it stays valid until
// the program ends.
const LocalisitionConfigData* StaticData::BuiltInText(std::string_view key) {
    const auto& texts = PartOfLocalisition();
    auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

std::string StaticData::InCurrentLanguage(const LocalisitionConfigData& row) {
    // The hook is asked on each call, so a change of language shows in the next text fetched. The
    // cast accepts any number; one that matches neither case leaves the switch and yields the key.
    switch (Language(DataHooks::Current().language())) {
        case Language::English: return row.en_value;
        case Language::Viet: return row.vi_value;
    }
    return row.key;
}

// Built on the first call and shared by all later ones; the initialisation of a local static runs
// once even when several threads arrive together.
const std::map<std::string, LocalisitionConfigData, std::less<>>& StaticData::PartOfLocalisition() {
    static const auto texts = [] {
        struct Text {
            const char* key;
            const char* english;
            const char* vietnamese;
        };
        // Each row needs all three texts, as one left out would be a null pointer. A placeholder
        // such as {0} is stored as it stands and is not filled in by the lookups here.
        static constexpr Text rows[] = {
            {"notice_download", "Need download {0}KB to play game!", "Cần tải {0} KB để vào game!"},
            {"error_network", "Please enable Internet / WIFI to download resources",
             "Vui lòng kết nối Internet / Wifi để tải dữ liệu"},
            {"error_retry_update", "Retry update?", "Cập nhật lại?"},
            {"notice", "Notice!!", "Nhắc nhở!!"},
            {"error", "Error!!!", "Lỗi!!!"},
            {"confirm", "Confirm!", "Xác nhận!"},
            {"confirm_no", "No", "Không"},
            {"confirm_yes", "Yes", "Có"},
            {"loading_load_configs", "Loading configs", "Đang tải cấu hình"},
            {"setting_youtube_policy", "Youtube Term of Service", "Điều khoản dịch vụ Youtube"},
            {"loading_check_version", "Checking version", "Đang kiểm tra phiên bản"},
            {"loading_download", "Downloading resources", "Đang tải tài nguyên"},
            {"verify_resources", "Verify resources", "Đang kiểm tra tài nguyên"},
            {"confirm_cancel", "Cancel", "Hủy bỏ"},
            {"confirm_retry", "Retry", "Thử lại"},
            {"error_network_purchase", "Please enable Internet / WIFI to download purchase",
             "Vui lòng kết nối Internet / Wifi để mua"},
            {"push_noti_1", "Many new songs have come, let's update and experience.",
             "Many new songs have come, let's update and experience."},
            {"push_noti_2", "You're full Lives (5/5). Let's play!", "You're full Lives (5/5). Let's play!"},
            {"push_noti_3", "Dont miss the daily reward, friend.", "Dont miss the daily reward, friend."},
            {"push_noti_4", "Dont miss the free spin.", "Dont miss the free spin."},
            {"push_noti_5", "Long time no see, many new songs wating for you!",
             "Long time no see, many new songs wating for you!"},
            {"push_noti_6", "Listen to some music to relax at the end of the day.",
             "Listen to some music to relax at the end of the day."},
            {"push_noti_7", "Have you passed the challenge in difficult levels?",
             "Have you passed the challenge in difficult levels?"},
            {"push_noti_8", "The rewards will increase in proportion to the time you play a song.",
             "The rewards will increase in proportion to the time you play a song."},
            {"push_noti_9", "We have a special gift for you (Gold)", "We have a special gift for you (Gold)"},
            {"push_noti_10", "We have a special gift for you (Lives)",
             "We have a special gift for you (Lives)"},
            {"push_noti_11", "We have a special gift for you (Gold)",
             "We have a special gift for you (Gold)"},
            {"push_noti_12", "We have some extra Lives for you", "We have some extra Lives for you"},
            {"push_noti_13", "We have a special gift for you (Lives)",
             "We have a special gift for you (Lives)"},
            {"push_noti_14", "We have a special gift for you (Diamonds)",
             "We have a special gift for you (Diamonds)"},
            {"push_noti_15", "We have prepared a special gift welcoming your return (Gold)",
             "We have prepared a special gift welcoming your return (Gold)"},
            {"push_noti_16", "We have prepared a special gift welcoming your return (Diamon)",
             "We have prepared a special gift welcoming your return (Diamon)"},
            {"check_connection", "Check your connection", "Kiểm tra kết nối"},
            {"error_not_support", "Mode not supported", "Không hỗ trợ chế độ chơi"},
            // Shown when the text table may be what is missing.
            // Shown only when the copy installed with the game fails too, which installing again mends.
            {"error_table_missing",
             "The game's data ({0}) could not be read, neither the downloaded copy nor the one installed "
             "with the game. Close the game and install it again to repair it.",
             "Không đọc được dữ liệu của trò chơi ({0}), cả bản đã tải về lẫn bản cài sẵn. Hãy đóng trò "
             "chơi và cài đặt lại để sửa lỗi."},
        };
        std::map<std::string, LocalisitionConfigData, std::less<>> texts;
        // `emplace` keeps the first row of a key, so a second row with the same key would be
        // ignored silently.
        for (const Text& row : rows)
            texts.emplace(row.key, LocalisitionConfigData(row.key, row.english, row.vietnamese));
        return texts;
    }();
    return texts;
}

// Called as the initialiser of `youtubeRegionList`, so the list is filled as soon as the holder
// exists and each holder has its own copy.
std::vector<std::string> StaticData::DefaultYoutubeRegions() {
    static constexpr std::string_view regions[] = {
        "AE", "BH", "DZ", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "QA", "SA", "TN", "YE", "AZ",
        "BY", "BG", "BD", "BA", "CZ", "DK", "AT", "CH", "DE", "GR", "AU", "BE", "CA", "GB", "GH", "IE",
        "IL", "IN", "JM", "KE", "MT", "NG", "NZ", "SG", "UG", "US", "ZA", "ZW", "AR", "BO", "CL", "CO",
        "CR", "DO", "EC", "ES", "GT", "HN", "MX", "NI", "PA", "PE", "PR", "PY", "SV", "UY", "VE", "EE",
        "FI", "PH", "FR", "SN", "HR", "HU", "ID", "IS", "IT", "JP", "GE", "KZ", "KR", "LU", "LT", "LV",
        "MK", "MY", "NO", "NP", "NL", "PL", "BR", "PT", "RO", "RU", "LK", "SK", "SI", "ME", "RS", "SE",
        "TZ", "TH", "TR", "UA", "PK", "VN", "HK", "TW", "CY", "LI", "PG",
    };
    // The two pointers select the vector's range constructor, which builds one string from each
    // view.
    return {std::begin(regions), std::end(regions)};
}

}  // namespace Quenvar::Music::Data
