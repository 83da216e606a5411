#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/app/SubSysBase.h"
#include "data/tables/GameAlbumsConfigData.h"
#include "data/tables/GameSongsConfigData.h"
#include "data/tables/ShopType.h"
#include "menu/IHomeTabUICallback.h"
#include "menu/MainMenuTab.h"
#include "menu/MusicOnUIEvent.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

class MainMenuSysUI;

/// The main menu screen. It builds its view from the menu template on every entry and destroys it on
/// exit; it fills the Home tab (a main song, two hot songs, the hot album, the red dots), takes the
/// loading overlay down a second after the entry and starts the main song as the menu's music. The tab
/// views call it back for what changes songs, records and screens, such as starting a song.
///
/// Its class-wide fields keep the tab and sub-tabs across screens, so the menu reopens where the player
/// left it.
class MainMenuSys : public SubSysBase, public IHomeTabUICallback {
public:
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

    /// Remembers the Music or Video sub-tab chosen.
    void OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset);
    void OnYoutubeTabUIEvent(YoutubeTabEvent evt);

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

    MainMenuSysUI* View() const { return sysUI.get(); }
    const std::optional<Data::GameSongsConfigData>& MainSong() const { return mainSong; }
    const std::optional<Data::GameSongsConfigData>& HotSong(int index) const {
        return index == 0 ? mainSongHot : mainSongHot1;
    }
    const std::optional<Data::GameAlbumsConfigData>& HotAlbum() const { return hotAlbum; }
    int DelayShowTimer() const { return timerDelayShow; }

private:
    void InitHomeTab();
    /// Picks the first album of the table, highest id first, that the player lacks (any album once
    /// they own them all) and shows it on the Home tab.
    void ChooseHotAlbum();
    void FinishLoading(bool showLoading, bool showAds);
    void NotEnoughLife();
    void SongLoadFailed();
    void BuyHotAlbum();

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
