#include "menu/lists/LevelSongViewHolder.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/StaticData.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"
#include "menu/lists/SongRowParts.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;
/// A song cover from its package.
constexpr int SongCoverKind = 1;
/// A row whose level the player has not reached.
const Color NotReachedTint{0.3f, 0.3f, 0.3f, 0.6f};

void SetInteractable(const Ref<SceneObject>& object, bool interactable) {
    if (!object) return;
    if (auto button = object->Get<Button>()) button->SetInteractable(interactable);
}

}  // namespace

void LevelSongViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    backgroundImg = Find("Background");
    songName = Find("SongName");
    songArt = Find("SongArt");
    songImage = Find("SongIcon");
    effect_music = Find("effect_music");
    starObjs = Find("Stars");
    stars = SongRowParts::FindStars(starObjs);
    favouriteButton = Find("FavouriteButton");
    favouriteDisable = Find("FavouriteDisable");
    listenButton = Find("ListenButton");
    auto icons = SongRowParts::FindListenIcons(listenButton);
    listenIcon = icons.listenIcon;
    stopIcon = icons.stopIcon;
    downloadIcon = icons.downloadIcon;
    playButton = Find("PlayButton");
    purchaseButton = Find("PurchaseButton");
    iconGold = purchaseButton ? purchaseButton->Find("IconCurrencyGold") : nullptr;
    iconDiamond = purchaseButton ? purchaseButton->Find("IconCurrencyDiamond") : nullptr;
    unlockButton = Find("UnlockButton");
    watchAdsBtn = Find("WatchAdsButton");

    MenuLinks::AddButtonMsg(favouriteButton, Guard(this, [this] { OnFavouriteButtonClick(); }));
    MenuLinks::AddButtonMsg(listenButton, Guard(this, [this] {
                                if (levelMusicModel && levelMusicModel->listenCallback)
                                    levelMusicModel->listenCallback(levelMusicModel);
                            }));
    MenuLinks::AddButtonMsg(playButton, Guard(this, [this] { OnPlay(); }));
    MenuLinks::AddButtonMsg(purchaseButton, Guard(this, [this] {
                                if (levelMusicModel && levelMusicModel->callback)
                                    levelMusicModel->callback->PurchaseSong(levelMusicModel);
                            }));
}

void LevelSongViewHolder::OnPlay() {
    if (!levelMusicModel) return;
    SetListenStatus(ListenStatus::Stop, 0);
    MainMenuSys::currentLevelIndex = levelMusicModel->ItemIdex;
    if (levelMusicModel->callback) levelMusicModel->callback->OnPlaySong(levelMusicModel->songData.id);
}

void LevelSongViewHolder::OnFavouriteButtonClick() {
    if (!levelMusicModel || !levelMusicModel->callback) return;
    Ref<SceneObject> icon = favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
    levelMusicModel->callback->AddOrRemoveFavouriteSong(levelMusicModel->songData.id, icon);
}

void LevelSongViewHolder::SetListenStatus(ListenStatus status, float loadingValue) {
    SongRowParts::ShowListenStatus({listenIcon, downloadIcon, stopIcon}, status, loadingValue);
    SetActive(effect_music, status == ListenStatus::Play);
    SetInteractable(listenButton, status != ListenStatus::Download);
}

void LevelSongViewHolder::SetStar(int highestStar) {
    SongRowParts::SetStar(starObjs, stars, highestStar);
}

void LevelSongViewHolder::ShowFavourite(bool enabled, int songID) {
    Ref<SceneObject> iconOn = favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
    SetActive(favouriteButton, enabled);
    SetActive(favouriteDisable, !enabled);
    if (!enabled) {
        SetActive(iconOn, false);
        return;
    }
    const auto& player = Data::StaticData::Current().userData;
    bool favourite = false;
    if (player) {
        const auto& list = player->songsFavourite.songsFavourite;
        favourite = std::any_of(list.begin(), list.end(), [songID](auto& f) { return f.songID == songID; });
    }
    SetActive(iconOn, favourite);
}

void LevelSongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    levelMusicModel = ModelAs<LevelSongModel>(model);
    if (!levelMusicModel) return;
    const Data::GameSongsConfigData& song = levelMusicModel->songData;
    const auto& player = Data::StaticData::Current().userData;
    bool reached = player && player->level >= levelMusicModel->level;

    SetListenStatus(levelMusicModel->listenStatus, levelMusicModel->downloadProgress);

    auto image = backgroundImg ? backgroundImg->Get<UiImage>() : Ref<UiImage>();
    auto tintBackground = [&] {
        if (!image) return;
        if (reached) {
            image->SetColor(Color::White());
            image->SetSprite(Sprites::Load(fmt::format("{}{}", BackgroundPrefix, song.difficultLevel),
                                           SpritePixelsPerUnit));
        } else {
            image->SetColor(NotReachedTint);
        }
    };
    if (updateAll) {
        MenuLinks::SetScrollText(songArt, song.authur);
        MenuLinks::SetScrollText(songName, song.songName);
        if (auto icon = songImage ? songImage->Get<UiImage>() : Ref<UiImage>()) {
            // The avatar first: a reused row must not keep the cover of the song it showed before.
            icon->SetSprite(Sprites::Load(SongAvatar, SpritePixelsPerUnit));
            if (QGameCore::Exists() && !song.songImage.empty())
                QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(
                    fmt::format("{}{}", ProjectSystem::imagesSongPrefix, song.songImage), SongCoverKind,
                    WhileBound([icon](std::optional<Sprite> cover) {
                        if (icon && cover && *cover) icon->SetSprite(*cover);
                    }));
        }
        tintBackground();
    }

    const Data::OwnerSongData* owned = player ? player->songsOwner.GetDataByID(song.id) : nullptr;
    bool play = false, purchase = false, unlock = false, watchAds = false, favourite = false, starred = false;
    if (owned) {
        if (owned->active) {
            play = reached;
            unlock = !reached;
            starred = reached;
            favourite = reached;
        }
    } else {
        switch (song.unlockType) {
            case Data::SongUnlockType::SongUnlockType_Level:
                play = reached;
                unlock = true;
                favourite = reached;
                break;
            case Data::SongUnlockType::SongUnlockType_Purchase:
                purchase = reached;
                unlock = !reached;
                break;
            case Data::SongUnlockType::SongUnlockType_WatchAds:
                purchase = reached;
                watchAds = reached;
                unlock = !reached;
                tintBackground();
                break;
        }
    }
    SetActive(playButton, play);
    SetActive(purchaseButton, purchase);
    SetActive(unlockButton, unlock);
    SetActive(watchAdsBtn, watchAds);
    if (starred) {
        SetStar(owned->highestStar);
    } else {
        SetActive(starObjs, false);
    }
    ShowFavourite(favourite, song.id);
    if (purchase && song.unlockType == Data::SongUnlockType::SongUnlockType_Purchase) {
        SetActive(iconGold, song.unlockCost == Data::CostType::CostType_Gold);
        SetActive(iconDiamond, song.unlockCost == Data::CostType::CostType_Diamon);
        if (purchaseButton) {
            SetActive(purchaseButton->Find("MoneyCost"), false);
            if (auto cost = purchaseButton->Find("NormalCost")) {
                cost->SetActive(true);
                if (auto label = cost->Get<Label>()) label->SetText(fmt::format("{}", song.unlockValue));
            }
        }
    }
}

}  // namespace Quenvar::Music
