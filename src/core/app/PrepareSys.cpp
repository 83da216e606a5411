#include "core/app/PrepareSys.h"

#include <filesystem>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodTemplates.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/StaticData.h"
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

/// A record file that exists but cannot be read is kept beside, not written over, so that nothing a
/// player had is destroyed; the game goes on with a new record.
template <class Record>
Record LoadOrStartAfresh(std::optional<Record> loaded, const std::filesystem::path& file,
                         Record (*startAfresh)()) {
    if (loaded) return std::move(*loaded);
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Error("{} could not be read; it is kept as {} and the game starts a new one", file.string(),
               aside.string());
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
    data.userData = LoadOrStartAfresh(Data::UserData::LoadUserData(), Data::UserData::FilePath(),
                                      &Data::UserData::CreateNewUserData);
    data.userLibraryData =
        LoadOrStartAfresh(Data::UserLibraryData::LoadUserLibraryData(), Data::UserLibraryData::FilePath(),
                          &Data::UserLibraryData::CreateNewUserLibraryData);
    data.userYoutubeData =
        LoadOrStartAfresh(Data::UserYoutubeData::LoadUserYoutubeData(), Data::UserYoutubeData::FilePath(),
                          &Data::UserYoutubeData::CreateNewUserYoutubeData);
    PreserveSetting::GetInstance().SetUserID(data.userData->playerID);
}

}  // namespace Quenvar::Music
