#pragma once

#include <fmt/format.h>

#include <string>

#include "core/services/GameAudioMgr.h"
#include "core/services/GameEvent.h"
#include "core/services/GameEventMgr.h"
#include "core/widgets/LocalisedText.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysPara.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuGame.h"
#include "menu/MusicTabUI.h"
#include "menu/lists/LevelSongModel.h"
#include "menu/lists/MusicEntry.h"

namespace Quenvar::Music {

/// The menu's tabs in the whole game: its rows found by what they show, and fingers on them.
class TabsGame : public MenuGame {
protected:
    MainMenuSys& Menu() { return *QGameCore::GetInstance().GetSubSys<MainMenuSys>(); }
    MusicEntry& LevelList() { return *Menu().View()->Music()->LevelList(); }
    GameAudioMgr& Audio() { return QGameCore::GetInstance().GetAudioMgr(); }
    std::string Shown(const char* key, std::vector<std::string> param = {}) {
        return LocalisedText::Of(key, param);
    }

    /// Boots to the menu and lets the entry's cover come down.
    void Open(const Options& options = {}) {
        BootToMenu(options);
        Run("wait 1.2");
    }
    /// Enters the menu again, as a forced request does: the tabs are built anew from the records.
    void Reenter() {
        auto request =
            std::make_shared<MainMenuSysPara>(true, int(MainMenuSys::currentTab), 0, false, false, false);
        request->forceChange = true;
        GameEvent again(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(again);
        Run("wait 1.2");
    }
    /// The player reaches level 1, the level that the Music tab lists, and owns its songs of the level kind
    /// as reaching it gives them; the tabs are built anew.
    void ReachLevelOne() {
        Player().level = 1;
        const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
        for (const Data::GameSongsConfigData& song : songs->GetSongByLevel(1))
            if (song.unlockType == Data::SongUnlockType::SongUnlockType_Level &&
                !Player().songsOwner.GetDataByID(song.id))
                Player().songsOwner.songsOwner.emplace_back(song.id, song.unlockType);
        Reenter();
    }
    /// Lets a tap's debounce pass and a dialog come up.
    void Pause() { Run("wait 0.6"); }

    /// A tap on the middle of `object`, through real hit testing.
    void TapOn(const Ref<SceneObject>& object) {
        ASSERT_TRUE(object);
        auto rect = driver->RectOf(*object);
        ASSERT_TRUE(rect);
        Run(fmt::format("down 0 {} {}", rect->Center().x, rect->Center().y));
        Run(fmt::format("up 0"));
    }
    /// A finger from one point to another in steps, then lifted.
    void Swipe(float fromX, float fromY, float toX, float toY, int steps = 8) {
        Run(fmt::format("down 0 {} {}", fromX, fromY));
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            Run(fmt::format("move 0 {} {}", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t));
        }
        Run("up 0");
    }

    /// Shows the Music tab with the row of `songID` on screen, and answers that row.
    Ref<SceneObject> SongRow(int songID) {
        Run("tap MusicButton");
        Run("wait 1");
        int index = -1;
        LevelList().Adapter().GetModelByID(songID, index);
        EXPECT_GE(index, 0) << "song " << songID << " is not listed";
        LevelList().Adapter().ForceScrollTo(std::max(0, index - 1));
        Run("wait 0.1");
        auto* list = LevelList().List();
        auto* holder = list ? list->HolderAt(index) : nullptr;
        EXPECT_TRUE(holder) << "song " << songID << " has no row";
        return holder ? holder->RootRef() : nullptr;
    }
    /// The row's part of that name, when it shows.
    static Ref<SceneObject> Part(const Ref<SceneObject>& row, std::string_view name) {
        auto part = row ? row->Find(name) : nullptr;
        return part && part->ActiveInHierarchy() ? part : nullptr;
    }
    static std::string TextOf(const Ref<SceneObject>& object) {
        if (!object) return {};
        auto label = object->Get<Label>();
        if (!label) label = object->GetInChildren<Label>();
        return label ? label->Text() : std::string();
    }
    bool MusicPlaying() {
        auto source = Audio().MusicSource();
        return source && source->IsPlaying();
    }
};

}  // namespace Quenvar::Music
