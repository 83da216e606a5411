/*
 * Checks the game's economy tables against each other and against the songs, covers and texts they
 * refer to, and returns the faults as a list instead of stopping at the first. Check builds a
 * Checker whose Run goes through the tables in a fixed order, which is also the order of the
 * faults. Each pass opens its table and walks it with a shared row counter, from which a fault
 * gets its table name and line. Checks of single rows come first in a pass, and most checks on a
 * table's size or sum follow its loop.
 */
#include "Economy.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LevelConfigDataMap.h"
#include "data/tables/LocalisitionConfigDataMap.h"
#include "data/tables/PlayGiftConfigDataMap.h"
#include "data/tables/PlayRewardConfigDataMap.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "data/tables/ShopConfigDataMap.h"
#include "data/tables/SpinBonusConfigDataMap.h"

namespace Quenvar::Content::Economy {
namespace {

namespace Data = Music::Data;
using Data::CostType;
using Data::RewardType;

constexpr int kTopLevel = 58;       // the player level never passes it
constexpr int kWheelTotal = 10000;  // the wheel draws from 1 to 9999
constexpr int kLastGiftRate = 99;   // the gift draw runs from 0 to 99
constexpr int kDays = 7;
constexpr int kSteps = 7;  // the daily ladder of free rewards
constexpr int kWheelSlots = 8;
constexpr int kStars = 6;  // three stars, then three crowns

// The members table and row form a cursor that Fail reads. A pass that needs a second table must
// fetch it through content.tables.Get, because another Open would put the wrong table name on the
// faults that follow.
class Checker {
public:
    // Keeps a reference, so the content must outlive the checker.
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
    std::string_view table;  // the table being checked
    std::size_t row = 0;     // and its row

    /// Starts on `name`, whose rows the loop that follows walks through `row`.
    template <class Map>
    const Map& Open(std::string_view name) {
        // The name and the Map type are given separately and must belong together, since the name
        // is what leads Fail to the line. The row isn't reset here; each loop starts it at 0.
        table = name;
        return content.tables.Get<Map>();
    }
    /// A fault in the current row.
    void Fail(std::string message) {
        // Needs row to point at a row of the open table, so it belongs inside the loops. After a
        // loop row is past the end, and FailTable is the one to use.
        problems.push_back({std::string(table), content.tables.Line(table, row), std::move(message)});
    }
    /// A fault in the current table as a whole.
    void FailTable(std::string message) { problems.push_back({std::string(table), 0, std::move(message)}); }

    bool HasText(const std::string& key) const {
        return content.tables.Get<Data::LocalisitionConfigDataMap>().datas.contains(key);
    }
    void GoldOrDiamonds(RewardType kind, const char* column) {
        if (kind != RewardType::RewardType_Gold && kind != RewardType::RewardType_Diamon)
            Fail(fmt::format("{} {} is not gold or diamonds", column,
                             Tables::Spelled(kind, Data::RewardTypeNames)));
    }
    void Positive(double value, const char* column) {
        if (value <= 0) Fail(fmt::format("{} should be above 0", column));
    }
    // The amount is looked at only when the currency is right, so a row gets at most one fault
    // from here. Free items must be sorted out by the caller, as free isn't accepted as a
    // currency.
    void Price(CostType cost, float value, const char* type, const char* column) {
        if (cost != CostType::CostType_Gold && cost != CostType::CostType_Diamon)
            Fail(fmt::format("{} {} is not paid in gold or diamonds", type,
                             Tables::Spelled(cost, Data::CostTypeNames)));
        else
            Positive(value, column);
    }

