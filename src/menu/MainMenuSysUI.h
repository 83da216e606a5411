#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/LibrarySongData.h"
#include "data/records/YoutubeSongData.h"
#include "data/tables/CostType.h"
#include "data/tables/GameSongsConfigData.h"
#include "data/tables/ShopConfigData.h"
#include "engine/scene/SceneObject.h"
#include "menu/MainMenuTab.h"
#include "menu/MusicOnUIEvent.h"
#include "menu/SettingData.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/MusicBaseModel.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

class HomeTabUI;
class LibraryTabUI;
class IHomeTabUICallback;
class ILibraryTabUICallback;
class IMusicTabUICallback;
class ISettingTabUICallback;
class IStoreTabUICallback;
class IYoutubeTabUICallback;
class MusicTabUI;
class PagedScrollRect;
class SettingTabUI;
class StoreTabUI;
class YoutubeTabUI;
struct YoutubeVideoModel;

/// The menu screen's view over an instance of its template: it builds the tab views over their roots,
/// pages to the tab asked for, and passes the screen's calls on to the tab that shows them. It holds no
/// game data of its own.
class MainMenuSysUI : public Tracked {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/MainMenuSys/MainMenu";

    /// The screen's callbacks, one per tab.
    struct Callbacks {
        IHomeTabUICallback* home = nullptr;
        IMusicTabUICallback* music = nullptr;
        IStoreTabUICallback* store = nullptr;
        ISettingTabUICallback* setting = nullptr;
        IYoutubeTabUICallback* youtube = nullptr;
        ILibraryTabUICallback* library = nullptr;
    };

    MainMenuSysUI(Ref<SceneObject> rootObj, Callbacks callbacks);
    MainMenuSysUI(const MainMenuSysUI&) = delete;
    ~MainMenuSysUI() override;

    /// Destroys the tab views, then the template instance.
    void Destroy();
    /// Refits the canvas to the screen's shape.
    void ResetRootCanvas();
    /// Every shown label reads its text again in the current language, the common bars' and the Setting
    /// tab's language too.
    void RefreshGameLanguage();

    /// The page of the tab as the menu opens.
    void SetStartPage(int tab);
    /// Glides to the tab's page; a tab that is not in the tab list is ignored.
    void ToMainMenuTab(MainMenuTab tab);
    /// The tab whose page shows, or is being glided to.
    MainMenuTab CurrentPage() const;

    /// Shows or hides the root of the Video, Library or Store tab.
    void SetYoutubeOpenStatus(bool open);
    void SetLibraryOpenStatus(bool open);
    void SetStoreOpenStatus(bool open);

    // The Home tab.
    void SetRateStatus(bool rated5Star);
    void SetWatchAdsStatus(bool active);
    void SetReddotStatus(int type, bool noti);
    void SetHomeMainSong(std::string_view title, std::string_view artist);
    void SetHomeHotSongData(int id, std::string_view title, std::string_view artist, std::string_view image);
    void SetHomeHotSongData1(int id, std::string_view title, std::string_view artist, std::string_view image);
    void SetHomeHotAlbum(int id, std::string_view title, std::string_view artist, std::string_view image,
                         float cost, Data::CostType costType);

    // The Music tab.
    void InitLevelData(const std::map<int, std::vector<Data::GameSongsConfigData>>& levelDic);
    void SetMusicTopStarInfo(int normal, int endless);
    void OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset);
    void RefreshMusicData(MusicOnUIEvent evt, int songID);
    void RefreshMusicData(MusicOnUIEvent evt, const MusicModels& models);
    void HandlePurchaseAlbum(int albumID);
    void StopMusicPreview();

    /// The Home tab's video panels.
    void SetHomeYoutubeAlbum(const std::vector<std::string>& albums);
    void SetHomeYoutubePlay(const Data::YoutubeSongData& song, std::string_view path);

    // The Video tab.
    void OnYoutubeTabUIEvent(YoutubeTabEvent evt);
    void RemoveYoutubeData(const std::shared_ptr<YoutubeVideoModel>& model, int index);
    void SetScrollBottom(YoutubeTabEvent evt, bool change);
    void HideLoading();
    /// The player's own list and the hot list from the start.
    void InitMyListData();
    void InitHotSongData();
    /// Nothing: the catalogue list takes its songs from the core.
    void InitMySongData(const std::vector<Data::YoutubeSongData>& songs);
    void OnDownloadYoutubeVideo(std::string videoID, std::string downloadPath,
                                std::function<void(double)> progress,
                                std::function<void(const std::string&)> finish);
    /// The convert action is the caller's own; the upload does not take it.
    void UploadVideoLevel(std::string_view videoID, std::int32_t id, std::string_view title,
                          std::string_view artist, std::string_view thumbnail, std::int32_t duration,
                          std::string_view view, const Action& convertAction);
    void MakeYoutubeCount(std::string_view videoId);
    void PlayYoutubeCount(std::string_view videoId);
    const std::vector<Data::YoutubeSongData>& YoutubeSongDatas() const;
    // The Library tab.
    void InitLibraryData(std::vector<Data::LibrarySongData> songs);
    /// Empties the Library tab's search.
    void EscapeLibrary();
    void ResetLibraryTab();
    void OnSearchSong(std::vector<Data::LibrarySongData> songs);
    void AddOrRemoveLibraryData(const std::shared_ptr<LibrarySongModel>& model, int action);
    void ShowLibraryTab(bool show);
    void RefreshLibraryData(const std::shared_ptr<LibrarySongModel>& model);

    // The Store and Setting tabs.
    void RefreshStoreTab(const std::vector<Data::ShopConfigData>& rows, Data::ShopType type);
    void InitSettingData(const SettingData& data);
    void RefreshPlayerName(std::string_view playerName);

    HomeTabUI* Home() const { return homeTabUI.get(); }
    MusicTabUI* Music() const { return musicTabUI.get(); }
    LibraryTabUI* Library() const { return libraryTabUI.get(); }
    StoreTabUI* Store() const { return storeTabUI.get(); }
    YoutubeTabUI* Youtube() const { return youtubeTabUI.get(); }
    SettingTabUI* Setting() const { return settingTabUI.get(); }
    PagedScrollRect* Pager() const { return scrollRect.Get(); }
    Ref<SceneObject> Root() const { return rootObj; }

private:
    Ref<SceneObject> TabRoot(MainMenuTab tab) const;

    Ref<SceneObject> rootObj;
    std::unique_ptr<HomeTabUI> homeTabUI;
    std::unique_ptr<MusicTabUI> musicTabUI;
    std::unique_ptr<YoutubeTabUI> youtubeTabUI;
    std::unique_ptr<LibraryTabUI> libraryTabUI;
    std::unique_ptr<StoreTabUI> storeTabUI;
    std::unique_ptr<SettingTabUI> settingTabUI;
    Ref<PagedScrollRect> scrollRect;
};

}  // namespace Quenvar::Music
