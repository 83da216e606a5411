/*
 * Runs the Video tab: finds its scene objects by name, switches between four sub-tabs and fills
 * the chosen list with row models. A sub-tab change goes through OnYoutubeUIEvent, which sets
 * currentEvt and then starts that sub-tab's build; chips and the search field reach the same
 * builds with a genre, an order or a text. The catalogue builds run while their sub-tab is on
 * screen, and with an empty catalogue they show a loading state and leave the retry to the
 * CatalogueWait. The site's own rows come from YoutubeTabResults, which works on this object
 * through the methods at the end. `built` records whether the current sub-tab has been built, so
 * that OnPageShown can make up for a skipped build.
 */
#include "menu/YoutubeTabUI.h"

#include "core/app/QGameCore.h"
#include "core/services/QGCommonFunc.h"
#include "data/StaticData.h"
#include "dialogs/DialogBase.h"
#include "dialogs/DialogType.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"
#include "menu/VideoCatalogue.h"
#include "menu/YoutubeRanking.h"
#include "menu/lists/MusicEntry.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "video/Vantrel.h"
#include "video/VideoPlayDialog.h"
#include "video/YoutubeAPIManager.h"
#include "video/YoutubeSongCalls.h"
#include "video/YoutubeTabResults.h"

namespace Quenvar::Music {
namespace {

using Data::StaticData;
using Data::YoutubeSongData;

// Keys for MenuLinks::SetKey, not words to show; a changed key needs its counterpart in the game's
// texts.
constexpr std::string_view SearchNotFound = "youtube_search_not_found";
constexpr std::string_view LoadingConfigs = "loading_load_configs";
constexpr std::string_view CheckConnection = "check_connection";
constexpr std::string_view SearchHint = "youtube_search_hint";

// Objects are looked up by name and a lookup may come back empty, so both helpers skip a null
// reference. That lets the builds below switch panels without testing each one.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowObject(const Ref<MusicEntry>& list, bool show) {
    if (list) list->Object().SetActive(show);
}

}  // namespace

