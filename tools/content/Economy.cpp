#include "Economy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Quenvar::Content::Economy {
namespace {

constexpr int kTopLevel = 58;       // the player level never passes it
constexpr int kWheelTotal = 10000;  // the wheel draws from 1 to 9999
constexpr int kLastGiftRate = 99;   // the gift draw runs from 0 to 99
constexpr int kDays = 7;
constexpr int kWheelSlots = 8;
constexpr int kStars = 6;  // three stars, then three crowns

class Checker {
public:
    explicit Checker(const Content& content) : content(content) {}

    std::vector<Problem> Run() {
        Levels();
        Rewards();
        Gifts();
        Shop();
        Advertised();
        Daily();
        Wheel();
        Songs();
        Albums();
        LevelPrices();
        Texts();
        return problems;
    }

private:
    const Content& content;
    std::vector<Problem> problems;

    const Tables::Table& T(const char* name) { return content.tables.at(name); }
    void Fail(const Tables::Table& table, int line, std::string message) {
        problems.push_back({table.name, line, std::move(message)});
    }
    bool HasText(const std::string& key) {
        const auto& texts = T("localisitionconfig");
        return std::any_of(texts.rows.begin(), texts.rows.end(),
                           [&](const Tables::Row& row) { return texts.Text(row, "key") == key; });
    }
    void GoldOrDiamonds(const Tables::Table& table, const Tables::Row& row, const char* column) {
        auto kind = table.Enum(row, column);
        if (kind != "RewardType_Gold" && kind != "RewardType_Diamon")
            Fail(table, row.line, fmt::format("{} {} is not gold or diamonds", column, kind));
    }
    void Positive(const Tables::Table& table, const Tables::Row& row, const char* column) {
        if (table.Float(row, column) <= 0) Fail(table, row.line, fmt::format("{} should be above 0", column));
    }
    void Price(const Tables::Table& table, const Tables::Row& row, const char* type, const char* value) {
        auto cost = table.Enum(row, type);
        if (cost != "CostType_Gold" && cost != "CostType_Diamon")
            Fail(table, row.line, fmt::format("{} {} is not paid in gold or diamonds", type, cost));
        else
            Positive(table, row, value);
    }

    void Levels() {
        const auto& table = T("levelconfig");
        long expected = 0, lastExp = 0;
        for (const auto& row : table.rows) {
            if (table.Int(row, "level") != expected)
                Fail(table, row.line,
                     fmt::format("level {} should be {}", table.Int(row, "level"), expected));
            if (table.Int(row, "exp") <= lastExp)
                Fail(table, row.line, "exp should grow from level to level");
            lastExp = table.Int(row, "exp");
            ++expected;
        }
        if (expected != kTopLevel + 1)
            Fail(table, 0, fmt::format("the levels should run from 0 to {}", kTopLevel));
    }

    void Rewards() {
        const auto& table = T("playrewardconfig");
        long star = 1;
        for (const auto& row : table.rows) {
            if (table.Int(row, "star") != star)
                Fail(table, row.line, fmt::format("this row should be for star {}", star));
            Positive(table, row, "gold");
            Positive(table, row, "exp");
            ++star;
        }
        if (star != kStars + 1) Fail(table, 0, fmt::format("stars 1 to {} each need a row", kStars));
    }

    void Gifts() {
        const auto& table = T("playgiftconfig");
        long last = -1;
        for (const auto& row : table.rows) {
            long rate = table.Int(row, "rate");
            if (rate <= last)
                Fail(table, row.line, "rates are running thresholds and should grow row by row");
            last = rate;
            auto kind = table.Enum(row, "rewardType");
            if (kind != "RewardType_Gold" && kind != "RewardType_Diamon" && kind != "RewardType_Life")
                Fail(table, row.line, fmt::format("a gift of {} is not granted by the game", kind));
            Positive(table, row, "rewardCount");
        }
        if (last != kLastGiftRate) Fail(table, 0, fmt::format("the last rate should be {}", kLastGiftRate));
    }

    void Shop() {
        const auto& table = T("shopconfig");
        for (const auto& row : table.rows) {
            auto cost = table.Enum(row, "costType");
            if (cost == "CostType_Ads")
                Fail(table, row.line, "advertisements are not shown, so this row leads nowhere");
            else if (cost != "CostType_Free")
                Price(table, row, "costType", "costValue");
            if (table.Enum(row, "shopType") == "ShopType_Energy") Fail(table, row.line, "energy is not sold");
            Positive(table, row, "value");
            for (const char* key : {"name", "pack_string"})
                if (!HasText(table.Text(row, key)))
                    Fail(table, row.line, fmt::format("{} \"{}\" has no text", key, table.Text(row, key)));
        }
    }

    void Advertised() {
        const auto& table = T("adsrewardconfig");
        for (const auto& row : table.rows)
            Fail(table, row.line, "advertisements are not shown, so this reward leads nowhere");
    }

