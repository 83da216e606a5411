#pragma once

#include <string>
#include <vector>

#include "data/records/YoutubeSongData.h"

#include <array>
#include <string>
#include <string_view>

#include "data/tables/CostType.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class IHomeTabUICallback;

/// The Home tab's view over its root in the menu template: the main song on its turning disc, two hot
/// songs, the hot album with its price or play button, and the wheel and daily buttons with their red
/// dots. Every button goes to the menu screen through `IHomeTabUICallback`.
class HomeTabUI : public Tracked {
public:
    static constexpr std::string_view SongAvatar = "Sprites/Menu/Avatar_Song";
    static constexpr std::string_view AlbumAvatar = "Sprites/Menu/Avatar_album";
    /// Seconds for the record to turn once.
    static constexpr float DiscTurnSeconds = 12;

    HomeTabUI(Ref<SceneObject> rootObj, IHomeTabUICallback* callback);
    HomeTabUI(const HomeTabUI&) = delete;
    ~HomeTabUI() override;

    void SetMainSongData(std::string_view title, std::string_view artist);
    /// Fills the first (or second) hot song's panel; its cover comes from its package, or the song avatar.
    void SetHotSongMainData(int songId, std::string_view title, std::string_view artist,
                            std::string_view image);
    void SetHotSongMainData1(int songId, std::string_view title, std::string_view artist,
                             std::string_view image);
    /// Shows the price of an album not yet owned, or its play button when `cost` is 0 or less.
    void SetHotAlbumData(int albumId, std::string_view title, std::string_view artist, std::string_view image,
                         float cost, Data::CostType costType);
    /// Shows or hides the red dot of the wheel (0), the daily reward (1) or the watch-ads button (2).
    void SetReddotStatus(int type, bool noti);
    void SetWatchAdsStatus(bool active);
    /// The rate buttons stay hidden whatever the rating.
    void SetRateStatus(bool rated5Star);
    /// The Home tab has no video panels: these show nothing.
    void SetYoutubeAlbumData(const std::vector<std::string>& albums);
    void SetYoutubeData(const Data::YoutubeSongData& song, std::string_view path);
    /// Shows or hides the parts that need a song: the main song with its play button, a hot song's panel
    /// (0 or 1), the album panel.
    void ShowMainSong(bool shown);
    void ShowHotSong(int index, bool shown);
    void ShowHotAlbum(bool shown);
    /// Shows the wheel and the daily buttons only where their dialogs can open.
    void ShowDialogButtons(bool wheel, bool daily);
    void Destroy();

    Ref<SceneObject> Root() const { return rootObj; }

private:
    void SetHotSong(int index, std::string_view title, std::string_view artist, std::string_view image);
    Ref<SceneObject> Find(std::string_view name) const;
    void Bind(std::string_view name, void (IHomeTabUICallback::*call)(), float delay = 0);

    Ref<SceneObject> rootObj;
    IHomeTabUICallback* callback;
    Ref<SceneObject> mainSongTitle;
    Ref<SceneObject> mainSongArtist;
    Ref<SceneObject> hotAlbumImage;
    Ref<SceneObject> hotAlbumTitle;
    Ref<SceneObject> hotAlbumArtist;
    Ref<SceneObject> hotAlbumCost;
    Ref<SceneObject> albumCostPurchaseBtn;
    Ref<SceneObject> albumPlayBtn;
    Ref<SceneObject> iconCurrency_gold;
    Ref<SceneObject> iconCurrency_diamond;
    Ref<SceneObject> playBtn;
    Ref<SceneObject> rateBtn;
    Ref<SceneObject> rateBtnDisable;
    Ref<SceneObject> watchAdsBtn;
    Ref<SceneObject> watchAdsBtnDisable;
    std::array<Ref<SceneObject>, 3> reddots;
    /// The two hot songs' title, artist, cover and play button.
    struct HotPanel {
        Ref<SceneObject> card;
        Ref<SceneObject> title;
        Ref<SceneObject> artist;
        Ref<SceneObject> image;
        Ref<SceneObject> play;
    };
    std::array<HotPanel, 2> hotPanels;
};

}  // namespace Quenvar::Music