// Order matters here: the lookups come first, then the helpers that take their results, then the
// button wiring, and last the first sub-tab, whose build already uses chips, wait, results and
// btnList.
YoutubeTabUI::YoutubeTabUI(Ref<SceneObject> root, IYoutubeTabUICallback* callback)
    : rootObj(root), callback(callback) {
    // The order of these pairs counts. btnList is filled in the same order, SetSelectedButton
    // pairs the two by place, and place 2, the refresh button, is addressed as btnList[2] in
    // several methods. New pairs belong at the end.
    eventBtnDic = {
        {"YoutubeBtn", YoutubeTabEvent::Youtube},      {"MySongBtn", YoutubeTabEvent::MySong},
        {"RefreshBtn", YoutubeTabEvent::Youtube},      {"MyListTabButton", YoutubeTabEvent::MyList},
        {"YoutubeTabButton", YoutubeTabEvent::MySong}, {"HostSongTabButton", YoutubeTabEvent::HotSong}};

    vantrel = QGCommonFunc::GetComponentByName<Vantrel::Vantrel>(rootObj, "Background");
    // A manager already on the root is reused; one is added only when there is none, so building
    // the view over the same root does not stack a second component.
    if (rootObj) {
        youtubeAPIManager = rootObj->Get<YoutubeAPIManager>();
        if (!youtubeAPIManager) youtubeAPIManager = rootObj->Add<YoutubeAPIManager>();
    }
    youtubeScrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "YoutubeScrollView");
    mySongScrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "MySongScrollView");
    myListScrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "MyListScrollView");
    hotSongScrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "HotSongScrollView");
    searchField = QGCommonFunc::GetComponentByName<InputField>(rootObj, "SearchField");
    searchBtn = Find("SearchBtn");
    clearBtn = Find("ClearBtn");
    // CommonPanel, MessagePanel, NoticeText and CircleSprite occur under more than one list, so
    // they are looked up inside their own list or panel. A search from the root could not tell
    // them apart.
    commonPanel = InList(youtubeScrollView, "CommonPanel");
    commonLoadingIcon = QGCommonFunc::GetGameObjectByName(commonPanel, "CircleSprite");
    commonNoticeText = QGCommonFunc::GetGameObjectByName(commonPanel, "NoticeText");
    messagePanelMySong = InList(mySongScrollView, "MessagePanel");
    messagePanelYoutube = InList(youtubeScrollView, "MessagePanel");
    messagePanelMySongText = QGCommonFunc::GetGameObjectByName(messagePanelMySong, "NoticeText");
    messagePanelHotSong = InList(hotSongScrollView, "MessagePanel");
    messagePanelHotSongText = QGCommonFunc::GetGameObjectByName(messagePanelHotSong, "NoticeText");
    commonPanelMySong = InList(mySongScrollView, "CommonPanel");
    commonPanelMyList = InList(myListScrollView, "CommonPanel");
    commonPanelHotSong = InList(hotSongScrollView, "CommonPanel");
    commonPanelHotSongRefreshBtn = QGCommonFunc::GetGameObjectByName(commonPanelHotSong, "RefreshBtn");
    commonPanelMySongRefreshBtn = QGCommonFunc::GetGameObjectByName(commonPanelMySong, "RefreshBtn");
    commonLoadingIconMySong = QGCommonFunc::GetGameObjectByName(commonPanelMySong, "CircleSprite");
    commonLoadingIconMyList = QGCommonFunc::GetGameObjectByName(commonPanelMyList, "CircleSprite");
    commonLoadingIconHotSong = QGCommonFunc::GetGameObjectByName(commonPanelHotSong, "CircleSprite");
    commonNoticeTextHotSong = QGCommonFunc::GetGameObjectByName(commonPanelHotSong, "NoticeText");
    commonNoticeTextMySong = QGCommonFunc::GetGameObjectByName(commonPanelMySong, "NoticeText");
    searchPlaceText = searchField ? QGCommonFunc::GetGameObjectByName(Find("SearchField"), "Placeholder")
                                  : Ref<SceneObject>();
    emptyObj = InList(mySongScrollView, "EmptyObject");
    emptyMyListScroll = InList(myListScrollView, "EmptyObject");
    stepTutorial = InList(mySongScrollView, "tutorial");
    playwithYT = Find("btnPlayWithYoutube");
    myListTabButton = Find("MyListTabButton");
    youtubeTabButton = Find("YoutubeTabButton");
    hostSongTabButton = Find("HostSongTabButton");
    chips = std::make_unique<YoutubeTabChips>(rootObj, Find("SearchField"));

    // The hooks are all that the wait knows of this tab. Its `rebuild` starts again with no genre,
    // order or search text, and comes back through the same Init methods that started the wait.
    wait = std::make_unique<CatalogueWait>(CatalogueWait::Hooks{
        .shown = [this](YoutubeTabEvent list) { return TabShown(list); },
        .rebuild =
            [this](YoutubeTabEvent list) {
                if (list == YoutubeTabEvent::HotSong)
                    InitHostSong(HotSongFilter::All, "");
                else
                    InitMySongTab("", "");
            },
        .connectionMessage =
            [this](YoutubeTabEvent list) {
                // The loading panel gives way to the message panel of the same list, so the two
                // are not shown over each other.
                bool hot = list == YoutubeTabEvent::HotSong;
                SetActive(hot ? commonPanelHotSong : commonPanelMySong, false);
                MenuLinks::SetKey(hot ? messagePanelHotSongText : messagePanelMySongText, CheckConnection);
                SetActive(hot ? messagePanelHotSong : messagePanelMySong, true);
            },
        .fetch = [] { VideoCatalogue::Fetch(); },
    });
    // Made after the lookups because it is handed the API manager and vantrel found above, and
    // before the first sub-tab opens, since the trending list is built through it.
    results = std::make_unique<YoutubeTabResults>(*this, youtubeAPIManager, vantrel);

    // A button that was not found is still pushed, as an empty reference. Skipping it would shift
    // the later places and break the pairing with eventBtnDic.
    for (auto& [name, evt] : eventBtnDic) {
        auto button = Find(name);
        btnList.push_back(button);
        // The tap is only reported to the callback, with a copy of the event; the tab does not
        // switch itself here. Destroy clears the callback, which the handler tests first.
        MenuLinks::AddButtonMsg(button, Guard(this, [this, evt = evt] {
                                    if (this->callback) this->callback->OnYoutubeTabUIEvent(evt);
                                }));
    }
    // The panels' refresh buttons share a name, and the one found above reacts; the other one shows the
    // same offer under the hot list, so it leads to the same place rather than nowhere.
    for (const Ref<SceneObject>& refresh : {commonPanelHotSongRefreshBtn, commonPanelMySongRefreshBtn})
        if (refresh && refresh != btnList[2])
            MenuLinks::AddButtonMsg(refresh, Guard(this, [this] {
                                        if (this->callback)
                                            this->callback->OnYoutubeTabUIEvent(YoutubeTabEvent::Youtube);
                                    }));

    MenuLinks::AddButtonMsg(clearBtn, Guard(this, [this] { OnClear(); }));
    // A chip tap ends in OnChip. The search button first shows the field through OpenSearch and
    // then gives it the input focus, in that order, so that the focus goes to a field already on
    // screen.
    chips->Bind(
        this, [this](YoutubeTabChips::Group group, int index) { OnChip(group, index); },
        [this] {
            chips->OpenSearch();
            if (searchField) searchField->ActivateInputField();
        });

    changeToSearch = true;
    if (searchField) {
        // Exactly one of the two buttons shows: the clear button while the field holds text, the
        // search button while it is empty.
        searchField->onValueChanged.AddListener(this, [this](const std::string& text) {
            SetActive(clearBtn, !text.empty());
            SetActive(searchBtn, text.empty());
        });
        // Ending the edit and tapping the field's own button both lead to OnEndEdit, so the two
        // ways of sending a search cannot drift apart.
        searchField->onEndEdit.AddListener(this, [this](const std::string& text) { OnEndEdit(text); });
        if (auto submit = QGCommonFunc::GetGameObjectByName(Find("SearchField"), "btnSearch"))
            MenuLinks::AddButtonMsg(submit, Guard(this, [this] { OnEndEdit(SearchText()); }));
        // The listener above answers to changes only, so the starting state is set by hand.
        SetActive(clearBtn, false);
    }

    // The children are taken in scene order, and ShowPresentKeys puts suggestion i into row i;
    // their order in the scene is therefore the order of the suggestions.
    if (auto keys = Find("PresentKeys"))
        for (SceneObject* key : keys->Children()) presentKeyLst.push_back(Ref<SceneObject>(key));
    DisableAllPresentKeys();

    MenuLinks::AddButtonMsg(Find("InfoBtn"), [] {
        GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::YoutubeInfoDialog,
                                                      {{"panelName", std::string(InfoPanelName)}});
    });
    // Built now, so that the first options button finds the popup ready.
    GameDialogMgr::GetInstance().OpenYoutubeOptionDialog(nullptr, {0, 0, 0}, true);
    if (DialogBase* options = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::YoutubeOptionDialog))
        options->HideDialog();

    // A stored HotSong or MyList is opened again; both other values open MySong. A stored Youtube
    // (0), for example, comes back as MySong (1), so the tab does not start on the trending list.
    YoutubeTabEvent stored = MainMenuSys::currentYoutubeTab;
    OnYoutubeUIEvent(stored == YoutubeTabEvent::HotSong  ? YoutubeTabEvent::HotSong
                     : stored == YoutubeTabEvent::MyList ? YoutubeTabEvent::MyList
                                                         : YoutubeTabEvent::MySong);
    MenuLinks::ReloadTexts(rootObj);
}

