/*
 * Turns the back key and other navigation calls into screen changes, dialogs and updates of the
 * player record. A return to the menu is a `ChangeSys` event sent through the core, and its tab
 * comes from static fields of `MainMenuSys`, so the last one shown is opened again. Where the
 * menu's scene has to be brought in, its load is asked for before the event goes out. The rating,
 * reward, level and star functions read the shared player record and return early while none is
 * loaded.
 */
#include "core/app/PubMethodNavigation.h"

#include <fmt/format.h>

#include <memory>

#include "core/app/QGameCore.h"
#include "core/services/GameEventMgr.h"
#include "core/services/LevelMgr.h"
#include "core/services/NativePluginMgr.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "data/UserDataValue.h"
#include "data/server/AssetsUpdater.h"
#include "data/server/Http.h"
#include "menu/CommonSys.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysPara.h"
#include "menu/MenuLinks.h"
#include "video/YoutubeSongCalls.h"

namespace Quenvar::Music::PubMethod {
namespace {

constexpr std::string_view MenuScene = "MainMenu";
/// The store dialog's page number that changes nothing on the menu as the dialog closes.
constexpr int StoreDialogClosing = 6;

void LoadMenuScene() {
    // Without a level manager the load is skipped, but the callers still send their menu request.
    if (auto levels = QGameCore::GetInstance().GetLevelMgr()) levels->LoadLevel(MenuScene);
}

void SendMenuRequest(int optionalParam, bool showLoading, bool showAds, bool first) {
    // The request takes `first` ahead of `showAds`, the reverse of this function's own order; both
    // are bools, so a swap would compile unnoticed.
    GameEvent event(EventMainType::ChangeSys,
                    std::make_shared<MainMenuSysPara>(true, int(MainMenuSys::currentTab), optionalParam,
                                                      showLoading, first, showAds));
    QGameCore::GetInstance().GetEventMgr().SendEvent(event);
}

// Can be null, so callers test the result before using it.
MainMenuSys* Menu() {
    return QGameCore::GetInstance().GetSubSys<MainMenuSys>().Get();
}

}  // namespace

void HandleBackKey() {
    if (!QGameCore::Exists()) return;
    // An open dialog takes the key before the screen does: one press closes one dialog and leaves
    // the screen beneath as it is.
    if (MenuLinks::DialogOpen()) {
        // This has to come before the close, as it asks about the dialog that is still on top.
        if (MenuLinks::TopDialogIsStore())
            if (MainMenuSys* menu = Menu()) menu->ToMainMenuTab(MainMenuTab::StoreTab, StoreDialogClosing);
        MenuLinks::CloseTopDialog();
        return;
    }
    QGameCore& core = QGameCore::GetInstance();
    // A case that breaks goes on to the menu request after the switch; one that returns stays on
    // the current screen.
    switch (core.CurSubSys()) {
        case ESubSys::GAMEPLAYRESULT_SYS:
            // The result screen already lives in the menu's scene.
            MenuLinks::ReleasePlayResources();
            break;
        case ESubSys::MAINMENU_SYS: {
            // The spinner before the upload list takes every tap: the key leaves it, and the list stays
            // shut (the step that opens it sees the spinner gone), where a quit question under it could
            // not be answered.
            if (SubSysMgr* screens = core.GetSubSysMgr();
                screens && screens->WaitForConnect() && screens->WaitForConnect()->ActiveSelf()) {
                core.ShowWaitingConnect(false);
                return;
            }
            if (!MenuLinks::LoadingActive()) {
                MenuLinks::OpenConfirm("confirm", "ask_quit", {}, "confirm_no", "confirm_yes", [] {
                    if (auto plugin = NativePluginMgr::Instance()) plugin->NativeQuitGame();
                });
            } else if (auto updater = core.GetUpdater(); updater && updater->HasProcessDownlading()) {
                // Reached with the overlay up and a download running: the callbacks are dropped
                // before the overlay is hidden. With the overlay up and no download running, the
                // key does nothing.
                updater->RemoveDownloadAvatarCallback();
                updater->RemoveAllSingleDownloadCallback();
                MenuLinks::ShowLoading(false, 100);
            }
            return;
        }
        case ESubSys::GAMEPLAY_SYS:
            if (!MenuLinks::PlayWaitingForStart()) return;
            MenuLinks::ReleasePlayResources();
            LoadMenuScene();
            break;
        default: return;
    }
    SendMenuRequest(int(MainMenuSys::currentMusicTab), false, false, false);
}

void ToMainMenu(bool showLoading, bool showAds, bool first) {
    LoadMenuScene();
    SendMenuRequest(int(MainMenuSys::currentMusicTab), showLoading, showAds, first);
}

void ToYoutubeTabOnline(bool showLoading, bool showAds, bool first) {
    LoadMenuScene();
    // Only the sub-tab differs from `ToMainMenu`: the request still carries `currentTab`, so this
    // call does not select the Video tab by itself.
    SendMenuRequest(int(MainMenuSys::currentYoutubeTab), showLoading, showAds, first);
}

void GoToStore(Data::ShopType shopType) {
    if (QGameCore::GetInstance().GetMemoryType() != MemoryType::WeakMem) {
        MenuLinks::OpenStore(shopType);
        return;
    }
    if (CommonSys* bars = CommonSys::Instance()) bars->SetSelectedButton(MainMenuTab::StoreTab);
    // The page travels as a plain int in the same parameter that `HandleBackKey` fills with
    // `StoreDialogClosing`, so no shop page may share that number.
    if (MainMenuSys* menu = Menu()) menu->ToMainMenuTab(MainMenuTab::StoreTab, int(shopType));
}

void ShowRateDialog(int fromWhere) {
    const auto& player = Data::StaticData::Current().userData;
    // A rating of 4 is still asked about again; 5 is not.
    if (!player || player->rateValue > 4 || MenuLinks::DialogOpen()) return;
    MenuLinks::OpenRate(fromWhere);
}

void AddPlayerReward(const std::vector<Data::RewardData>& rewards, int iLevel) {
    auto& player = Data::StaticData::Current().userData;
    if (!player) return;
    // Rewards of one type add up, so a list that holds two of a kind grants both.
    std::int64_t gold = 0, diamon = 0, life = 0;
    bool anyGold = false, anyDiamon = false, anyLife = false;
    for (const Data::RewardData& reward : rewards) {
        // Widened before the addition, so that count and bonus are summed in 64 bits.
        std::int64_t count = std::int64_t(reward.rewardCount) + reward.rewardCountBonus;
        switch (reward.rewardType) {
            case Data::RewardType::RewardType_Exp: {
                std::queue<int> ignored;
                // The count plays no part for experience: `iLevel` alone decides, and the claimed
                // level is dropped with the local queue, so the caller is not told of it.
                CheckPlayerLevelUp(0, ignored, iLevel);
                break;
            }
            case Data::RewardType::RewardType_Gold: gold += count, anyGold = true; break;
            case Data::RewardType::RewardType_Diamon: diamon += count, anyDiamon = true; break;
            case Data::RewardType::RewardType_Life: life += count, anyLife = true; break;
            default: break;
        }
    }
    // A balance stops at the 32-bit limit rather than wrap round to a debt.
    Data::UserDataChanges changes;
    // The flags keep a type that the list lacks out of the update. Gold of 50 with a bonus of 10,
    // then gold of 20, arrives here as one change of 80.
    if (anyGold) changes["gold"] = Data::Balances::Changed(player->gold, gold);
    if (anyDiamon) changes["diamon"] = Data::Balances::Changed(player->diamon, diamon);
    if (anyLife) changes["life"] = Data::Balances::Changed(player->life, life);
    Data::StaticData::UpdateUserData(changes);
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
}

bool CheckPlayerLevelUp(int, std::queue<int>& levelUpQueue, int iLevel) {
    levelUpQueue = {};
    auto& player = Data::StaticData::Current().userData;
    // A claim needs `levelClaim` <= `iLevel` < `level`. With level 5 and claim 3, an `iLevel` of 3
    // or 4 passes, while 2 and 5 are refused.
    if (!player || iLevel >= player->level || iLevel < player->levelClaim) return false;
    // Moving the claim up to the current level empties that range, so a repeated call returns
    // false until the level rises again. Only the current level is queued, not those skipped on
    // the way.
    Data::StaticData::UpdateUserData({{"levelClaim", player->level}});
    levelUpQueue.push(player->level);
    return true;
}

int GetStarTotal(int& totalNormalStar, int& totalEndlessStar) {
    // Cleared before the player is looked up, so the totals are 0 rather than stale when there is
    // no record.
    totalNormalStar = 0;
    totalEndlessStar = 0;
    int active = 0;
    const auto& player = Data::StaticData::Current().userData;
    if (!player) return 0;
    for (const Data::OwnerSongData& song : player->songsOwner.songsOwner) {
        if (!song.active) continue;
        ++active;
        // One number holds both kinds: a highest of 5 adds 3 normal stars and 2 crowns, while 2
        // adds 2 stars and no crown.
        if (song.highestStar > 3) {
            totalNormalStar += 3;
            totalEndlessStar += song.highestStar - 3;
        } else {
            totalNormalStar += song.highestStar;
        }
    }
    return active;
}

// The video-song counts are the video tab's: one implementation, which escapes the id into its path.
void MakeYoutubeCount(const std::string& videoId) {
    YoutubeSongCalls::MakeYoutubeCount(videoId);
}

void PlayYoutubeCount(const std::string& videoId) {
    YoutubeSongCalls::PlayYoutubeCount(videoId);
}

void MakeLevelEvent(const std::string&, const std::string&, const std::string&) {}

}  // namespace Quenvar::Music::PubMethod
