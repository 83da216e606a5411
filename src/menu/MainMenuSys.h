#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/SubSysBase.h"
#include "data/UserDataValue.h"
#include "data/tables/GameAlbumsConfigData.h"
#include "data/tables/GameSongsConfigData.h"
#include "data/tables/ShopType.h"
#include "menu/IHomeTabUICallback.h"
#include "menu/ILibraryTabUICallback.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/ISettingTabUICallback.h"
#include "menu/IStoreTabUICallback.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MainMenuTab.h"
#include "menu/MusicOnUIEvent.h"
#include "menu/lists/MusicBaseModel.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

class MainMenuSysUI;
struct YoutubeVideoModel;

/// The main menu screen. It builds its view from the menu template on every entry and destroys it on
/// exit; it fills the Home tab (a main song, two hot songs, the hot album, the red dots), the Music tab
/// (the songs of the first priced level, the star totals) and the Setting tab, takes the loading overlay
/// down a second after the entry and starts the main song as the menu's music. The tab views call it back
/// for what changes songs, records and screens: starting songs, purchases with gold and diamonds, the
/// store's rows, favourites and settings.
///
/// Its class-wide fields keep the tab and sub-tabs across screens, so the menu reopens where the player
/// left it.
class MainMenuSys : public SubSysBase,
                    public IHomeTabUICallback,
                    public IMusicTabUICallback,
                    public IStoreTabUICallback,
                    public ISettingTabUICallback,
                    public IYoutubeTabUICallback,
                    public ILibraryTabUICallback {
public:
    /// The same callback type in both tab interfaces.
    using ChangeSuccess = ILibraryTabUICallback::ChangeSuccess;
    static constexpr std::string_view PolicyPrefab = "Prefabs/Dialogs/PolicyDialog/PolicyDialog";
    /// Seconds from the entry to taking the cover down.
    static constexpr float DelayShowSeconds = 1;

    /// The tab shown; written by the tab bar whenever a tab is selected.
    static inline MainMenuTab currentTab = MainMenuTab::YoutubeTab;
    /// The Music sub-tab last chosen.
    static inline MusicOnUIEvent currentMusicTab = MusicOnUIEvent::Level;
    /// The list index of the level song row last tapped.
    static inline int currentLevelIndex = 0;
    /// The store page last shown.
    static inline Data::ShopType currentShopTab = Data::ShopType::ShopType_Gold;
    /// The Video sub-tab last chosen.
    static inline YoutubeTabEvent currentYoutubeTab = YoutubeTabEvent::MySong;
    /// The device, level and album songs played in a row, for the result screen's next song.
    static inline std::vector<int> localSongPlay;
    static inline std::vector<int> levelSongPlay;
    static inline std::vector<int> albumSongPlay;
    static inline int _cacheIDVideo = 0;

    /// A run of the game starts on the Home tab, with the sub-tabs and the songs played in a row reset.
    MainMenuSys();
    ~MainMenuSys() override;

    void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) override;
    void ExitSys() override;

    /// Recomputes one of the Home tab's red dots: 0 the wheel, 1 the daily reward, 2 watching ads.
    void RefreshReddotStatus(int type);
    /// Prepares a tab and pages to it. A store page other than gold, lives or diamonds changes nothing.
    void ToMainMenuTab(MainMenuTab tab, int childTab);
    void SetRateButtonStatus(bool rateFull);
    void ResetRootCanvas();

    /// The Video tab's list insets, for the video window; and the end of its site search's loading.
    void SetScrollBottom(YoutubeTabEvent evt, bool change);
    void HideLoading();
    /// Deletes the sound files of the player's made video songs, all but the most played one's, once
    /// they are a day old; only files inside the storage folder.
    void DeleteFileYoutube();
    /// Where a video window sits on a screen of that size, in pixels: its size and its left and lower
    /// insets, below the video tab's list and above the tab bar.
    struct VideoViewRect {
        int width = 0;
        int height = 0;
        int horizontal = 0;
        int vertical = 0;
    };
    static VideoViewRect VideoViewRectFor(int screenWidth, int screenHeight);
    /// The same for the current screen.
    void youtubeViewWidthHeightHorizontal(int& width, int& height, int& horizontal, int& vertical) const;
    /// Resets the Library tab, once there is one.
    void ResetLibraryTab();
    void RefreshPlayerName(std::string_view playerName);
    /// Redraws rows of the Music tab after a level was bought.
    void RefreshMusicData(MusicOnUIEvent evt, const MusicModels& levelModels);
    /// Whether the Music and Library tabs were filled since this entry; the pager resets them only then.
    bool MusicInitialized() const { return musicInitialized; }
    bool LibraryInitialized() const { return libraryInitialized; }

    /// Starts a built-in song: with a life left, loads its package under the loading overlay and asks the
    /// play screen for it; with none, offers lives instead.
    void PlaySong(const Data::GameSongsConfigData& song, int albumID, int gameMode);
    /// Starts a song of the album picked at random, the same way.
    void PlayAlbum(int albumID, int gameMode);

    // The Home tab.
    void OnPlayClick() override;
    void OnPlayHotSongClick() override;
    void OnPlayHotSongClick1() override;
    void OnPlayAlbumClick() override;
    void OnLuckyWheelClick() override;
    void OnDailyRewardClick() override;
    void OnWatchAdsClick() override;
    void OnRateClick() override;
    void OnPurchaseHotAlbum() override;
    void OnMoreGameClick() override;
    void OnRetryLuckyBox(bool reward, int value) override;

    // The Music tab and its rows.
    void OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset) override;
    void PurchaseLevel(const std::shared_ptr<LevelLabelModel>& model) override;
    void PurchaseAlbum(int albumID) override;
    void PurchaseSong(const std::shared_ptr<LevelSongModel>& model) override;
    void OnPlayAlbum(int albumID) override;
    void OnPlaySong(int songID) override;
    void AddOrRemoveFavouriteSong(int songID, Ref<SceneObject> favouriteIcon) override;

    // The Store tab.
    void OnStoreEventClick(Data::ShopType type) override;
    void PurchaseItem(const Data::ShopConfigData& item, bool canPurchase) override;
    void PurchaseSuccess(const Data::ShopConfigData& item) override;

    // The Setting tab.
    void RefreshGameLanguage() override;
    void OnButtonClick(SettingTabUIEvent evt) override;

    // The Video tab, its rows and its song options.
    /// Remembers the Video sub-tab chosen and shows it.
    void OnYoutubeTabUIEvent(YoutubeTabEvent evt) override;
    /// These three do nothing: video-site songs are listed, not played.
    void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>& model) override;
    void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>& model) override;
    void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model) override;
    void DeleteFromMySong(const std::shared_ptr<YoutubeVideoModel>& model) override;
    /// Edits the song; a song already in the player's list is saved with the edit.
    void ChangeVideoInfo(const std::shared_ptr<YoutubeVideoModel>& model, bool loop, const std::string& title,
                         const std::string& artist, ChangeSuccess changeSuccess) override;
    void OnFavorites(const std::shared_ptr<YoutubeVideoModel>& model, Ref<SceneObject> iconOn,
                     Ref<SceneObject> iconOff) override;
    // The Library tab, its rows and the song option popup.
    void OnPlaySong(const std::shared_ptr<LibrarySongModel>& model) override;
    void OnSearchSong(const std::string& searchStr) override;
    void ChangeMusicInfo(const std::shared_ptr<LibrarySongModel>& model, bool loop, const std::string& title,
                         const std::string& artist, ChangeSuccess changeSuccess) override;
    void DeleteFromLibrary(const std::shared_ptr<LibrarySongModel>& model) override;

    MainMenuSysUI* View() const { return sysUI.get(); }
    const std::optional<Data::GameSongsConfigData>& MainSong() const { return mainSong; }
    const std::optional<Data::GameSongsConfigData>& HotSong(int index) const {
        return index == 0 ? mainSongHot : mainSongHot1;
    }
    const std::optional<Data::GameAlbumsConfigData>& HotAlbum() const { return hotAlbum; }
    int DelayShowTimer() const { return timerDelayShow; }

    void InitLevelData();