YoutubeTabUI::~YoutubeTabUI() {
    // When Destroy was already called by hand, this second pass finds rootObj and queryCoroutine
    // empty and skips them.
    Destroy();
}

void YoutubeTabUI::Destroy() {
    // Cleared before anything else is torn down, so that a button or refresh handler that still
    // runs during the steps below finds no callback and does nothing.
    callback = nullptr;
    // The window plays over the tab; a screen that replaces the tab must not hear it.
    if (VideoPlayDialog::GetInstance().Active()) VideoPlayDialog::GetInstance().HideDialog();
    // The core may already be gone when the game shuts down, so its existence is asked before the
    // coroutine is stopped.
    if (queryCoroutine && QGameCore::Exists()) QGameCore::GetInstance().StopCoroutine(*queryCoroutine);
    queryCoroutine.reset();
    btnList.clear();
    presentKeyLst.clear();
    // The waits end with the view: a tick after it would build lists that are gone.
    if (wait) wait->KillAll();
    // The results helper was given a reference to this view, so it goes before the scene objects
    // do. Methods that can run later test `results` for null.
    results.reset();
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

void YoutubeTabUI::OnPageShown() {
    // A catalogue build returns early while another main menu tab is on screen and leaves `built`
    // false. Showing the page then runs the whole sub-tab switch again; a sub-tab that is already
    // built keeps its rows and its scroll position.
    if (!built) OnYoutubeUIEvent(currentEvt);
}

Ref<SceneObject> YoutubeTabUI::Find(std::string_view name) const {
    return QGCommonFunc::GetGameObjectByName(rootObj, name);
}

Ref<SceneObject> YoutubeTabUI::InList(const Ref<MusicEntry>& list, std::string_view name) const {
    // Searches below the given list instead of the root, because the lists hold children of the
    // same names. A missing list gives an empty reference, which SetActive accepts.
    if (!list) return {};
    return QGCommonFunc::GetGameObjectByName(Ref<SceneObject>(&list->Object()), name);
}

MusicEntry* YoutubeTabUI::List(YoutubeTabEvent list) const {
    // The result is null when the list was not found in the scene, so callers test it. The return
    // after the switch covers a value outside the four enumerators.
    switch (list) {
        case YoutubeTabEvent::Youtube: return youtubeScrollView.Get();
        case YoutubeTabEvent::MySong: return mySongScrollView.Get();
        case YoutubeTabEvent::MyList: return myListScrollView.Get();
        case YoutubeTabEvent::HotSong: return hotSongScrollView.Get();
    }
    return nullptr;
}

const std::string& YoutubeTabUI::OldQuery() const {
    // The method returns a reference, so the fallback has to outlive the call; a local string
    // would not. It serves the time after Destroy has dropped `results`.
    static const std::string none;
    return results ? results->_oldQuery : none;
}

bool YoutubeTabUI::TabShown(YoutubeTabEvent list) const {
    // Both conditions count: the main menu has to stand on the Video tab, and the sub-tab has to
    // be the current one. With MySong current, a late call for HotSong is refused even though the
    // page is visible.
    return MainMenuSys::currentTab == MainMenuTab::YoutubeTab && currentEvt == list;
}

std::string YoutubeTabUI::SearchText() const {
    return searchField ? searchField->Text() : std::string();
}

// ---- The shell ----

void YoutubeTabUI::OnYoutubeUIEvent(YoutubeTabEvent evt) {
    // Waits of the former sub-tab are reset before anything is built for the new one. `built` goes
    // down here and is raised again by the build, so a build that gives up early leaves it false
    // for OnPageShown.
    wait->Reset();
    built = false;
    // The video window's room moves to the list that now shows.
    if (evt != currentEvt && VideoPlayDialog::GetInstance().Active()) {
        // This has to come before currentEvt changes, since it needs the old sub-tab. The first
        // call puts all the lists back to the normal bottom, the second makes room under the new
        // one.
        SetScrollBottom(currentEvt, false);
        SetScrollBottom(evt, true);
    }
    // Set before the builds at the end of the method, because TabShown compares against it; a
    // later assignment would make InitMySongTab and InitHostSong return without rows.
    currentEvt = evt;
    SetSelectedButton(evt);
    SetActiveButtonNote(true, evt);
    MainMenuSys::currentYoutubeTab = evt;
    // Switches the four lists in one pass so that exactly the list of `evt` is left on.
    for (auto list : {YoutubeTabEvent::Youtube, YoutubeTabEvent::MySong, YoutubeTabEvent::MyList,
                      YoutubeTabEvent::HotSong})
        ShowList(list, list == evt);
    chips->SetSearchTextColor(Color::White());
    // The trending list has no button of its own among these three, so under it their pictures
    // stay as they were.
    if (evt != YoutubeTabEvent::Youtube) {
        SetActive(QGCommonFunc::GetGameObjectByName(myListTabButton, "Image"),
                  evt == YoutubeTabEvent::MyList);
        SetActive(QGCommonFunc::GetGameObjectByName(hostSongTabButton, "Image"),
                  evt == YoutubeTabEvent::HotSong);
        SetActive(QGCommonFunc::GetGameObjectByName(youtubeTabButton, "Image"),
                  evt == YoutubeTabEvent::MySong);
    }
    // The builds below start without a search text, so the field is emptied to match what the list
    // will show.
    if (searchField) searchField->SetText("");
    switch (evt) {
        case YoutubeTabEvent::MySong:
            MenuLinks::SetKey(searchPlaceText, SearchHint);
            SearchMySongVideo("");
            break;
        case YoutubeTabEvent::MyList: InitMyListSong(MyListFilter::All, ""); break;
        case YoutubeTabEvent::HotSong: InitHostSong(HotSongFilter::All, ""); break;
        case YoutubeTabEvent::Youtube:
            MenuLinks::SetKey(searchPlaceText, SearchHint);
            // The trending list has no Init method here that would raise the flag, so it is raised
            // before the results helper takes over.
            built = true;
            results->OpenTrending();
            break;
    }
}

void YoutubeTabUI::Show(bool show) {
    if (rootObj) rootObj->SetActive(show);
    // The options popup belongs to a row of the tab, so it is closed on showing as well as on
    // hiding.
    if (DialogBase* options = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::YoutubeOptionDialog))
        options->HideDialog();
}

