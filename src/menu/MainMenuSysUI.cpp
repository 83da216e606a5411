/*
 * Builds one view per tab over the template instance and forwards the screen's calls to them. Each
 * view is looked up by its root's name under the shared root object, while page changes come back
 * through the pager's listener. Pages are positions in the tab list that `CommonSys` holds, so
 * paging and `CurrentPage` depend on that list as well as on the pager. Nearly every forwarder
 * tests its view first, so calls made after `Destroy`, or for a Video tab that was not built, fall
 * through quietly. The exceptions give the caller a substitute result.
 */
#include "menu/MainMenuSysUI.h"

#include <algorithm>

#include "core/services/QGCommonFunc.h"
#include "menu/CommonSys.h"
#include "menu/HomeTabUI.h"
#include "menu/LibraryTabUI.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"
#include "menu/MusicTabUI.h"
#include "menu/PagedScrollRect.h"
#include "menu/SettingTabUI.h"
#include "menu/StoreTabUI.h"
#include "menu/YoutubeTabUI.h"

namespace Quenvar::Music {
namespace {

// These strings must match the object names inside the menu template, because `TabRoot` searches
// by them. A value outside the enum, such as 9 cast from an integer, leaves the switch and gets an
// empty name.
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

}  // namespace

// The canvas is fitted first, then the pager is found, the views are built, and the texts are
// reloaded last, once every view exists. The callback pointers are only passed on to the views;
// nothing here owns or deletes them.
MainMenuSysUI::MainMenuSysUI(Ref<SceneObject> root, Callbacks callbacks) : rootObj(root) {
    ResetRootCanvas();
    scrollRect = QGCommonFunc::GetComponentByName<PagedScrollRect>(rootObj, "PageScrollView");
    // The tabs in the order Home, Music, Library, Store, Setting, Video; the Library and Video tabs are
    // pages of their own that others fill.
    homeTabUI = std::make_unique<HomeTabUI>(TabRoot(MainMenuTab::HomeTab), callbacks.home);
    // From here to the Setting view, each view is created whether or not its root is found, so the
    // view's own constructor receives whatever `TabRoot` returns.
    musicTabUI = std::make_unique<MusicTabUI>(TabRoot(MainMenuTab::MusicTab), callbacks.music);
    libraryTabUI = std::make_unique<LibraryTabUI>(TabRoot(MainMenuTab::LibraryTab), callbacks.library);
    storeTabUI = std::make_unique<StoreTabUI>(TabRoot(MainMenuTab::StoreTab), callbacks.store);
    settingTabUI = std::make_unique<SettingTabUI>(TabRoot(MainMenuTab::SettingTab), callbacks.setting);
    // The Video view is the only one that depends on its root being present. Without it
    // `youtubeTabUI` stays null, which is why code using that view needs its own fallback.
    if (auto root = TabRoot(MainMenuTab::YoutubeTab))
        youtubeTabUI = std::make_unique<YoutubeTabUI>(root, callbacks.youtube);
    // The listener reads the members when a page changes, not when it is added, so it returns
    // early once `Destroy` has released the Video view.
    if (scrollRect)
        scrollRect->onPageChanged.AddListener(this, [this](int page) {
            CommonSys* bars = CommonSys::Instance();
            // A page is an index into the tab bar's list, not an enum value: with Home, Music,
            // Video listed, page 2 is the Video tab although `YoutubeTab` is 4. The range test
            // must come before the lookup, and rejects -1 as well as 3 in that list.
            if (!bars || !youtubeTabUI || page < 0 || page >= int(bars->TabList().size())) return;
            if (bars->TabList()[std::size_t(page)] != MainMenuTab::YoutubeTab) return;
            // The tab is the one shown from here on; the tab bar says so right after this.
            MainMenuSys::currentTab = MainMenuTab::YoutubeTab;
            youtubeTabUI->OnPageShown();
        });
    MenuLinks::ReloadTexts(rootObj);
}

MainMenuSysUI::~MainMenuSysUI() {
    Destroy();
}

// Takes down the views before the scene objects they were built over, so the root goes last. The
// Video, Library and Store views get their own `Destroy` call before release; the others are just
// released. Each pointer is null afterwards, so a second call does nothing, which matters because
// the destructor calls this again after an explicit `Destroy`.
void MainMenuSysUI::Destroy() {
    homeTabUI.reset();
    musicTabUI.reset();
    if (youtubeTabUI) youtubeTabUI->Destroy();
    youtubeTabUI.reset();
    if (libraryTabUI) libraryTabUI->Destroy();
    libraryTabUI.reset();
    if (storeTabUI) storeTabUI->Destroy();
    storeTabUI.reset();
    settingTabUI.reset();
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

void MainMenuSysUI::ResetRootCanvas() {
    MenuLinks::FitCanvas(rootObj);
}

// `ReloadTexts` reaches just the localised labels under this screen's root. The common bars are
// therefore told separately, and the Setting view is told so that it can update what it shows for
// the language itself.
void MainMenuSysUI::RefreshGameLanguage() {
    MenuLinks::ReloadTexts(rootObj);
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshLanguage();
    if (settingTabUI) settingTabUI->RefreshLanguage();
}

// Searches by name on each call and stores nothing, so the result follows the current state of the
// template instance.
Ref<SceneObject> MainMenuSysUI::TabRoot(MainMenuTab tab) const {
    return QGCommonFunc::GetGameObjectByName(rootObj, RootName(tab));
}

// The number goes to the pager unchanged and unchecked here, unlike `ToMainMenuTab`, which hands
// over an enum value.
void MainMenuSysUI::SetStartPage(int tab) {
    if (scrollRect) scrollRect->SetStartPage(tab);
}

void MainMenuSysUI::ToMainMenuTab(MainMenuTab tab) {
    if (scrollRect) scrollRect->To(tab);
}

// Translates the pager's index through the tab bar's list. With Home, Music, Library listed, page
// 2 gives `LibraryTab` (value 5), while page 3 or -1 gives `HomeTab`. Home is also the answer when
// the pager or the bars are missing, so it does not prove that the Home page is showing.
MainMenuTab MainMenuSysUI::CurrentPage() const {
    CommonSys* bars = CommonSys::Instance();
    if (!scrollRect || !bars) return MainMenuTab::HomeTab;
    const auto& tabs = bars->TabList();
    int page = scrollRect->Page();
    return page >= 0 && page < int(tabs.size()) ? tabs[std::size_t(page)] : MainMenuTab::HomeTab;
}

// With no Video view to ask, the tab's root is switched directly if it can be found, so the page's
// visibility can still be set.
void MainMenuSysUI::SetYoutubeOpenStatus(bool open) {
    if (youtubeTabUI)
        youtubeTabUI->Show(open);
    else if (auto root = TabRoot(MainMenuTab::YoutubeTab))
        root->SetActive(open);
}

void MainMenuSysUI::SetLibraryOpenStatus(bool open) {
    if (libraryTabUI) libraryTabUI->Show(open);
}

void MainMenuSysUI::SetStoreOpenStatus(bool open) {
    if (storeTabUI) storeTabUI->Show(open);
}

void MainMenuSysUI::SetRateStatus(bool rated5Star) {
    if (homeTabUI) homeTabUI->SetRateStatus(rated5Star);
}

void MainMenuSysUI::SetWatchAdsStatus(bool active) {
    if (homeTabUI) homeTabUI->SetWatchAdsStatus(active);
}

// `type` is passed through as it is; its meaning is settled in the Home view.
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

// The video panels fed here and in `SetHomeYoutubePlay` belong to the Home view, so they keep
// working when the Video view was not built.
void MainMenuSysUI::SetHomeYoutubeAlbum(const std::vector<std::string>& albums) {
    if (homeTabUI) homeTabUI->SetYoutubeAlbumData(albums);
}

void MainMenuSysUI::SetHomeYoutubePlay(const Data::YoutubeSongData& song, std::string_view path) {
    if (homeTabUI) homeTabUI->SetYoutubeData(song, path);
}

void MainMenuSysUI::OnYoutubeTabUIEvent(YoutubeTabEvent evt) {
    if (youtubeTabUI) youtubeTabUI->OnYoutubeUIEvent(evt);
}

void MainMenuSysUI::RemoveYoutubeData(const std::shared_ptr<YoutubeVideoModel>& model, int index) {
    if (youtubeTabUI) youtubeTabUI->RemoveYoutubeData(model, index);
}

void MainMenuSysUI::SetScrollBottom(YoutubeTabEvent evt, bool change) {
    if (youtubeTabUI) youtubeTabUI->SetScrollBottom(evt, change);
}

void MainMenuSysUI::HideLoading() {
    if (youtubeTabUI) youtubeTabUI->HideLoading();
}

// Starts the list with the `All` filter, so a filter chosen earlier is not carried over by this
// call.
void MainMenuSysUI::InitMyListData() {
    if (youtubeTabUI) youtubeTabUI->InitMyListSong(MyListFilter::All, "");
}

void MainMenuSysUI::InitHotSongData() {
    if (youtubeTabUI) youtubeTabUI->InitHostSong(HotSongFilter::All, "");
}

void MainMenuSysUI::InitMySongData(const std::vector<Data::YoutubeSongData>&) {}

// The strings and both functions are moved into the Video view, so they must not be used here
// after that call. Without the view, `finish` is called at once, before this method returns, with
// the `error_network` text; `progress` is never called on that path. An empty `finish` is allowed
// there and skipped.
void MainMenuSysUI::OnDownloadYoutubeVideo(std::string videoID, std::string downloadPath,
                                           std::function<void(double)> progress,
                                           std::function<void(const std::string&)> finish) {
    if (youtubeTabUI) {
        youtubeTabUI->DownloadYoutubeVideo(std::move(videoID), std::move(downloadPath), std::move(progress),
                                           std::move(finish));
    } else if (finish) {
        finish("error_network");
    }
}

// The view takes the arguments in another order: `videoID` and `id` move from the front to the
// end. Several neighbours are string views, so a swapped pair would still compile.
void MainMenuSysUI::UploadVideoLevel(std::string_view videoID, std::int32_t id, std::string_view title,
                                     std::string_view artist, std::string_view thumbnail,
                                     std::int32_t duration, std::string_view view, const Action&) {
    if (youtubeTabUI) youtubeTabUI->UploadYoutubeLevel(title, artist, thumbnail, duration, view, videoID, id);
}

void MainMenuSysUI::MakeYoutubeCount(std::string_view videoId) {
    if (youtubeTabUI) youtubeTabUI->MakeYoutubeCount(videoId);
}

void MainMenuSysUI::PlayYoutubeCount(std::string_view videoId) {
    if (youtubeTabUI) youtubeTabUI->PlayYoutubeCount(videoId);
}

// Returns a reference, so the empty fallback is static and outlives the call. With a view, the
// reference points to whatever the view returns, so do not hold it across `Destroy`.
const std::vector<Data::YoutubeSongData>& MainMenuSysUI::YoutubeSongDatas() const {
    static const std::vector<Data::YoutubeSongData> none;
    return youtubeTabUI ? youtubeTabUI->YoutubeDataSongs() : none;
}

void MainMenuSysUI::InitLevelData(const std::map<int, std::vector<Data::GameSongsConfigData>>& levelDic) {
    if (musicTabUI) musicTabUI->InitLevelData(levelDic);
}

void MainMenuSysUI::SetMusicTopStarInfo(int normal, int endless) {
    if (musicTabUI) musicTabUI->SetTopStarInfo(normal, endless);
}

void MainMenuSysUI::OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset) {
    if (musicTabUI) musicTabUI->OnButtonClick(evt, forceReset);
}

// This overload names one song by id; the one below hands over the models themselves. Both go to
// the same view under the event that selects the list.
void MainMenuSysUI::RefreshMusicData(MusicOnUIEvent evt, int songID) {
    if (musicTabUI) musicTabUI->RefreshMusicData(evt, songID);
}

void MainMenuSysUI::RefreshMusicData(MusicOnUIEvent evt, const MusicModels& models) {
    if (musicTabUI) musicTabUI->RefreshMusicData(evt, models);
}

void MainMenuSysUI::HandlePurchaseAlbum(int albumID) {
    if (musicTabUI) musicTabUI->HandlePurchaseAlbum(albumID);
}

void MainMenuSysUI::StopMusicPreview() {
    if (musicTabUI) musicTabUI->StopPreview();
}

// Taken by value and moved on, so a caller that passes a temporary or moves its list in avoids a
// copy of the songs. `OnSearchSong` works the same way.
void MainMenuSysUI::InitLibraryData(std::vector<Data::LibrarySongData> songs) {
    if (libraryTabUI) libraryTabUI->InitLibrary(std::move(songs));
}

void MainMenuSysUI::EscapeLibrary() {
    if (libraryTabUI) libraryTabUI->ClearString();
}

void MainMenuSysUI::ResetLibraryTab() {
    if (libraryTabUI) libraryTabUI->ResetLibraryTab();
}

void MainMenuSysUI::OnSearchSong(std::vector<Data::LibrarySongData> songs) {
    if (libraryTabUI) libraryTabUI->OnSearchSong(std::move(songs));
}

void MainMenuSysUI::AddOrRemoveLibraryData(const std::shared_ptr<LibrarySongModel>& model, int action) {
    if (libraryTabUI) libraryTabUI->AddOrRemoveLibraryData(model, action);
}

// Has the same effect as `SetLibraryOpenStatus`; a change to one should be matched in the other.
void MainMenuSysUI::ShowLibraryTab(bool show) {
    if (libraryTabUI) libraryTabUI->Show(show);
}

void MainMenuSysUI::RefreshLibraryData(const std::shared_ptr<LibrarySongModel>& model) {
    if (libraryTabUI) libraryTabUI->RefreshLibraryData(model);
}

void MainMenuSysUI::RefreshStoreTab(const std::vector<Data::ShopConfigData>& rows, Data::ShopType type) {
    if (storeTabUI) storeTabUI->RefreshStoreTab(rows, type);
}

void MainMenuSysUI::InitSettingData(const SettingData& data) {
    if (settingTabUI) settingTabUI->SetupData(data);
}

void MainMenuSysUI::RefreshPlayerName(std::string_view playerName) {
    if (settingTabUI) settingTabUI->RefreshPlayerName(playerName);
}

}  // namespace Quenvar::Music
