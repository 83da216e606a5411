/*
 * Turns table texts into typed tables and keeps them in one registry keyed by class.
 * `StartLoadConfig` sets the counter; each `Step` then asks the text source for one table, `Read`
 * parses it, and the counter drops whether or not that worked. `OnTextFileLoaded` feeds the same
 * parser and counter with a text handed in directly. The source must be set before the first
 * `Step`, because `Step` does not come back to a table it has passed.
 */
#include "data/tables/LocalDataManager.h"

#include <array>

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
#include "data/tables/TableError.h"
#include "data/tables/TableText.h"
#include "engine/Log.h"
#include "engine/Shared.h"

namespace Quenvar::Music::Data {
namespace {

// Ties a file name to the class that parses its text. `type` must be the class that `make` builds,
// since `GetDataMap` casts on the strength of that key alone.
struct TableKind {
    std::string_view fileName;
    std::type_index type;
    std::unique_ptr<LocalDataMapBase> (*make)();
};

template <class T>
TableKind Kind(std::string_view fileName) {
    return {fileName, typeid(T), []() -> std::unique_ptr<LocalDataMapBase> { return std::make_unique<T>(); }};
}

// The array order is the loading order. Its size is repeated in `FileNames`, so adding a table
// changes both.
const std::array<TableKind, 11>& Kinds() {
    static const std::array<TableKind, 11> kinds{
        Kind<LevelConfigDataMap>("levelconfig"),
        Kind<PlayRewardConfigDataMap>("playrewardconfig"),
        Kind<PlayGiftConfigDataMap>("playgiftconfig"),
        Kind<ShopConfigDataMap>("shopconfig"),
        Kind<AdsRewardConfigDataMap>("adsrewardconfig"),
        Kind<DailyRewardConfigDataMap>("dailyrewardconfig"),
        Kind<GameAlbumsConfigDataMap>("gamealbumconfig"),
        Kind<GameSongsConfigDataMap>("gamesongconfig"),
        Kind<PurchaseLevelConfigDataMap>("purchaselevelconfig"),
        Kind<LocalisitionConfigDataMap>("localisitionconfig"),
        Kind<SpinBonusConfigDataMap>("spinbonusconfig"),
    };
    return kinds;
}

}  // namespace

LocalDataManager& LocalDataManager::GetInstance() {
    return Shared<LocalDataManager>();
}

std::span<const std::string_view> LocalDataManager::FileNames() {
    static const auto names = [] {
        std::array<std::string_view, 11> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = Kinds()[i].fileName;
        return names;
    }();
    return names;
}

void LocalDataManager::SetTextSource(TextSource source) {
    textSource = std::move(source);
}

void LocalDataManager::StartLoadConfig() {
    if (startLoad) return;
    startLoad = true;
    configLoadedCount = int(Kinds().size());
}

void LocalDataManager::Step() {
    // With 11 tables, the eleventh step moves `nextTable` to 11 and later calls return here.
    if (!startLoad || nextTable >= Kinds().size()) return;
    std::string_view name = Kinds()[nextTable++].fileName;
    // Every table reports, found or not, so that the boot screen does not wait for it for ever.
    std::optional<Failure> failure = Failure{std::string(name), 0, "no copy of it was found"};
    bool downloadedFailed = false, anyFound = false;
    for (TableCopy copy : {TableCopy::Downloaded, TableCopy::BuiltIn}) {
        // Without a source both copies count as not found, so the failure prepared above stands.
        CopyText got = textSource ? textSource(name, copy) : CopyText{};
        if (!got.found) continue;
        anyFound = true;
        // A good copy leaves `failure` empty and ends the loop. A bad built-in copy overwrites the
        // downloaded copy's reason, so a table adds at most one entry to `failures`.
        failure = got.text ? Read(name, *got.text)
                           : Failure{std::string(name), 0, "its package cannot be opened or lacks the text"};
        if (!failure) break;
        bool downloaded = copy == TableCopy::Downloaded;
        Log::Error("{} load error: {} ({} copy)", name, failure->message,
                   downloaded ? "downloaded" : "built-in");
        downloadedFailed = downloadedFailed || downloaded;
    }
    if (!failure && downloadedFailed) Log::Info("{} is read from its built-in copy", name);
    // Copies that were found but did not read are already logged in the loop; this covers a table
    // with no copy at all.
    if (failure && !anyFound) Log::Error("{} load error: {}", name, failure->message);
    if (failure) failures.push_back(std::move(*failure));
    --configLoadedCount;
}

int LocalDataManager::ConfigLoadedCount() {
    return GetInstance().configLoadedCount;
}

float LocalDataManager::ConfigLoadedCountPercent() {
    int tables = int(Kinds().size());
    return tables == 0 ? 0.0f : float(ConfigLoadedCount() / tables);
}

void LocalDataManager::OnTextFileLoaded(std::string_view fileName, std::optional<std::string_view> text) {
    // The destructor lowers the counter on every way out, even when an exception leaves `Read`.
    // Its test keeps a text delivered at 0 from making the counter negative.
    struct Report {
        int& count;
        ~Report() {
            if (count > 0) --count;
        }
    } report{configLoadedCount};
    if (std::optional<Failure> failure = Read(fileName, text)) Fail(std::move(*failure));
}

// Fills a new table outside the registry and stores it only once every row has parsed, so a failed
// read leaves an earlier table of the same class in place.
std::optional<LocalDataManager::Failure> LocalDataManager::Read(std::string_view fileName,
                                                                std::optional<std::string_view> text) {
    auto failed = [&](int line, std::string message) {
        return Failure{std::string(fileName), line, std::move(message)};
    };
    if (!text || text->empty()) return failed(0, "the text is empty");
    const TableKind* kind = nullptr;
    for (const TableKind& candidate : Kinds()) {
        if (candidate.fileName == fileName) kind = &candidate;
    }
    // A name that matches no table registers nothing and gives no failure.
    if (!kind) return std::nullopt;

    std::unique_ptr<LocalDataMapBase> table = kind->make();
    // The lines are views into `text`, which must stay alive until `SetMap` returns.
    std::vector<std::string_view> lines = TableText::Lines(*text);
    try {
        table->SetMap(lines);
    } catch (const TableError& error) {
        // `TableError` is itself a `std::exception`, so it has to be caught first or its line
        // number would be lost.
        return failed(error.line, error.what());
    } catch (const std::exception& error) {
        return failed(0, error.what());
    }
    // Replacing an entry destroys the old table, and pointers that `GetDataMap` gave out for it
    // dangle.
    mapDataDic[kind->type] = std::move(table);
    return std::nullopt;
}

const LocalDataMapBase* LocalDataManager::Find(std::type_index type) const {
    auto found = mapDataDic.find(type);
    return found == mapDataDic.end() ? nullptr : found->second.get();
}

void LocalDataManager::Fail(Failure failure) {
    Log::Error("{} load error: {}", failure.table, failure.message);
    failures.push_back(std::move(failure));
}

}  // namespace Quenvar::Music::Data