void YoutubeTabUI::SetSelectedButton(YoutubeTabEvent evt) {
    // Buttons and events are matched by place, and more than one button can be selected: with
    // MySong both MySongBtn (place 1) and YoutubeTabButton (place 4) turn white and take the
    // selected scale. The double bound covers btnList after Destroy has emptied it.
    for (std::size_t i = 0; i < btnList.size() && i < eventBtnDic.size(); ++i) {
        const Ref<SceneObject>& button = btnList[i];
        if (!button) continue;
        bool selected = eventBtnDic[i].second == evt;
        if (auto image = button->Get<UiImage>()) image->SetColor(selected ? Color::White() : UnselectedColor);
        float scale = selected ? SelectedScale : UnselectedScale;
        button->SetLocalScale({scale, scale});
    }
}

void YoutubeTabUI::SetActiveButtonNote(bool bActive, YoutubeTabEvent evt) {
    chips->SetActiveButtonNote(bActive, evt);
}

void YoutubeTabUI::SetScrollBottom(YoutubeTabEvent evt, bool change) {
    // Moves just the lower edge of the list; the x of its offset is written back unchanged.
    auto inset = [](MusicEntry* list, float bottom) {
        if (!list) return;
        if (auto rect = list->Object().Get<RectTransform>())
            rect->SetOffsetMin({rect->OffsetMin().x, bottom});
    };
    // With `change` false all four lists go back to the normal bottom, so no list keeps the room
    // of an earlier video window. With `change` true only the list of `evt` is touched.
    if (!change)
        for (auto list : {YoutubeTabEvent::Youtube, YoutubeTabEvent::MySong, YoutubeTabEvent::MyList,
                          YoutubeTabEvent::HotSong})
            inset(List(list), ScrollBottom);
    inset(List(evt), change ? ScrollBottomWithVideo : ScrollBottom);
}

void YoutubeTabUI::ActiveTabHotSong(HotSongFilter filter) {
    chips->ActiveTabHotSong(filter);
}

void YoutubeTabUI::ActiveTabMyList(MyListFilter filter) {
    chips->ActiveTabMyList(filter);
}

void YoutubeTabUI::ActiveTabYoutube(std::string_view strSearch) {
    chips->ActiveTabYoutube(strSearch);
}

void YoutubeTabUI::ActiveYoutubePanel(bool active) {
    // With `active` false and Youtube as the current sub-tab, none of the four lists is left
    // showing, because the loop below covers only the other three.
    ShowList(YoutubeTabEvent::Youtube, active);
    // The other way round shows the sub-tab's own list, not three lists over each other.
    for (auto list : {YoutubeTabEvent::MySong, YoutubeTabEvent::MyList, YoutubeTabEvent::HotSong})
        ShowList(list, !active && list == currentEvt);
}

void YoutubeTabUI::DisableAllPresentKeys() {
    for (const Ref<SceneObject>& key : presentKeyLst) SetActive(key, false);
}

void YoutubeTabUI::HideLoading() {
    // The panel is switched off here as well, so that it goes away even when `results` no longer
    // exists.
    if (results) results->HideLoading();
    SetActive(commonPanel, false);
}

void YoutubeTabUI::OnClear() {
    // The flags are raised before the field is emptied, so the helper's query state is already
    // settled when the field's listeners run.
    if (results) {
        results->_cancelQuery = true;
        results->_queryDone = true;
    }
    if (searchField) searchField->SetText("");
    DisableAllPresentKeys();
    // On the trending sub-tab, clearing stops here and the rows stay. Elsewhere the switch below
    // rebuilds the current list without text, genre or order.
    if (currentEvt == YoutubeTabEvent::Youtube) return;
    chips->ShowChipsAfterClear(currentEvt);
    OnYoutubeUIEvent(currentEvt);
}

void YoutubeTabUI::OnEndEdit(const std::string& text) {
    // The site's results have no filter of their own here: on their sub-tab the list stays as it was.
    if (currentEvt == YoutubeTabEvent::Youtube) return;
    // An emptied field means no filter, so the full list is built again through the normal switch.
    if (text.empty()) {
        OnYoutubeUIEvent(currentEvt);
        return;
    }
    // A text equal to the last query is not searched twice. Builds that reach their rows clear
    // _oldQuery, so after one of them the same text does filter again.
    if (text == OldQuery()) return;
    // Puts up the loading look first; a build that reaches its rows hides commonPanel again.
    SetActive(commonPanel, true);
    if (btnList.size() > 2) SetActive(btnList[2], false);
    SetActive(commonLoadingIcon, true);
    DisableAllPresentKeys();
    // The lists of the game's own songs filter here; nothing is asked of the video site.
    switch (currentEvt) {
        // A typed search starts from the whole list: no genre, or the All filter. A genre or order
        // chosen before it does not narrow the result; a chip tapped afterwards does, since OnChip
        // passes the field's text along.
        case YoutubeTabEvent::MySong: InitMySongTab("", text); break;
        case YoutubeTabEvent::HotSong: InitHostSong(HotSongFilter::All, text); break;
        case YoutubeTabEvent::MyList: InitMyListSong(MyListFilter::All, text); break;
        case YoutubeTabEvent::Youtube: break;
    }
}

