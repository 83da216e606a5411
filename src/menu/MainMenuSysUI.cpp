#include "menu/MainMenuSysUI.h"

#include <algorithm>

#include "core/services/QGCommonFunc.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "menu/CommonSys.h"
#include "menu/HomeTabUI.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

std::string_view RootName(MainMenuTab tab) {
    switch (tab) {
        case MainMenuTab::HomeTab: return "HomeTab";
        case MainMenuTab::MusicTab: return "MusicTab";
        case MainMenuTab::StoreTab: return "StoreTab";
        case MainMenuTab::SettingTab: return "SettingTab";
        case MainMenuTab::YoutubeTab: return "YoutubeTab";
        case MainMenuTab::LibraryTab: return "LibraryTab";
    }
    return {};
}

/// The tab's page number, or none when the tab is not in the tab list.
std::optional<int> PageOf(MainMenuTab tab) {
    CommonSys* bars = CommonSys::Instance();
    if (!bars) return tab == MainMenuTab::HomeTab ? std::optional<int>(0) : std::nullopt;
    auto& tabs = bars->TabList();
    auto found = std::find(tabs.begin(), tabs.end(), tab);
    if (found == tabs.end()) return std::nullopt;
    return int(found - tabs.begin());
}

}  // namespace

MainMenuSysUI::MainMenuSysUI(Ref<SceneObject> root, IHomeTabUICallback* homeCallback) : rootObj(root) {
    ResetRootCanvas();
    content = QGCommonFunc::GetGameObjectByName(rootObj, "Content");
    homeTabUI = std::make_unique<HomeTabUI>(TabRoot(MainMenuTab::HomeTab), homeCallback);
    MenuLinks::ReloadTexts(rootObj);
}

MainMenuSysUI::~MainMenuSysUI() {
    Destroy();
}

void MainMenuSysUI::Destroy() {
    Tweens::Kill(glide);
    homeTabUI.reset();
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

void MainMenuSysUI::ResetRootCanvas() {
    MenuLinks::FitCanvas(rootObj);
}

void MainMenuSysUI::RefreshGameLanguage() {
    MenuLinks::ReloadTexts(rootObj);
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshLanguage();
}

Ref<SceneObject> MainMenuSysUI::TabRoot(MainMenuTab tab) const {
    return QGCommonFunc::GetGameObjectByName(rootObj, RootName(tab));
}

void MainMenuSysUI::LayPages(float shift) {
    shown = shift;
    if (!content) return;
    // Each page spans the viewport, the next one just to its right; the content moves them all along.
    RectTransform::Of(*content).SetAnchors({-shift, 0}, {1 - shift, 1});
    CommonSys* bars = CommonSys::Instance();
    if (!bars) return;
    auto& tabs = bars->TabList();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto pageRoot = TabRoot(tabs[i]);
        if (!pageRoot) continue;
        RectTransform& rect = RectTransform::Of(*pageRoot);
        rect.SetAnchors({float(i), 0}, {float(i) + 1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
    }
}

void MainMenuSysUI::SetStartPage(int tab) {
    auto number = PageOf(MainMenuTab(tab));
    if (number) page = MainMenuTab(tab);
    Tweens::Kill(glide);
    LayPages(float(number.value_or(PageOf(page).value_or(0))));
}

void MainMenuSysUI::ToMainMenuTab(MainMenuTab tab) {
    auto number = PageOf(tab);
    if (!number) return;
    page = tab;
    Tweens::Kill(glide);
    float target = float(*number);
    glide = Tweens::Value(this, shown, target, PageGlideSeconds, [this](float value) { LayPages(value); })
                .SetEase(Ease::OutCubic)
                .Id();
}

void MainMenuSysUI::SetYoutubeOpenStatus(bool open) {
    if (auto root = TabRoot(MainMenuTab::YoutubeTab)) root->SetActive(open);
}

void MainMenuSysUI::SetLibraryOpenStatus(bool open) {
    if (auto root = TabRoot(MainMenuTab::LibraryTab)) root->SetActive(open);
}

void MainMenuSysUI::SetStoreOpenStatus(bool open) {
    if (auto root = TabRoot(MainMenuTab::StoreTab)) root->SetActive(open);
}

void MainMenuSysUI::SetRateStatus(bool rated5Star) {
    if (homeTabUI) homeTabUI->SetRateStatus(rated5Star);
}

void MainMenuSysUI::SetWatchAdsStatus(bool active) {
    if (homeTabUI) homeTabUI->SetWatchAdsStatus(active);
}

void MainMenuSysUI::SetReddotStatus(int type, bool noti) {
    if (homeTabUI) homeTabUI->SetReddotStatus(type, noti);
}

void MainMenuSysUI::SetHomeMainSong(std::string_view title, std::string_view artist) {
    if (homeTabUI) homeTabUI->SetMainSongData(title, artist);
}

void MainMenuSysUI::SetHomeHotSongData(int id, std::string_view title, std::string_view artist,
                                       std::string_view image) {
    if (homeTabUI) homeTabUI->SetHotSongMainData(id, title, artist, image);
}

void MainMenuSysUI::SetHomeHotSongData1(int id, std::string_view title, std::string_view artist,
                                        std::string_view image) {
    if (homeTabUI) homeTabUI->SetHotSongMainData1(id, title, artist, image);
}

void MainMenuSysUI::SetHomeHotAlbum(int id, std::string_view title, std::string_view artist,
                                    std::string_view image, float cost, Data::CostType costType) {
    if (homeTabUI) homeTabUI->SetHotAlbumData(id, title, artist, image, cost, costType);
}

}  // namespace Quenvar::Music
