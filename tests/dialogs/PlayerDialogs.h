#pragma once

#include <fmt/format.h>

#include <ctime>
#include <string>
#include <string_view>

#include "DialogFixture.h"
#include "core/services/PreserveSetting.h"
#include "core/services/ProjectSystem.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/DialogComponents.h"
#include "engine/Time.h"
#include "engine/anim/AnimComponents.h"
#include "engine/io/Package.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace Quenvar::Music {

/// The reward and player dialogs over an empty screen: the dialogs of the built content with the game's
/// texts and tables, a player record, the player's settings in a fresh folder, and a calendar the test
/// sets. The player speaks the language of their settings, as in the game.
class PlayerDialogs : public Dialogs {
protected:
    TempDir storage;

    PlayerDialogs() {
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        RegisterAnimComponents();
        RegisterDialogComponents();
        Data::DataHooks::Current().language = [] { return PreserveSetting::GetInstance().Language(); };
        PreserveSetting::GetInstance().SetUserID("tester");
        for (std::string_view table : {"localisitionconfig", "dailyrewardconfig", "spinbonusconfig"})
            LoadTable(table);
        SetDate(2024, 3, 10, 12);
        auto& player = Data::StaticData::Current().userData.emplace();
        player.playerID = "482913";
        player.playerName = "Player";
        player.gold = 1000;
        player.diamon = 20;
        player.life = 5;
    }
    ~PlayerDialogs() override { Data::StaticData::Current().userData.reset(); }

    Data::UserData& Player() { return *Data::StaticData::Current().userData; }

    /// A table as the content has it.
    void LoadTable(std::string_view name) {
        auto path = ProjectSystem::FindAssetBundlePath(fmt::format("configs/{}", name));
        ASSERT_TRUE(path) << name;
        auto package = Package::Open(*path);
        ASSERT_TRUE(package) << name;
        auto text = package->Load(name, AssetKind::Text);
        ASSERT_TRUE(text) << name;
        Data::LocalDataManager::GetInstance().OnTextFileLoaded(name, *text);
    }
    /// A table of the test's own, in the table's text format.
    static void ReplaceTable(std::string_view name, std::string_view text) {
        Data::LocalDataManager::GetInstance().OnTextFileLoaded(name, text);
    }

    /// The clock of the calendar reads that local day and hour from now on (engine time runs on from it).
    void SetDate(int year, int month, int day, int hour) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_isdst = -1;
        std::int64_t seconds = std::int64_t(std::mktime(&local)) - std::int64_t(Time::Unscaled());
        Settings::Current().Set("NOW", fmt::format("{}", seconds));
    }

    /// Whether the button of that name in the view would take a tap.
    static bool Pressable(const DialogView* view, std::string_view name) {
        auto found = view && view->Root() ? view->Root()->Find(name) : Ref<SceneObject>();
        auto button = found ? found->Get<Button>() : Ref<Button>();
        return button && button->IsInteractable() && found->ActiveInHierarchy();
    }
};

}  // namespace Quenvar::Music