void YoutubeTabUI::OnChip(YoutubeTabChips::Group group, int index) {
    std::string text = SearchText();
    // The first chip of a group does not rebuild for the search just made.
    if (index == 0 && !text.empty() && text == OldQuery()) return;
    // The chip is marked at once. The build marks it again from its own arguments, but not if it
    // returns early for an empty catalogue, so this call keeps the tap visible.
    chips->Select(group, index);
    switch (group) {
        case YoutubeTabChips::Group::Genre:
            // The chip's place is used directly as an index, so it has to lie within 0 to 7; place
            // 2 gives "pop/funk". The field's text goes along, so genre and search apply together.
            InitMySongTab(YoutubeTabChips::GenreKeywords[std::size_t(index)], text);
            // These two chips meet in the middle of the row: place 3 ends the first four and
            // brings the bar to its start, place 4 begins the last four and brings it to its end.
            if (index == YoutubeTabChips::CountryRockChip) chips->ScrollBar(0);
            if (index == YoutubeTabChips::ReggaetonChip) chips->ScrollBar(1);
            break;
        // The place is cast straight to the filter, so the values of HotSongFilter have to follow
        // the order of the hot chips. The own list below maps its places by name and does not
        // depend on that.
        case YoutubeTabChips::Group::Hot: InitHostSong(HotSongFilter(index), text); break;
        case YoutubeTabChips::Group::MyList:
            InitMyListSong(index == 1   ? MyListFilter::MyFavorite
                           : index == 2 ? MyListFilter::MyMake
                                        : MyListFilter::All,
                           text);
            break;
    }
}

// ---- Rows ----

std::shared_ptr<YoutubeVideoModel> YoutubeTabUI::Model(YoutubeSongData song, bool makedLevel,
                                                       YoutubeTabEvent tab) {
    // A row gets the means to report back: the tab's callback for its actions and a function that
    // leads to MakeLevelSuccess. `tab` records the list it belongs to, which RemoveYoutubeData
    // later goes by.
    return std::make_shared<YoutubeVideoModel>(
        std::move(song), callback,
        Guard(this, [this](const std::shared_ptr<YoutubeVideoModel>& model) { MakeLevelSuccess(model); }),
        makedLevel, tab);
}

MusicModels YoutubeTabUI::Models(const std::vector<YoutubeSongData>& songs, YoutubeTabEvent tab) {
    MusicModels models;
    models.reserve(songs.size());
    // Rows of the game's own lists are all marked as having a level. The site's rows, in the
    // overload below, carry that mark one by one.
    for (const YoutubeSongData& song : songs) models.push_back(Model(song, true, tab));
    return models;
}

MusicModels YoutubeTabUI::Models(const Rows& rows) {
    MusicModels models;
    models.reserve(rows.size());
    for (const YoutubeVideoRow& row : rows)
        models.push_back(Model(row.song, row.makedLevel, YoutubeTabEvent::Youtube));
    return models;
}

void YoutubeTabUI::SetListModels(const Ref<MusicEntry>& list, MusicModels models) {
    if (!list) return;
    // Read before the move, because the vector's content must not be relied on afterwards. An
    // empty list has no row 0 to scroll to, so the scroll is left out for it.
    bool empty = models.empty();
    list->SetModels(std::move(models));
    if (!empty) list->Adapter().ForceScrollTo(0);
}

// ---- The catalogue lists ----

void YoutubeTabUI::SearchMySongVideo(std::string_view) {
    auto& videos = StaticData::Current().userYoutubeData;
    // Saved songs are converted before InitMySongTab runs, since that replaces the saved song list
    // with the catalogue. The argument is not used: the list is always built without a filter.
    if (videos) {
        // Songs saved in the older layout take the names that the lists read.
        std::vector<YoutubeSongData> made;
        // The songs are changed in place through the reference. A filled `ti` marks a song as
        // already in the new layout, so later passes skip it.
        for (YoutubeSongData& song : videos->songList.songList) {
            if (!song.ti.empty()) continue;
            song.ti = song.Title;
            song.ar = song.Artist;
            song.vId = song.VideoID;
            song.du = song.Duration;
            song.th = song.ThumbnailUrl;
            song.v = song.ViewCount;
            song.s = song.bServer;
            // A song that did not come from the server counts as made by the player. It is
            // collected here and handed to the own list after the loop, so the list being walked
            // is not touched by that call.
            if (!song.bServer) {
                song.isMake = true;
                made.push_back(song);
            }
        }
        for (const YoutubeSongData& song : made) videos->HandleYoutubeSongDataMyList(song, 1);
    }
    InitMySongTab("", "");
}