private:
    void InitHomeTab();
    void InitMusicTab();
    void InitSettingTab();
    void InitYoutubeTab();
    void InitLibraryTab();
    /// The album's purchase once paid: it and its songs become the player's.
    void PurchaseAlbumSuccess(int albumID, Data::UserDataChanges changes, bool hotAlbumNotice);
    /// Checks the balance for `price` in `costType`: writes the new balance into `changes` and says yes, or
    /// plays the failure, offers the store's page of that currency, and says no.
    bool Charge(Data::CostType costType, float price, Data::UserDataChanges& changes);
    /// Picks the first album of the table, highest id first, that the player lacks (any album once
    /// they own them all) and shows it on the Home tab.
    void ChooseHotAlbum();
    void FinishLoading(bool showLoading, bool showAds);
    void NotEnoughLife();
    void SongLoadFailed();

    Owned<MainMenuSysUI> sysUI;
    std::optional<Data::GameSongsConfigData> mainSong;
    std::optional<Data::GameSongsConfigData> mainSongHot;
    std::optional<Data::GameSongsConfigData> mainSongHot1;
    std::optional<Data::GameAlbumsConfigData> hotAlbum;
    int timerDelayShow = -1;
    bool musicInitialized = false;
    bool libraryInitialized = false;
    bool youtubeInitilized = false;
    /// A song is loading under the overlay for the play screen.
    bool songStarting = false;
};

}  // namespace Quenvar::Music
