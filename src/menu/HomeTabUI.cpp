/*
 * Fills and switches the parts of the Home tab, which it finds by name under the root it is given.
 * The constructor looks up the parts and wires the buttons; after that the menu screen pushes data
 * in through the setters, and presses go back to it through the callback. The view keeps no song
 * or album data: the ids passed in are ignored and texts go straight to the labels. Covers are
 * asked for separately and may arrive after the texts, with a stock picture standing in. It owns
 * the root and destroys it, so the root must not be used elsewhere after Destroy.
 */
#include "menu/HomeTabUI.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/QGCommonFunc.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IHomeTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;
/// What a cover package's picture kind is: a song's, or an album's.
constexpr int SongCoverKind = 1;
constexpr int AlbumCoverKind = 2;

// Takes the label on the object itself, or else one found among its children, so a template may
// nest the text inside a button or frame.
void SetText(const Ref<SceneObject>& object, std::string_view text) {
    if (!object) return;
    if (auto label = object->Get<Label>()) {
        label->SetText(text);
    } else if (auto inner = object->GetInChildren<Label>(true)) {
        inner->SetText(text);
    }
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Shows the picture of `path` from its package, or `fallback` until (and unless) it comes.
void ShowCover(const Ref<SceneObject>& object, std::string path, int kind, std::string_view fallback) {
    if (!object) return;
    auto image = object->Get<UiImage>();
    if (!image) return;
    // Set before the request, so a panel filled again for another song does not go on showing the
    // last cover while it waits.
    image->SetSprite(Sprites::Load(fallback, SpritePixelsPerUnit));
    // With no path or no game core there is nothing to ask, and the stock picture stays.
    if (path.empty() || !QGameCore::Exists()) return;
    QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(path, kind,
                                                                  [image](std::optional<Sprite> cover) {
                                                                      // The image, the answer and the sprite in it are
                                                                      // each tested, because the request may end without a
                                                                      // picture or when the image is no longer there. In
                                                                      // those cases nothing is changed.
                                                                      if (image && cover && *cover)
                                                                          image->SetSprite(*cover);
                                                                  });
}

}  // namespace

HomeTabUI::HomeTabUI(Ref<SceneObject> root, IHomeTabUICallback* callback)
    : rootObj(root), callback(callback) {
    mainSongTitle = Find("Title");
    mainSongArtist = Find("Author");
    hotAlbumImage = Find("AlbumImage");
    hotAlbumTitle = Find("AlbumTitle");
    hotAlbumArtist = Find("AlbumArtist");
    hotAlbumCost = Find("AlbumCost");
    albumCostPurchaseBtn = Find("AlbumPurchaseButton");
    albumPlayBtn = Find("AlbumPlayButton");
    // Both icons belong to the purchase button, and SetHotAlbumData shows the one that fits the
    // price.
    iconCurrency_gold = QGCommonFunc::GetGameObjectByName(albumCostPurchaseBtn, "IconCurrency_gold");
    iconCurrency_diamond = QGCommonFunc::GetGameObjectByName(albumCostPurchaseBtn, "IconCurrency_diamond");
    playBtn = Find("PlaySongButton");
    rateBtn = Find("RateButton");
    rateBtnDisable = Find("RateButtonDisable");
    watchAdsBtn = Find("WatchButton");
    watchAdsBtnDisable = Find("WatchButtonDisable");
    // The order is the meaning of the type in SetReddotStatus: 0 is the wheel, 1 the reward, 2 the
    // watch button. The list must stay as long as the reddots array, which sets the loop's end.
    const char* dotted[] = {"LuckyButton", "RewardButton", "WatchButton"};
    for (std::size_t i = 0; i < reddots.size(); ++i)
        reddots[i] = QGCommonFunc::GetGameObjectByName(Find(dotted[i]), "Reddot");
    for (int i = 0; i < 2; ++i) {
        // The first panel's parts have plain names and the second's end in 1: "SongCard" and
        // "SongCard1". The values below follow the order of the fields in HotPanel.
        std::string suffix = i == 0 ? "" : "1";
        hotPanels[i] = {Find("SongCard" + suffix), Find("SongTitle" + suffix), Find("SongArtist" + suffix),
                        Find("SongImage" + suffix), Find("SongPlayButton" + suffix)};
    }

    // The two hot songs need a callback each, because a bound method takes no argument that could
    // tell the panels apart.
    Bind("PlaySongButton", &IHomeTabUICallback::OnPlayClick);
    Bind("SongPlayButton", &IHomeTabUICallback::OnPlayHotSongClick);
    Bind("SongPlayButton1", &IHomeTabUICallback::OnPlayHotSongClick1);
    Bind("AlbumPurchaseButton", &IHomeTabUICallback::OnPurchaseHotAlbum);
    Bind("AlbumPlayButton", &IHomeTabUICallback::OnPlayAlbumClick);
    Bind("RateButton", &IHomeTabUICallback::OnRateClick);
    Bind("LuckyButton", &IHomeTabUICallback::OnLuckyWheelClick);
    Bind("RewardButton", &IHomeTabUICallback::OnDailyRewardClick);
    Bind("WatchButton", &IHomeTabUICallback::OnWatchAdsClick);
    // The click is heard before the page changes hands.
    Bind("MoreButton", &IHomeTabUICallback::OnMoreGameClick, Constant::DELAY_FOR_BUTTON_SOUND);

    // A whole turn ends at the angle it began from, so restarting the loop shows no jump.
    if (auto record = Find("DiscRecord"))
        Tweens::Rotate(record, -360, DiscTurnSeconds).SetLoops(-1, LoopType::Restart);
    MenuLinks::ReloadTexts(rootObj);
}

