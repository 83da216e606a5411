#include "GameTables.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalisitionConfigData.h"
#include "data/tables/PlayGiftConfigDataMap.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "data/tables/ShopConfigDataMap.h"
#include "data/tables/SpinBonusConfigDataMap.h"
#include "data/tables/TableText.h"
#include "engine/Log.h"

namespace Quenvar::Content {
namespace {

namespace Data = Music::Data;

/// Calls `visit(line, row)` on every row of the table `Map`, if it has been read.
template <class Map, class Visit>
void EachRow(const Data::LocalDataManager& reader, const std::vector<int>& lines, Visit visit) {
    const Map* map = reader.GetDataMap<Map>();
    for (std::size_t i = 0; map && i < map->datas.size(); ++i) visit(lines[i], map->datas[i]);
}

/// Enumeration cells may give a member by its number, and the game keeps whatever number it is given;
/// one that names no member is a value that nothing in the game handles.
void CheckMembers(const Data::LocalDataManager& reader, std::string_view name, const std::vector<int>& lines,
                  std::vector<Tables::Problem>& problems) {
    auto member = [&](int line, std::string_view column, auto value, const auto& names,
                      std::string_view enumeration) {
        if (!Tables::IsMember(value, names))
            problems.push_back(
                {line, fmt::format("{} {} names no {}", column, static_cast<int>(value), enumeration)});
    };
    auto reward = [&](int line, const auto& row) {
        member(line, "rewardType", row.rewardType, Data::RewardTypeNames, "RewardType");
    };
    if (name == "playgiftconfig") {
        EachRow<Data::PlayGiftConfigDataMap>(reader, lines, [&](int line, const auto& row) {
            member(line, "rewardType", row.reward.rewardType, Data::RewardTypeNames, "RewardType");
        });
    } else if (name == "adsrewardconfig") {
        EachRow<Data::AdsRewardConfigDataMap>(reader, lines, reward);
    } else if (name == "dailyrewardconfig") {
        EachRow<Data::DailyRewardConfigDataMap>(reader, lines, reward);
    } else if (name == "spinbonusconfig") {
        EachRow<Data::SpinBonusConfigDataMap>(reader, lines, reward);
    } else if (name == "shopconfig") {
        EachRow<Data::ShopConfigDataMap>(reader, lines, [&](int line, const auto& row) {
            member(line, "shopType", row.shopType, Data::ShopTypeNames, "ShopType");
            member(line, "costType", row.costType, Data::CostTypeNames, "CostType");
        });
    } else if (name == "gamealbumconfig") {
        EachRow<Data::GameAlbumsConfigDataMap>(reader, lines, [&](int line, const auto& row) {
            member(line, "costType", row.costType, Data::CostTypeNames, "CostType");
        });
    } else if (name == "gamesongconfig") {
        // An empty unlock-cost cell reads as the row's default, which is deliberately no member.
        const auto noCost = Data::GameSongsConfigData().unlockCost;
        EachRow<Data::GameSongsConfigDataMap>(reader, lines, [&](int line, const auto& row) {
            member(line, "unlockType", row.unlockType, Data::SongUnlockTypeNames, "SongUnlockType");
            if (row.unlockCost != noCost)
                member(line, "unlockCost", row.unlockCost, Data::CostTypeNames, "CostType");
        });
    } else if (name == "purchaselevelconfig") {
        EachRow<Data::PurchaseLevelConfigDataMap>(reader, lines, [&](int line, const auto& row) {
            member(line, "costType", row.costType, Data::CostTypeNames, "CostType");
        });
    }
}

/// The game's own message without the line, which the build puts in front of it already.
std::string Reason(const Data::LocalDataManager::Failure& failure, std::string_view row) {
    std::string reason = failure.message;
    std::string prefix = fmt::format("line {}: ", failure.line);
    if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
    if (row.empty()) reason = "an empty line is a row, and the game cannot read it: " + reason;
    return reason;
}

}  // namespace

std::vector<Tables::Problem> GameTables::Read(std::string_view name, std::string_view text) {
    auto problems = Tables::Lint(name, text);

    // The failures are reported by the build with their file; the game's log would say them twice.
    struct Quiet {
        Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
        ~Quiet() { Log::SetSink(std::move(previous)); }
    } quiet;

    // The game gives up on a table at its first bad row. Reading it again without that row finds the
    // next one, so that a single build names them all; `numbers` keeps each line's place in the file.
    auto lines = Music::Data::TableText::Lines(text);
    std::vector<int> numbers(lines.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    std::string current(text);
    bool read = false;
    while (!read) {
        std::size_t failuresBefore = reader.Failures().size();
        reader.OnTextFileLoaded(name, current);
        read = reader.Failures().size() == failuresBefore;
        if (read) break;
        const auto& failure = reader.Failures().back();
        auto at = static_cast<std::size_t>(failure.line);
        if (at < 2 || at > lines.size()) {
            // A fault in no single row (an empty text): nothing is left to read.
            problems.push_back({0, failure.message});
            break;
        }
        problems.push_back({numbers[at - 1], Reason(failure, lines[at - 1])});
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at - 1));
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at - 1));
        // Every line keeps its end, so that an empty last line stays a row.
        current.clear();
        for (std::string_view line : lines) current.append(line).push_back('\n');
    }

    if (read) {
        std::vector<int> rows(numbers.begin() + 1, numbers.end());  // every line after the header is a row
        CheckMembers(reader, name, rows, problems);
        if (name == "localisitionconfig") {
            textKeys.clear();
            for (std::size_t i = 1; i < lines.size(); ++i) {
                Music::Data::LocalisitionConfigData row;
                row.InitWithStr(lines[i], ';');
                textKeys.push_back(row.key);
            }
        }
        rowLines.insert_or_assign(std::string(name), std::move(rows));
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Tables::Problem& a, const Tables::Problem& b) { return a.line < b.line; });
    return problems;
}

int GameTables::Line(std::string_view name, std::size_t row) const {
    auto found = rowLines.find(name);
    if (found == rowLines.end() || row >= found->second.size())
        throw std::logic_error(fmt::format("{} has no row {}", name, row));
    return found->second[row];
}

}  // namespace Quenvar::Content