void YoutubeTabUI::InitMySongTab(std::string_view strSearchGe, std::string_view strSearchTitle) {
    // Builds the catalogue list, narrowed by genre, title or both; empty arguments mean no filter.
    // A missing catalogue ends in the loading state, and the wait's `rebuild` hook leads back
    // here.
    std::vector<YoutubeSongData> catalogue = VideoCatalogue::Songs();
    auto& videos = StaticData::Current().userYoutubeData;
    // The saved song list follows the catalogue, so the trending rows find their local files in it.
    if (videos) videos->songList.songList = catalogue;
    // A wait still running would build this list a second time. If the catalogue turns out to be
    // empty, ShowLoadingState starts a fresh one.
    wait->KillAll();
    // Returns with `built` still false, so OnPageShown repeats the build once the page is visible.
    if (!TabShown(YoutubeTabEvent::MySong)) return;
    // Raised before the check for an empty catalogue: the loading state counts as built, because
    // the wait and not OnPageShown is to bring the rows.
    built = true;
    if (catalogue.empty()) {
        ShowLoadingState(YoutubeTabEvent::MySong);
        return;
    }
    const Data::YoutubeServerSelected& config = QGameCore::GetInstance().YoutubeSelectedClient();
    SetActive(messagePanelMySong, false);
    SetActive(commonLoadingIcon, false);

    auto songs =
        YoutubeRanking::RankMySong(catalogue, config, VideoCatalogue::MyList(), strSearchGe, strSearchTitle);
    // All panels go off before the rows are set; the search part below switches one on again when
    // nothing matched, so it has to stay after this loop.
    for (auto list : {YoutubeTabEvent::Youtube, YoutubeTabEvent::MySong, YoutubeTabEvent::MyList,
                      YoutubeTabEvent::HotSong})
        ShowCommonPanel(list, false);
    ShowObject(mySongScrollView, true);
    SetListModels(mySongScrollView, Models(songs, YoutubeTabEvent::MySong));
    ShowObject(youtubeScrollView, false);
    ShowObject(myListScrollView, false);
    ShowObject(hotSongScrollView, false);
    SetActive(stepTutorial, false);
    if (results) results->_oldQuery.clear();
    SetActive(commonLoadingIconMySong, false);
    // The chip is marked from the genre of this build, not from a tap, so builds that start
    // elsewhere leave the row of chips in step with the list.
    ActiveTabYoutube(strSearchGe);

    if (strSearchTitle.empty()) return;
    SetActive(Find("SearchField"), true);
    ShowObject(mySongScrollView, true);
    SetActive(chips->imageSearchYoutube, false);
    // No title matched. Closing the search also puts its field away, so field and button are
    // switched on again right after, leaving the player able to change the text. The panel then
    // shows the notice with the refresh button.
    if (songs.empty()) {
        chips->CloseSearch();
        SetActive(Find("SearchField"), true);
        SetActive(chips->buttonSearchYoutube, true);
        SetActive(commonPanelMySong, true);
        SetActive(commonPanelMySongRefreshBtn, true);
        MenuLinks::SetKey(commonNoticeTextMySong, SearchNotFound);
    }
}

void YoutubeTabUI::InitHostSong(HotSongFilter filter, std::string_view strSearch) {
    // Same course as InitMySongTab, for the hot list: stop the wait, give up if not on screen,
    // show the loading state if the catalogue is empty, else rank and show.
    std::vector<YoutubeSongData> hotSongs = VideoCatalogue::Songs();
    wait->KillAll();
    if (!TabShown(YoutubeTabEvent::HotSong)) return;
    built = true;
    if (hotSongs.empty()) {
        ShowLoadingState(YoutubeTabEvent::HotSong);
        return;
    }
    SetActive(messagePanelHotSong, false);
    SetActive(commonPanelHotSong, false);
    const Data::YoutubeServerSelected& config = QGameCore::GetInstance().YoutubeSelectedClient();
    // Filter and search text go into the ranking together, so an empty result can mean that no hot
    // song matches the text; that case gets its notice below.
    auto songs = YoutubeRanking::RankHotSong(hotSongs, config, filter, VideoCatalogue::MyList(), strSearch);

    ShowObject(hotSongScrollView, true);
    ShowObject(youtubeScrollView, false);
    ShowObject(mySongScrollView, false);
    ShowObject(myListScrollView, false);
    ShowCommonPanel(YoutubeTabEvent::Youtube, false);
    ShowCommonPanel(YoutubeTabEvent::HotSong, false);
    ShowCommonPanel(YoutubeTabEvent::MyList, false);
    SetListModels(hotSongScrollView, Models(songs, YoutubeTabEvent::HotSong));
    SetActive(stepTutorial, songs.empty());
    if (results) results->_oldQuery.clear();
    ActiveTabHotSong(filter);
    SetActive(commonLoadingIconHotSong, false);

    if (strSearch.empty()) return;
    SetActive(chips->buttonSearchYoutube, true);
    SetActive(Find("SearchField"), true);
    ShowObject(hotSongScrollView, true);
    // The panel was hidden above and comes back only for a search without a match. With matches
    // the rows speak for themselves and just the search picture is hidden.
    if (songs.empty()) {
        SetActive(commonPanelHotSong, true);
        SetActive(commonPanelHotSongRefreshBtn, true);
        MenuLinks::SetKey(commonNoticeTextHotSong, SearchNotFound);
    } else {
        SetActive(chips->imageSearchYoutube, false);
    }
}

