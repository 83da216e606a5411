#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/YoutubeSongData.h"
#include "engine/math/Color.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "menu/CatalogueWait.h"
#include "menu/HotSongFilter.h"
#include "menu/MyListFilter.h"
#include "menu/YoutubeTabChips.h"
#include "menu/lists/MusicBaseModel.h"
#include "video/IYoutubeResultsView.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar {
class InputField;
}

namespace Quenvar::Music {

class IYoutubeTabUICallback;
class MusicEntry;
class YoutubeAPIManager;
class YoutubeTabResults;
struct YoutubeVideoModel;
namespace Vantrel {
class Vantrel;
}

/// The Video tab's view over its root in the menu template: four song lists on one page, one a sub-tab
/// (the video site's trending and search results, the content server's catalogue, the player's own list,
/// the catalogue by plays), the filter chips over them, a search field, the sub-tab buttons, and over each
/// list a panel for loading, notices and empty results. Choosing a sub-tab goes to the menu screen
/// through `IYoutubeTabUICallback`, which calls `OnYoutubeUIEvent` back.
///
/// The orders live in `YoutubeRanking`, the chips in `YoutubeTabChips`, the catalogue's wait in
/// `CatalogueWait` and the site's results in `YoutubeTabResults`; this class ties them to the lists.
class YoutubeTabUI : public Tracked, public IYoutubeResultsView {
public:
    static constexpr float SelectedScale = 1;
    static constexpr float UnselectedScale = 0.95f;
    static constexpr Color UnselectedColor{200.f / 255, 200.f / 255, 200.f / 255, 0.5f};
    /// The lists' bottom insets: above the tab bar, and above the video window as well while it shows.
    static constexpr float ScrollBottom = 120;
    static constexpr float ScrollBottomWithVideo = 300;
    static constexpr std::string_view InfoPanelName = "YoutubeInfoPannel";

    YoutubeTabUI(Ref<SceneObject> rootObj, IYoutubeTabUICallback* callback);
    YoutubeTabUI(const YoutubeTabUI&) = delete;
    ~YoutubeTabUI() override;

    /// Stops the suggestions and the waits, and destroys the tab's objects.
    void Destroy();
    /// The menu's page came to the tab: a list that no build has filled yet, as when the player swipes
    /// here instead of tapping the tab, is built now.
    void OnPageShown();

    /// Shows a sub-tab and builds its list, the wait's counts from the start.
    void OnYoutubeUIEvent(YoutubeTabEvent evt);
    void Show(bool show);
    /// The sub-tab buttons: the chosen one at full size and colour, the others dimmed.
    void SetSelectedButton(YoutubeTabEvent evt);
    void SetActiveButtonNote(bool bActive, YoutubeTabEvent evt);
    /// The bottom inset of the list of `evt`: larger with `change`; without it every list goes back.
    void SetScrollBottom(YoutubeTabEvent evt, bool change);
    void ActiveTabHotSong(HotSongFilter filter);
    void ActiveTabMyList(MyListFilter filter);
    void ActiveTabYoutube(std::string_view strSearch);
    void ActiveYoutubePanel(bool active) override;
    void DisableAllPresentKeys();
    /// Ends the site search as far as the tab is concerned, and hides its loading panel.
    void HideLoading();

    // The catalogue lists.
    /// The catalogue sub-tab's entry: brings saved songs of the older layout up to date, then builds.
    void SearchMySongVideo(std::string_view query);
    /// Builds the catalogue list for a genre ("" for all) and a search text.
    void InitMySongTab(std::string_view strSearchGe, std::string_view strSearchTitle);
    void InitHostSong(HotSongFilter filter, std::string_view strSearch);
    // The player's own list.
    void InitMyListSong(MyListFilter filter, std::string_view strSearch);
    /// Takes a deleted song's row out of its list.
    void RemoveYoutubeData(const std::shared_ptr<YoutubeVideoModel>& model, int index);
    /// A level made of a trending row: the row redrawn, and the song on top of the catalogue list.
    void MakeLevelSuccess(const std::shared_ptr<YoutubeVideoModel>& model);

    // The calls around a video song that the menu forwards.
    void DownloadYoutubeVideo(std::string videoID, std::string savePath, std::function<void(double)> progress,
                              std::function<void(const std::string&)> downloadFinish);
    void UploadYoutubeLevel(std::string_view title, std::string_view artist, std::string_view thumbnail,
                            std::int32_t duration, std::string_view view, std::string_view videoID,
                            std::int32_t id);
    void MakeYoutubeCount(std::string_view videoId);
    void PlayYoutubeCount(std::string_view videoId);
    /// Asks for suggestions of `query` and shows them under the search field, while it still holds it.
    void GetPresentQuery(std::string query);
    /// Fills the suggestion keys: one each, the others hidden.
    void ShowPresentKeys(const std::vector<std::string>& suggestions);
    /// A suggestion picked: searched on the site when the field already holds it, else put in the field.
    void PickPresentKey(const std::string& suggestion);
    /// The video songs that the tab has collected; nothing fills it.
    const std::vector<Data::YoutubeSongData>& YoutubeDataSongs() const { return lstYoutube; }