HomeTabUI::~HomeTabUI() {
    Destroy();
}

Ref<SceneObject> HomeTabUI::Find(std::string_view name) const {
    return QGCommonFunc::GetGameObjectByName(rootObj, name);
}

// Wires the named button to one method of the callback. The callback is tested at the press and
// not here, so a press that comes after Destroy has cleared it does nothing.
void HomeTabUI::Bind(std::string_view name, void (IHomeTabUICallback::*call)(), float delay) {
    MenuLinks::AddButtonMsg(Find(name),
                            Guard(this,
                                  [this, call] {
                                      if (callback) (callback->*call)();
                                  }),
                            delay);
}

void HomeTabUI::SetMainSongData(std::string_view title, std::string_view artist) {
    MenuLinks::SetScrollText(mainSongTitle, title);
    MenuLinks::SetScrollText(mainSongArtist, artist);
}

// The song's id is not used; the panel is chosen by which of the two setters is called.
void HomeTabUI::SetHotSongMainData(int, std::string_view title, std::string_view artist,
                                   std::string_view image) {
    SetHotSong(0, title, artist, image);
}

void HomeTabUI::SetHotSongMainData1(int, std::string_view title, std::string_view artist,
                                    std::string_view image) {
    SetHotSong(1, title, artist, image);
}

void HomeTabUI::SetHotSong(int index, std::string_view title, std::string_view artist,
                           std::string_view image) {
    // The index is not checked here: it must be 0 or 1, as both callers pass.
    HotPanel& panel = hotPanels[std::size_t(index)];
    MenuLinks::SetScrollText(panel.title, title);
    MenuLinks::SetScrollText(panel.artist, artist);
    ShowCover(panel.image, fmt::format("{}{}", ProjectSystem::imagesSongPrefix, image), SongCoverKind,
              SongAvatar);
}

void HomeTabUI::SetHotAlbumData(int, std::string_view title, std::string_view artist, std::string_view image,
                                float cost, Data::CostType costType) {
    SetText(hotAlbumTitle, title);
    SetText(hotAlbumArtist, artist);
    // Both buttons are switched off first, so that exactly one is on at the end whatever the last
    // album left. A cost of 2.5 in gold shows the purchase button with "2.5" and the gold icon; a
    // cost of 0 shows the play button.
    SetActive(albumPlayBtn, false);
    SetActive(albumCostPurchaseBtn, false);
    if (cost > 0) {
        SetActive(albumCostPurchaseBtn, true);
        SetText(hotAlbumCost, fmt::format("{}", cost));
        if (costType == Data::CostType::CostType_Gold) {
            SetActive(iconCurrency_gold, true);
            SetActive(iconCurrency_diamond, false);
        } else if (costType == Data::CostType::CostType_Diamon) {
            SetActive(iconCurrency_gold, false);
            SetActive(iconCurrency_diamond, true);
        }
    } else {
        SetActive(albumPlayBtn, true);
    }
    // The glow goes with the price and is off for an album that can be played.
    SetActive(Find("AlbumGlow"), cost > 0);
    ShowCover(hotAlbumImage, fmt::format("{}{}", ProjectSystem::imagesAlbumPrefix, image), AlbumCoverKind,
              AlbumAvatar);
}

void HomeTabUI::SetReddotStatus(int type, bool noti) {
    // Types outside 0 to 2 are ignored, so a call with 3 changes nothing.
    if (type >= 0 && type < int(reddots.size())) SetActive(reddots[std::size_t(type)], noti);
}

void HomeTabUI::SetWatchAdsStatus(bool active) {
    SetActive(watchAdsBtn, active);
    SetActive(watchAdsBtnDisable, active);
}

void HomeTabUI::SetYoutubeAlbumData(const std::vector<std::string>&) {}

void HomeTabUI::SetYoutubeData(const Data::YoutubeSongData&, std::string_view) {}

void HomeTabUI::SetRateStatus(bool) {
    SetActive(rateBtn, false);
    SetActive(rateBtnDisable, false);
}

void HomeTabUI::ShowMainSong(bool shown) {
    // Title, artist, play button and glow switch together, so no button is left beside an empty
    // title.
    SetActive(mainSongTitle, shown);
    SetActive(mainSongArtist, shown);
    SetActive(playBtn, shown);
    SetActive(Find("PlayGlow"), shown);
}

void HomeTabUI::ShowHotSong(int index, bool shown) {
    if (index >= 0 && index < 2) SetActive(hotPanels[std::size_t(index)].card, shown);
    // The header is worked out again from both cards after the change. With both shown, hiding
    // card 0 keeps the header because card 1 is still on; hiding card 1 as well removes it. A
    // missing card counts as hidden.
    bool any = false;
    for (auto& panel : hotPanels) any = any || (panel.card && panel.card->ActiveSelf());
    SetActive(Find("HotSongsHeader"), any);
}

void HomeTabUI::ShowHotAlbum(bool shown) {
    SetActive(Find("AlbumCard"), shown);
}

void HomeTabUI::ShowDialogButtons(bool wheel, bool daily) {
    SetActive(Find("LuckyButton"), wheel);
    SetActive(Find("RewardButton"), daily);
}

void HomeTabUI::Destroy() {
    // The callback is cleared before the root goes, so nothing reaches the menu screen from then
    // on. Clearing the root as well makes a second call harmless, which matters because the
    // destructor calls this again after an explicit Destroy.
    callback = nullptr;
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

}  // namespace Quenvar::Music