void YoutubeTabUI::ShowLoadingState(YoutubeTabEvent list) {
    // The flag governs only the look. The wait is started below in either case, so the list is
    // still filled later when no loading panel is drawn.
    if (wait->bLoadSong) {
        bool hot = list == YoutubeTabEvent::HotSong;
        SetActive(hot ? messagePanelHotSong : messagePanelMySong, false);
        // commonPanel and its spinner lie inside the trending list's object, and are switched on
        // for the catalogue list only; the hot list uses its own panel alone.
        if (!hot) {
            SetActive(commonPanel, true);
            SetActive(commonLoadingIcon, true);
        }
        SetActive(commonNoticeText, false);
        SetActive(stepTutorial, false);
        Ref<SceneObject> panel = hot ? commonPanelHotSong : commonPanelMySong;
        SetActive(panel, true);
        SetActive(hot ? commonLoadingIconHotSong : commonLoadingIconMySong, true);
        // The refresh offer is hidden while loading is under way. The message panel is off too,
        // but gets its text now, so it is ready if the connection message has to be shown.
        SetActive(hot ? commonPanelHotSongRefreshBtn : commonPanelMySongRefreshBtn, false);
        MenuLinks::SetKey(hot ? commonNoticeTextHotSong : commonNoticeTextMySong, LoadingConfigs);
        MenuLinks::SetKey(hot ? messagePanelHotSongText : messagePanelMySongText, CheckConnection);
    }
    wait->Start(list);
}

// ---- The player's own list ----

void YoutubeTabUI::InitMyListSong(MyListFilter filter, std::string_view strSearch) {
    // Unlike the catalogue builds, this one has no loading state and does not ask TabShown: the
    // player's list is read on the spot, so `built` can be raised at once.
    auto songs = YoutubeRanking::FilterMyList(VideoCatalogue::MyList(), filter, strSearch);
    built = true;
    ShowCommonPanel(YoutubeTabEvent::Youtube, false);
    ShowCommonPanel(YoutubeTabEvent::MyList, false);
    ShowCommonPanel(YoutubeTabEvent::HotSong, false);
    ShowObject(myListScrollView, true);
    ShowObject(mySongScrollView, false);
    ShowObject(hotSongScrollView, false);
    ShowObject(youtubeScrollView, false);
    SetListModels(myListScrollView, Models(songs, YoutubeTabEvent::MyList));
    // An empty result switches on both the list's empty object and its panel. The panel's spinner
    // is turned off after it, so that it does not look as if something were still loading.
    SetActive(emptyMyListScroll, songs.empty());
    SetActive(commonPanelMyList, songs.empty());
    SetActive(commonLoadingIconMyList, false);
    if (results) results->_oldQuery.clear();
    ActiveTabMyList(filter);

    if (strSearch.empty()) return;
    SetActive(chips->buttonSearchYoutube, true);
    SetActive(Find("SearchField"), true);
    ShowObject(myListScrollView, true);
    if (songs.empty()) {
        SetActive(commonPanelMyList, true);
    } else {
        // Closing the search sets the chips back from their search look but hides the field as
        // well, so the field is shown again to keep the text in view.
        chips->CloseSearch();
        SetActive(Find("SearchField"), true);
    }
}

void YoutubeTabUI::RemoveYoutubeData(const std::shared_ptr<YoutubeVideoModel>& model, int index) {
    if (!model) return;
    // For a row of the site, `index` is a place in the trending list and says nothing about the
    // catalogue list. The song's row there is looked up by its ID, and `found` receives its place;
    // without a match nothing is removed.
    if (model->tab == YoutubeTabEvent::Youtube) {
        // The site's row stays, without its level; the catalogue list loses the song's row.
        model->makedLevel = false;
        if (!mySongScrollView) return;
        int found = -1;
        if (ModelAs<YoutubeVideoModel>(mySongScrollView->Adapter().GetModelByID(model->videoData.ID, found)))
            mySongScrollView->Adapter().RemoveModel(found);
        return;
    }
    MusicEntry* list = List(model->tab);
    if (!list) return;
    // Here the row sits in the list of its own sub-tab, so `index` is a place in that very list.
    list->Adapter().RemoveModel(index);
    SetActive(stepTutorial, list->Adapter().CheckEmpty());
}

void YoutubeTabUI::MakeLevelSuccess(const std::shared_ptr<YoutubeVideoModel>& model) {
    if (!model) return;
    // The site's row is redrawn in place so that it shows its new state; no row is added to that
    // list.
    if (youtubeScrollView) youtubeScrollView->Adapter().RefreshViewsHolder(model->ItemIdex, model);
    if (!mySongScrollView) return;
    // The catalogue list gets a model of its own instead of sharing the site's. Its `tab` is
    // MySong, so a later removal goes to the catalogue list and not down the site's branch.
    auto made = Model(model->videoData, true, YoutubeTabEvent::MySong);
    // An empty list is given its first rows through SetModels; otherwise the new song goes to the
    // top, at place 0.
    if (mySongScrollView->Adapter().CheckEmpty())
        mySongScrollView->SetModels({made});
    else
        mySongScrollView->Adapter().InsertModel(made, 0);
}

// ---- The calls around a video song ----

void YoutubeTabUI::DownloadYoutubeVideo(std::string videoID, std::string savePath,
                                        std::function<void(double)> progress,
                                        std::function<void(const std::string&)> downloadFinish) {
    // The strings and both functions are moved on to the call; the tab keeps nothing of the
    // download.
    YoutubeSongCalls::DownloadYoutubeVideo(vantrel, std::move(videoID), std::move(savePath),
                                           std::move(progress), std::move(downloadFinish));
}

void YoutubeTabUI::UploadYoutubeLevel(std::string_view title, std::string_view artist,
                                      std::string_view thumbnail, std::int32_t duration,
                                      std::string_view view, std::string_view videoID, std::int32_t id) {
    YoutubeSongCalls::UploadYoutubeLevel(title, artist, thumbnail, duration, view, videoID, id);
}

void YoutubeTabUI::MakeYoutubeCount(std::string_view videoId) {
    YoutubeSongCalls::MakeYoutubeCount(videoId);
}

void YoutubeTabUI::PlayYoutubeCount(std::string_view videoId) {
    YoutubeSongCalls::PlayYoutubeCount(videoId);
}