    void Levels() {
        const auto& levels = Open<Data::LevelConfigDataMap>("levelconfig").datas;
        // Starting at 0 means that the first row, too, needs an exp above 0.
        int lastExp = 0;
        for (row = 0; row < levels.size(); ++row) {
            const auto& level = levels[row];
            if (level.level != static_cast<int>(row))
                Fail(fmt::format("level {} should be {}", level.level, row));
            if (level.exp <= lastExp) Fail("exp should grow from level to level");
            // Taken over even from a faulty row, so the next row is compared with its direct
            // neighbour. With exp 100, 50, 80 only the second row is reported.
            lastExp = level.exp;
        }
        // Level 0 has a row of its own, so 58 as the top level means 59 rows.
        if (levels.size() != kTopLevel + 1)
            FailTable(fmt::format("the levels should run from 0 to {}", kTopLevel));
    }

    void Rewards() {
        const auto& rewards = Open<Data::PlayRewardConfigDataMap>("playrewardconfig").datas;
        for (row = 0; row < rewards.size(); ++row) {
            const auto& reward = rewards[row];
            // Rows count from 0 and stars from 1. Because the star must match its place, a
            // missing, doubled or swapped row shows up at the first place that is out of step.
            if (reward.star != static_cast<int>(row + 1))
                Fail(fmt::format("this row should be for star {}", row + 1));
            Positive(reward.gold, "gold");
            Positive(reward.exp, "exp");
        }
        if (rewards.size() != kStars) FailTable(fmt::format("stars 1 to {} each need a row", kStars));
    }

    void Gifts() {
        const auto& gifts = Open<Data::PlayGiftConfigDataMap>("playgiftconfig").datas;
        // Below the lowest draw, so that a first rate of 0 is accepted.
        int last = -1;
        for (row = 0; row < gifts.size(); ++row) {
            const auto& gift = gifts[row];
            // Each rate is the highest draw that its gift covers. With rates 49, 89 and 99 the
            // gifts take 50, 40 and 10 of the hundred draws. A rate equal to the one before would
            // leave its gift no draw at all.
            if (gift.rate <= last) Fail("rates are running thresholds and should grow row by row");
            last = gift.rate;
            auto kind = gift.reward.rewardType;
            if (kind != RewardType::RewardType_Gold && kind != RewardType::RewardType_Diamon &&
                kind != RewardType::RewardType_Life)
                Fail(fmt::format("a gift of {} is not granted by the game",
                                 Tables::Spelled(kind, Data::RewardTypeNames)));
            Positive(gift.reward.rewardCount, "rewardCount");
        }
        // A lower last rate would leave some draws without a gift. An empty table is caught here
        // too, as last is then still -1.
        if (last != kLastGiftRate) FailTable(fmt::format("the last rate should be {}", kLastGiftRate));
    }

    void Shop() {
        const auto& items = Open<Data::ShopConfigDataMap>("shopconfig").datas;
        for (row = 0; row < items.size(); ++row) {
            const auto& item = items[row];
            // A free item skips the price check altogether, so its costValue isn't looked at. The
            // rest of the row is checked whatever the cost type.
            if (item.costType == CostType::CostType_Ads)
                Fail("advertisements are not shown, so this row leads nowhere");
            else if (item.costType != CostType::CostType_Free)
                Price(item.costType, item.costValue, "costType", "costValue");
            if (item.shopType == Data::ShopType::ShopType_Energy) Fail("energy is not sold");
            Positive(item.value, "value");
            if (!HasText(item.name)) Fail(fmt::format("name \"{}\" has no text", item.name));
            if (!HasText(item.pack_string))
                Fail(fmt::format("pack_string \"{}\" has no text", item.pack_string));
        }
    }

    /// The daily ladder of free rewards, one step after another.
    void Advertised() {
        const auto& steps = Open<Data::AdsRewardConfigDataMap>("adsrewardconfig").datas;
        for (row = 0; row < steps.size(); ++row) {
            if (steps[row].id != static_cast<int>(row + 1))
                Fail(fmt::format("this row should be for step {}", row + 1));
            GoldOrDiamonds(steps[row].rewardType, "rewardType");
            Positive(steps[row].rewardValue, "rewardValue");
        }
        // The loop compares ids with positions only, so a ladder cut short would pass it; the
        // count catches that.
        if (steps.size() != kSteps) FailTable(fmt::format("steps 1 to {} each need a row", kSteps));
    }