    void Daily() {
        const auto& table = T("dailyrewardconfig");
        long day = 1;
        for (const auto& row : table.rows) {
            if (table.Int(row, "id") != day)
                Fail(table, row.line, fmt::format("this row should be for day {}", day));
            GoldOrDiamonds(table, row, "rewardType");
            Positive(table, row, "rewardValue");
            ++day;
        }
        if (day != kDays + 1) Fail(table, 0, fmt::format("days 1 to {} each need a row", kDays));
    }

    void Wheel() {
        const auto& table = T("spinbonusconfig");
        long slot = 1, total = 0;
        for (const auto& row : table.rows) {
            if (table.Int(row, "id") != slot)
                Fail(table, row.line, fmt::format("this row should be slot {}", slot));
            GoldOrDiamonds(table, row, "rewardType");
            Positive(table, row, "rewardValue");
            Positive(table, row, "rewardRate");
            total += table.Int(row, "rewardRate");
            ++slot;
        }
        if (slot != kWheelSlots + 1) Fail(table, 0, fmt::format("the wheel has {} slots", kWheelSlots));
        if (total != kWheelTotal)
            Fail(table, 0, fmt::format("the weights add up to {}, not {}", total, kWheelTotal));
    }

    void Songs() {
        const auto& table = T("gamesongconfig");
        const auto& albums = T("gamealbumconfig");
        for (const auto& row : table.rows) {
            int id = static_cast<int>(table.Int(row, "id"));
            if (!content.songs.contains(id)) Fail(table, row.line, fmt::format("song {} has no score", id));
            if (!content.songCovers.contains(table.Text(row, "songImage")))
                Fail(table, row.line, fmt::format("there is no cover {}", table.Text(row, "songImage")));
            long album = table.Int(row, "albumID");
            bool known = std::any_of(albums.rows.begin(), albums.rows.end(),
                                     [&](const Tables::Row& a) { return albums.Int(a, "id") == album; });
            if (album != 0 && !known) Fail(table, row.line, fmt::format("there is no album {}", album));
            long level = table.Int(row, "unlockLevel");
            if (level < 0 || level > kTopLevel)
                Fail(table, row.line, fmt::format("level {} is never reached", level));
            long difficulty = table.Int(row, "difficultLevel");
            if (difficulty < 1 || difficulty > 4) Fail(table, row.line, "difficultLevel should be 1 to 4");
            auto unlock = table.Enum(row, "unlockType");
            if (unlock == "SongUnlockType_WatchAds")
                Fail(table, row.line, "advertisements are not shown, so this song could never be unlocked");
            else if (unlock == "SongUnlockType_Purchase")
                Price(table, row, "unlockCost", "unlockValue");
            else if (!table.Enum(row, "unlockCost").empty() || table.Float(row, "unlockValue") != 0)
                Fail(table, row.line, "a song unlocked by level has no price");
        }
        for (int id : content.songs) {
            bool listed = std::any_of(table.rows.begin(), table.rows.end(),
                                      [&](const Tables::Row& row) { return table.Int(row, "id") == id; });
            if (!listed)
                problems.push_back({"", 0, fmt::format("the score of song {} is not in the song table", id)});
        }
    }

    void Albums() {
        const auto& table = T("gamealbumconfig");
        const auto& songs = T("gamesongconfig");
        for (const auto& row : table.rows) {
            Price(table, row, "costType", "costValue");
            long id = table.Int(row, "id");
            bool filled = std::any_of(songs.rows.begin(), songs.rows.end(), [&](const Tables::Row& song) {
                return songs.Int(song, "albumID") == id;
            });
            if (!filled) Fail(table, row.line, fmt::format("album {} has no songs", id));
            auto image = table.Text(row, "albumImage");
            auto banner = table.Text(row, "albumBanner");
            // The game finds the banner by putting "_banner" before the extension, in the album's package.
            auto bannerPicture =
                banner.ends_with(".png") ? banner.substr(0, banner.size() - 4) + "_banner.png" : "";
            if (!content.albumCovers.contains(image))
                Fail(table, row.line, fmt::format("there is no cover {}", image));
            if (!content.albumCovers.contains(bannerPicture))
                Fail(table, row.line, fmt::format("there is no banner {} for {}", bannerPicture, banner));
        }
    }

    void LevelPrices() {
        const auto& table = T("purchaselevelconfig");
        const auto& songs = T("gamesongconfig");
        if (table.rows.empty())
            Fail(table, 0, "the music tab shows the level of the first row, so one is needed");
        for (const auto& row : table.rows) {
            long level = table.Int(row, "level");
            bool used = std::any_of(songs.rows.begin(), songs.rows.end(), [&](const Tables::Row& song) {
                return songs.Int(song, "unlockLevel") == level;
            });
            if (!used) Fail(table, row.line, fmt::format("no song belongs to level {}", level));
            if (table.Has(row, "costValue")) Price(table, row, "costType", "costValue");
        }
    }

    void Texts() {
        const auto& table = T("localisitionconfig");
        for (const auto& row : table.rows)
            for (const char* column : {"en_value", "vi_value"})
                if (table.Text(row, column).empty())
                    Fail(table, row.line, fmt::format("{} is empty", column));
    }
};

}  // namespace

std::vector<Problem> Check(const Content& content) {
    return Checker(content).Run();
}

}  // namespace Quenvar::Content::Economy