void YoutubeTabUI::GetPresentQuery(std::string query) {
    if (!QGameCore::Exists()) return;
    QGameCore& core = QGameCore::GetInstance();
    // One request runs at a time: a new query stops the one before it, so older suggestions cannot
    // arrive after newer ones.
    if (queryCoroutine) core.StopCoroutine(*queryCoroutine);
    queryCoroutine = core.StartCoroutine(YoutubeSongCalls::GetPresentQuery(
        query, Guard(this, [this, query](const std::vector<std::string>& suggestions) {
            // The request is over, so its handle is dropped before the rows are filled; Destroy
            // and the next query then have nothing to stop. If "lat" was asked and the field now
            // reads "latin", the answer is not shown.
            queryCoroutine.reset();
            // An answer to a query that the field no longer holds is dropped.
            if (SearchText() == query) ShowPresentKeys(suggestions);
        })));
}

void YoutubeTabUI::ShowPresentKeys(const std::vector<std::string>& suggestions) {
    // Goes by rows, not by suggestions: with 5 rows and 3 suggestions, rows 0 to 2 are filled and
    // rows 3 and 4 hidden, while suggestions beyond the last row are left out.
    for (std::size_t i = 0; i < presentKeyLst.size(); ++i) {
        const Ref<SceneObject>& key = presentKeyLst[i];
        if (!key) continue;
        if (i >= suggestions.size()) {
            key->SetActive(false);
            continue;
        }
        key->SetActive(true);
        if (auto text = QGCommonFunc::GetGameObjectByName(key, "Text"))
            if (auto label = text->Get<Label>()) label->SetText(suggestions[i]);
        // The suggestion is copied into the handler, because the tap comes long after the vector
        // passed in here may be gone.
        MenuLinks::AddButtonMsg(
            key, Guard(this, [this, suggestion = suggestions[i]] { PickPresentKey(suggestion); }));
    }
}

void YoutubeTabUI::PickPresentKey(const std::string& suggestion) {
    SetActive(commonPanel, true);
    if (btnList.size() > 2) SetActive(btnList[2], false);
    SetActive(commonLoadingIcon, true);
    DisableAllPresentKeys();
    // The field already holds this text, so setting it again would change nothing; the search is
    // asked of the results helper directly.
    if (SearchText() == suggestion) {
        if (results) results->SearchYoutubeVideoByAPI(suggestion, {}, {});
        return;
    }
    changeToSearch = false;
    if (searchField) searchField->SetText(suggestion);
}

// ---- What the site's results need ----

void YoutubeTabUI::SetModels(const Rows& rows) {
    // Replaces the site's rows. The two pull methods below take rows of the same kind but hand
    // them to the list as a page or a refresh, and all three turn them into models first.
    if (youtubeScrollView) youtubeScrollView->SetModels(Models(rows));
}

void YoutubeTabUI::PullToInsert(const Rows& rows) {
    if (youtubeScrollView) youtubeScrollView->PullToInsert(Models(rows));
}

void YoutubeTabUI::PullToRefresh(const Rows& rows) {
    if (youtubeScrollView) youtubeScrollView->PullToRefresh(Models(rows));
}

void YoutubeTabUI::ScrollToFirstRow() {
    // Row 0 exists only in a list that has rows, so an empty one is left alone.
    if (youtubeScrollView && !youtubeScrollView->CheckEmpty()) youtubeScrollView->Adapter().ForceScrollTo(0);
}

void YoutubeTabUI::SetPaging(Action pullToInsert, Action pullToRefresh) {
    // The order turns round here: this method takes insert first, SetPullCallbacks takes refresh
    // first. Both have the same type, so a swap would compile and make each pull do the other's
    // work.
    if (youtubeScrollView)
        youtubeScrollView->SetPullCallbacks(std::move(pullToRefresh), std::move(pullToInsert));
}

void YoutubeTabUI::ShowCommonPanel(YoutubeTabEvent list, bool show) {
    switch (list) {
        case YoutubeTabEvent::Youtube: SetActive(commonPanel, show); break;
        case YoutubeTabEvent::MySong: SetActive(commonPanelMySong, show); break;
        case YoutubeTabEvent::MyList: SetActive(commonPanelMyList, show); break;
        case YoutubeTabEvent::HotSong: SetActive(commonPanelHotSong, show); break;
    }
}

void YoutubeTabUI::ShowNotice(YoutubeTabEvent list, const std::string& key) {
    ShowCommonPanel(list, true);
    // No text object was looked up for the player's own list, so `text` is empty for MyList and
    // the panel alone is switched on.
    Ref<SceneObject> text = list == YoutubeTabEvent::Youtube   ? commonNoticeText
                            : list == YoutubeTabEvent::MySong  ? commonNoticeTextMySong
                            : list == YoutubeTabEvent::HotSong ? commonNoticeTextHotSong
                                                               : Ref<SceneObject>();
    SetActive(text, true);
    MenuLinks::SetKey(text, key);
}

void YoutubeTabUI::ShowSpinner(bool show) {
    SetActive(commonLoadingIcon, show);
}

void YoutubeTabUI::ShowOfflineNotice(bool show) {
    SetActive(messagePanelYoutube, show);
}

void YoutubeTabUI::HideRefreshButton() {
    // Place 2 is the RefreshBtn pair of eventBtnDic. The size is tested because Destroy empties
    // btnList.
    if (btnList.size() > 2) SetActive(btnList[2], false);
}

void YoutubeTabUI::ShowList(YoutubeTabEvent list, bool show) {
    if (MusicEntry* entry = List(list)) entry->Object().SetActive(show);
}

}  // namespace Quenvar::Music