    void Daily() {
        const auto& days = Open<Data::DailyRewardConfigDataMap>("dailyrewardconfig").datas;
        for (row = 0; row < days.size(); ++row) {
            if (days[row].id != static_cast<int>(row + 1))
                Fail(fmt::format("this row should be for day {}", row + 1));
            GoldOrDiamonds(days[row].rewardType, "rewardType");
            Positive(days[row].rewardValue, "rewardValue");
        }
        if (days.size() != kDays) FailTable(fmt::format("days 1 to {} each need a row", kDays));
    }

    void Wheel() {
        const auto& slots = Open<Data::SpinBonusConfigDataMap>("spinbonusconfig").datas;
        // Sums the weights of every row, faulty ones included, so one wrong weight can be reported
        // both on its row and in the total.
        long total = 0;
        for (row = 0; row < slots.size(); ++row) {
            const auto& slot = slots[row];
            if (slot.id != static_cast<int>(row + 1))
                Fail(fmt::format("this row should be slot {}", row + 1));
            GoldOrDiamonds(slot.rewardType, "rewardType");
            Positive(slot.rewardValue, "rewardValue");
            Positive(slot.rewardRate, "rewardRate");
            total += slot.rewardRate;
        }
        if (slots.size() != kWheelSlots) FailTable(fmt::format("the wheel has {} slots", kWheelSlots));
        // Eight slots of 1250 each would fit exactly. Changing one weight means changing another
        // by the same amount the other way.
        if (total != kWheelTotal)
            FailTable(fmt::format("the weights add up to {}, not {}", total, kWheelTotal));
    }

    void Songs() {
        // Fetched without Open, since the faults found here belong to the song table.
        const auto& albums = content.tables.Get<Data::GameAlbumsConfigDataMap>();
        const auto& songs = Open<Data::GameSongsConfigDataMap>("gamesongconfig");
        // An empty unlock-cost cell reads as the row's default.
        const auto noCost = Data::GameSongsConfigData().unlockCost;
        int lastLevel = 0;
        // Needs a pass of its own, because the highest level in use must be known before the first
        // row is judged. If that level is 12, a song for sale at level 12 is accepted, while one
        // at level 5 is reported as barring level 6.
        for (const auto& song : songs.datas) lastLevel = std::max(lastLevel, song.unlockLevel);
        for (row = 0; row < songs.datas.size(); ++row) {
            const auto& song = songs.datas[row];
            if (!content.songs.contains(song.id)) Fail(fmt::format("song {} has no score", song.id));
            if (!content.songCovers.contains(song.songImage))
                Fail(fmt::format("there is no cover {}", song.songImage));
            // Album 0 means that the song is in no album, so it isn't looked up.
            if (song.albumID != 0 && !albums.GetAlbumByID(song.albumID))
                Fail(fmt::format("there is no album {}", song.albumID));
            if (song.unlockLevel < 0 || song.unlockLevel > kTopLevel)
                Fail(fmt::format("level {} is never reached", song.unlockLevel));
            if (song.difficultLevel < 1 || song.difficultLevel > 4) Fail("difficultLevel should be 1 to 4");
            // Only one branch of this chain applies to a song: advertisements are refused, a
            // purchase needs a valid price, and any other type must have none. The two level
            // checks below run on their own, so a song can be reported by them as well.
            if (song.unlockType == Data::SongUnlockType::SongUnlockType_WatchAds)
                Fail("advertisements are not shown, so this song could never be unlocked");
            else if (song.unlockType == Data::SongUnlockType::SongUnlockType_Purchase)
                Price(song.unlockCost, song.unlockValue, "unlockCost", "unlockValue");
            else if (song.unlockCost != noCost || song.unlockValue != 0)
                Fail("a song unlocked by level has no price");
            // A new player is given level 0 as songs held by level, which is all that a rebuild of
            // ownership after an update leaves of it.
            if (song.unlockLevel == 0 && song.unlockType != Data::SongUnlockType::SongUnlockType_Level)
                Fail("every song of level 0 is a new player's, so it is unlocked by level");
            // The next level needs a star on every song of this one, and a song not owned has none.
            if (song.unlockType == Data::SongUnlockType::SongUnlockType_Purchase &&
                song.unlockLevel < lastLevel)
                Fail(fmt::format("level {} could only be reached by buying this song", song.unlockLevel + 1));
        }
        for (int id : content.songs)
            if (!songs.GetDataByID(id))
                problems.push_back({"", 0, fmt::format("the score of song {} is not in the song table", id)});
    }

