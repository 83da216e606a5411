#include "core/app/PrepareSys.h"

#include <filesystem>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodTemplates.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/StaticData.h"
#include "data/records/SaveFile.h"
#include "data/records/UserData.h"
#include "data/records/UserLibraryData.h"
#include "data/records/UserYoutubeData.h"
#include "data/server/AssetsUpdater.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/Log.h"

namespace Quenvar::Music {
namespace {

/// The overlay's order while the game boots: over everything the menu brings.
constexpr int LoadingOrder = 100;
/// The templates that the menu needs first, read ahead while the boot screen waits anyway.
constexpr std::string_view WarmTemplates[] = {"Prefabs/MainMenuSys/MainMenu", "Prefabs/CommonSys/CommonUI"};

/// What became of the record files that could not be read at this start.
struct Damage {
    bool any = false;
    /// One could not be moved aside, so it stays in place and this run saves nothing over it.
    bool held = false;
};

/// A record file that exists but cannot be read is kept, never written over, so that nothing a player
/// had is destroyed: moved aside under a name of its own, or, when it cannot be moved, left in place and
/// held from every save. The game goes on with a new record.
template <class Record>
Record LoadOrStartAfresh(std::optional<Record> loaded, const std::filesystem::path& file,
                         Record (*startAfresh)(), Damage& damage) {
    if (loaded) return std::move(*loaded);
    damage.any = true;
    if (std::optional<std::filesystem::path> aside = Data::SaveFile::KeepDamaged(file)) {
        Log::Error("{} could not be read; it is kept as {} and the game starts a new one", file.string(),
                   aside->string());
    } else {
        damage.held = true;
        Log::Error("{} could not be read nor moved aside; it is left as it is, and nothing is saved over it",
                   file.string());
    }
    return startAfresh();
}

}  // namespace

PrepareSys::PrepareSys() : SubSysBase(ESubSys::PREPARE_SYS) {}

void PrepareSys::EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) {
    SubSysBase::EnterSys(std::move(changeSysPara));
    for (std::string_view path : WarmTemplates)
        if (!PubMethod::GetCachePrefabGObyPath(path)) Log::Warning("the menu's template {} is missing", path);
    QGameCore::GetInstance().StartCheckUpdate();
    loadingState = true;
}

void PrepareSys::UpdateSys(double) {
    if (!loadingState) return;
    auto& tables = Data::LocalDataManager::GetInstance();
    // One table a frame, so the overlay keeps turning while they load.
    tables.Step();
    auto updater = QGameCore::GetInstance().GetUpdater();
    if ((updater && updater->State() != UpdateState::StateFinished) ||
        Data::LocalDataManager::ConfigLoadedCount() > 0) {
        LoadingUIMgr::GetInstance().ShowLoading(true, LoadingOrder, false);
        return;
    }
    if (!Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>()) {
        // Without the song table there is nothing to play, and a record loaded now would have its songs
        // worked out from nothing: the saves stay as they are, and the player is told what is missing.
        if (!stopped) {
            stopped = true;
            Log::Error("the song table did not load; the game cannot go on");
            LoadingUIMgr::GetInstance().ShowLoading(true, LoadingOrder, false);
            LoadingUIMgr::GetInstance().SetLoadingTips(MissingTableTip, {"gamesongconfig"});
        }
        return;
    }
    LoadRecords();
    loadingState = false;
    PubMethod::ToMainMenu(true, true, true);
}

void PrepareSys::LoadRecords() {
    auto& data = Data::StaticData::Current();
    Damage damage;
    data.userData = LoadOrStartAfresh(Data::UserData::LoadUserData(), Data::UserData::FilePath(),
                                      &Data::UserData::CreateNewUserData, damage);
    data.userLibraryData =
        LoadOrStartAfresh(Data::UserLibraryData::LoadUserLibraryData(), Data::UserLibraryData::FilePath(),
                          &Data::UserLibraryData::CreateNewUserLibraryData, damage);
    data.userYoutubeData =
        LoadOrStartAfresh(Data::UserYoutubeData::LoadUserYoutubeData(), Data::UserYoutubeData::FilePath(),
                          &Data::UserYoutubeData::CreateNewUserYoutubeData, damage);
    // Told once, however many files it was; the menu shows it, as this screen shows no dialog.
    if (damage.any)
        QGameCore::GetInstance().OpenNoticeWhenShown(
            std::string(damage.held ? DamagedHeldNotice : DamagedNotice));
    PreserveSetting::GetInstance().SetUserID(data.userData->playerID);
}

}  // namespace Quenvar::Music
