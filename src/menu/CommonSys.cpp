/*
 * Decides when the common bars show and turns their button presses into navigation. A screen
 * switch enters through HandleCommonSysChange, which has the view built the first time bars are
 * needed and afterwards only switches its parts. A press travels the other way, from the view
 * through OnUIEvent to the menu or the store. Counter, time and language updates that come before
 * the view exists are dropped. The chosen tab is kept in MainMenuSys::currentTab, not here.
 */
#include "menu/CommonSys.h"

#include <algorithm>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "data/StaticData.h"
#include "menu/CommonSysUI.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

CommonSys* instance = nullptr;

bool WeakMemory() {
    return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

// Null while there is no game core or no menu screen, so callers test it before paging.
MainMenuSys* Menu() {
    return QGameCore::Exists() ? QGameCore::GetInstance().GetSubSys<MainMenuSys>().Get() : nullptr;
}

}  // namespace

CommonSys::CommonSys() : SubSysBase(ESubSys::COMMONSYS) {
    instance = this;
}

CommonSys::~CommonSys() {
    // Clears the pointer only if it is still this object's, so a later instance that has taken the
    // place stays registered.
    if (instance == this) instance = nullptr;
}

CommonSys* CommonSys::Instance() {
    return instance;
}

std::vector<MainMenuTab>& CommonSys::TabList() {
    // Filled on the first call only. The caller gets the list itself, so tabs it adds stay for
    // later calls. The first fill gives Home, Music, Store, Setting on the weakest devices and
    // Home, Music, Setting on the others.
    if (!tabList) {
        tabList.emplace({MainMenuTab::HomeTab, MainMenuTab::MusicTab});
        if (WeakMemory()) tabList->push_back(MainMenuTab::StoreTab);
        tabList->push_back(MainMenuTab::SettingTab);
    }
    return *tabList;
}

void CommonSys::EnterSys(std::shared_ptr<ChangeSysPara>) {}

void CommonSys::HandleCommonSysChange(ESubSys, ESubSys enterSys) {
    bool shown =
        std::find(hideCommonSysList.begin(), hideCommonSysList.end(), enterSys) == hideCommonSysList.end();
    ShowCommon(shown);
    // Still null when the first screens have no bars, because hiding does not build the view.
    if (!commonUI) return;
    if (enterSys == ESubSys::GAMEPLAYRESULT_SYS) {
        commonUI->ShowBottomPanel(false);
    } else {
        // Both panels are switched on again here, since the result screen may have left the bottom
        // one off. The screens without bars pass here too, but their root has just been hidden.
        commonUI->ShowBottomPanel(true);
        commonUI->ShowTopPanel(true);
    }
}

void CommonSys::ShowCommon(bool show) {
    if (!commonUI && !show) return;
    Initiate();
    if (!commonUI) return;
    // The canvas is fitted before the bars appear, and the counters are read again on every call,
    // so a screen change also brings them up to date.
    commonUI->FitCanvas();
    commonUI->ShowCommon(show);
    RefreshCommonData();
}

void CommonSys::Initiate() {
    if (commonUI) return;
    // The weakest devices page to the Store tab; the others need the store's dialog.
    bool storeReachable = WeakMemory() || MenuLinks::StoreAvailable();
    // The callback holds a plain pointer to this object, which is sound because the view is owned
    // here and goes with it.
    commonUI = std::make_unique<CommonSysUI>([this](CommonUIEventType type) { OnUIEvent(type); },
                                             WeakMemory(), storeReachable);
    // Called for its effect: it fills the tab list if nobody has asked for it yet.
    TabList();
}

void CommonSys::RefreshCommonData() {
    if (!commonUI) return;
    const auto& player = Data::StaticData::Current().userData;
    if (player) {
        commonUI->RefreshCommonData(player->level, player->life, player->gold, player->diamon);
    } else {
        commonUI->RefreshCommonData(0, 0, 0, 0);
    }
}

void CommonSys::UpdateTimeValue(int seconds, bool show) {
    if (commonUI) commonUI->UpdateTimeValue(seconds, show);
}

void CommonSys::RefreshLanguage() {
    if (commonUI) commonUI->RefreshLanguage();
}

void CommonSys::FitCanvas() {
    if (commonUI) commonUI->FitCanvas();
}

void CommonSys::SetSelectedButton(MainMenuTab tab) {
    // Set before the button is looked for, so the choice is remembered even with no view or for a
    // tab without a button.
    MainMenuSys::currentTab = tab;
    CommonUIEventType type;
    switch (tab) {
        case MainMenuTab::HomeTab: type = CommonUIEventType::OnHomeBtn; break;
        case MainMenuTab::MusicTab: type = CommonUIEventType::OnMusicBtn; break;
        case MainMenuTab::StoreTab: type = CommonUIEventType::OnStoreBtn; break;
        case MainMenuTab::SettingTab: type = CommonUIEventType::OnSettingBtn; break;
        case MainMenuTab::YoutubeTab: type = CommonUIEventType::OnYoutubeBtn; break;
        case MainMenuTab::LibraryTab: type = CommonUIEventType::OnLibraryBtn; break;
        default: return;
    }
    if (commonUI) commonUI->SetSelectedButton(type);
}

void CommonSys::OnUIEvent(CommonUIEventType eventType) {
    auto toTab = [this](MainMenuTab tab) {
        // The tab is recorded and lit first; if there is no menu screen, that is all that happens.
        SetSelectedButton(tab);
        if (MainMenuSys* menu = Menu()) menu->ToMainMenuTab(tab, 0);
    };
    auto toStore = [](Data::ShopType page) {
        // On the weakest devices the store is a tab of the menu: the menu comes first.
        if (WeakMemory() && QGameCore::GetInstance().CurSubSys() != ESubSys::MAINMENU_SYS)
            PubMethod::ToMainMenu(false, false, false);
        PubMethod::GoToStore(page);
    };
    switch (eventType) {
        case CommonUIEventType::AddGold: toStore(Data::ShopType::ShopType_Gold); break;
        case CommonUIEventType::AddDiamon: toStore(Data::ShopType::ShopType_Diamon); break;
        case CommonUIEventType::AddLife: toStore(Data::ShopType::ShopType_Life); break;
        // Unlike the add buttons, this one goes to the gold page without first returning to the
        // menu.
        case CommonUIEventType::OnStoreBtn: PubMethod::GoToStore(Data::ShopType::ShopType_Gold); break;
        case CommonUIEventType::OnMusicBtn: toTab(MainMenuTab::MusicTab); break;
        case CommonUIEventType::OnHomeBtn: toTab(MainMenuTab::HomeTab); break;
        case CommonUIEventType::OnSettingBtn: toTab(MainMenuTab::SettingTab); break;
        case CommonUIEventType::OnLibraryBtn: toTab(MainMenuTab::LibraryTab); break;
        case CommonUIEventType::OnYoutubeBtn: toTab(MainMenuTab::YoutubeTab); break;
    }
}

}  // namespace Quenvar::Music