    void Albums() {
        const auto& songs = content.tables.Get<Data::GameSongsConfigDataMap>();
        const auto& albums = Open<Data::GameAlbumsConfigDataMap>("gamealbumconfig").datas;
        for (row = 0; row < albums.size(); ++row) {
            const auto& album = albums[row];
            Price(album.costType, album.costValue, "costType", "costValue");
            // Songs name their album, not the other way round, so an album's songs are found by
            // searching the song table.
            if (songs.GetSongsOnAlbum(album.id).empty()) Fail(fmt::format("album {} has no songs", album.id));
            // For "rock.png" the picture looked for is "rock_banner.png". The ending is compared
            // exactly, so "rock.PNG" isn't recognised.
            const auto& banner = album.albumBanner;
            // The game finds the banner by putting "_banner" before the extension, in the album's package.
            auto bannerPicture =
                banner.ends_with(".png") ? banner.substr(0, banner.size() - 4) + "_banner.png" : "";
            if (!content.albumCovers.contains(album.albumImage))
                Fail(fmt::format("there is no cover {}", album.albumImage));
            if (!content.albumCovers.contains(bannerPicture))
                Fail(fmt::format("there is no banner {} for {}", bannerPicture, banner));
        }
    }

    void LevelPrices() {
        const auto& songs = content.tables.Get<Data::GameSongsConfigDataMap>();
        const auto& prices = Open<Data::PurchaseLevelConfigDataMap>("purchaselevelconfig").datas;
        // The loop below has nothing to report for an empty table, so this must be checked apart.
        if (prices.empty()) FailTable("the music tab shows the level of the first row, so one is needed");
        // A level given no cost type is free: the game leaves the row's price as it was made.
        const Data::PurchaseLevelConfigData free;
        for (row = 0; row < prices.size(); ++row) {
            const auto& price = prices[row];
            bool used = std::any_of(songs.datas.begin(), songs.datas.end(),
                                    [&](const auto& song) { return song.unlockLevel == price.level; });
            // Several songs may share a level; one is enough for the price to have a use.
            if (!used) Fail(fmt::format("no song belongs to level {}", price.level));
            // A row counts as free only if both fields are still at their defaults. Setting just
            // one of them sends the row through the price check.
            if (price.costType != free.costType || price.costValue != free.costValue)
                Price(price.costType, price.costValue, "costType", "costValue");
        }
    }

    void Texts() {
        const auto& texts = Open<Data::LocalisitionConfigDataMap>("localisitionconfig").datas;
        const auto& keys = content.tables.TextKeys();
        // Walks the keys and not the texts, so that row is a position Line can turn into a line of
        // the table. Every key must be present in the texts, because each is looked up without a
        // test.
        for (row = 0; row < keys.size(); ++row) {
            const auto& text = texts.at(keys[row]);
            // The two languages are checked apart, so a row that lacks both is reported twice.
            if (text.en_value.empty()) Fail("en_value is empty");
            if (text.vi_value.empty()) Fail("vi_value is empty");
        }
    }
};

}  // namespace

// An empty list means that no check found a fault.
std::vector<Problem> Check(const Content& content) {
    return Checker(content).Run();
}

}  // namespace Quenvar::Content::Economy