    // What the site's results need of the view.
    void SetModels(const Rows& rows) override;
    void PullToInsert(const Rows& rows) override;
    void PullToRefresh(const Rows& rows) override;
    void ScrollToFirstRow() override;
    void SetPaging(Action pullToInsert, Action pullToRefresh) override;
    void ShowCommonPanel(YoutubeTabEvent list, bool show) override;
    void ShowNotice(YoutubeTabEvent list, const std::string& key) override;
    void ShowSpinner(bool show) override;
    void ShowOfflineNotice(bool show) override;
    void HideRefreshButton() override;
    void ShowList(YoutubeTabEvent list, bool show) override;
    YoutubeTabEvent CurrentTab() const override { return currentEvt; }
    std::string SearchText() const override;

    Ref<SceneObject> Root() const { return rootObj; }
    MusicEntry* List(YoutubeTabEvent list) const;
    YoutubeTabResults* Results() const { return results.get(); }
    const CatalogueWait& Wait() const { return *wait; }
    YoutubeTabChips& Chips() { return *chips; }
    Ref<InputField> Field() const { return searchField; }
    const std::string& OldQuery() const;

private:
    Ref<SceneObject> Find(std::string_view name) const;
    Ref<SceneObject> InList(const Ref<MusicEntry>& list, std::string_view name) const;
    /// The catalogue is empty: the list's loading panel (the first time round) and its timer.
    void ShowLoadingState(YoutubeTabEvent list);
    bool TabShown(YoutubeTabEvent list) const;
    std::shared_ptr<YoutubeVideoModel> Model(Data::YoutubeSongData song, bool makedLevel,
                                             YoutubeTabEvent tab);
    MusicModels Models(const std::vector<Data::YoutubeSongData>& songs, YoutubeTabEvent tab);
    MusicModels Models(const Rows& rows);
    void SetListModels(const Ref<MusicEntry>& list, MusicModels models);
    void OnChip(YoutubeTabChips::Group group, int index);
    void OnClear();
    void OnEndEdit(const std::string& text);

    Ref<Vantrel::Vantrel> vantrel;
    Ref<YoutubeAPIManager> youtubeAPIManager;
    Ref<SceneObject> rootObj;
    Ref<MusicEntry> youtubeScrollView, mySongScrollView, myListScrollView, hotSongScrollView;
    Ref<InputField> searchField;
    Ref<SceneObject> searchBtn, clearBtn;
    Ref<SceneObject> commonPanel, commonLoadingIcon, commonNoticeText;
    Ref<SceneObject> messagePanelMySong, messagePanelMySongText, messagePanelHotSong, messagePanelHotSongText;
    Ref<SceneObject> messagePanelYoutube;
    Ref<SceneObject> commonPanelMySong, commonPanelMyList, commonPanelHotSong;
    Ref<SceneObject> commonPanelHotSongRefreshBtn, commonPanelMySongRefreshBtn;
    Ref<SceneObject> commonLoadingIconMySong, commonLoadingIconMyList, commonLoadingIconHotSong;
    Ref<SceneObject> commonNoticeTextHotSong, commonNoticeTextMySong;
    Ref<SceneObject> searchPlaceText;
    Ref<SceneObject> emptyObj, emptyMyListScroll;
    std::optional<Routines::Id> queryCoroutine;
    IYoutubeTabUICallback* callback;
    std::vector<Ref<SceneObject>> btnList;
    YoutubeTabEvent currentEvt = YoutubeTabEvent::MySong;
    std::vector<Ref<SceneObject>> presentKeyLst;
    Ref<SceneObject> stepTutorial, playwithYT;
    Ref<SceneObject> myListTabButton, youtubeTabButton, hostSongTabButton;
    std::unique_ptr<YoutubeTabChips> chips;
    /// A build has filled, or begun to fill, the list of the sub-tab shown.
    bool built = false;
    bool changeToSearch = true;
    bool showSearch = false;
    std::unique_ptr<CatalogueWait> wait;
    std::unique_ptr<YoutubeTabResults> results;
    std::vector<Data::YoutubeSongData> lstYoutube;
    std::vector<std::pair<std::string, YoutubeTabEvent>> eventBtnDic;
};

}  // namespace Quenvar::Music
