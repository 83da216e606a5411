/*
 * Shows a song listed under a player level and decides which of its buttons the player gets.
 * UpdateView weighs three things: whether the level is reached, whether the player has a record of
 * the song, and otherwise how the song is unlocked. It gathers the outcome in flags and applies
 * them together at the end, so each button is set on every redraw and nothing lingers from the
 * row's former song.
 */
#include "menu/lists/LevelSongViewHolder.h"

#include <fmt/format.h>

#include "data/StaticData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// A row whose level the player has not reached.
const Color NotReachedTint{0.3f, 0.3f, 0.3f, 0.6f};

void SetInteractable(const Ref<SceneObject>& object, bool interactable) {
    if (!object) return;
    if (auto button = object->Get<Button>()) button->SetInteractable(interactable);
}

}  // namespace

void LevelSongViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    CollectSongViews(*this);
    effect_music = Find("effect_music");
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
    // Only this row's icons go silent; the model's listenStatus is left as it was, and the next
    // UpdateView draws from it again.
    SetListenStatus(ListenStatus::Stop, 0);
    // Stored before the callback runs, so that whatever OnPlaySong starts can already read the
    // row's place.
    MainMenuSys::currentLevelIndex = levelMusicModel->ItemIdex;
    if (levelMusicModel->callback) levelMusicModel->callback->OnPlaySong(levelMusicModel->songData.id);
}

void LevelSongViewHolder::OnFavouriteButtonClick() {
    if (levelMusicModel) ToggleFavourite(levelMusicModel->callback, levelMusicModel->songData.id);
}

void LevelSongViewHolder::SetListenStatus(ListenStatus status, float loadingValue) {
    ShowListenIcons(status, loadingValue);
    SetActive(effect_music, status == ListenStatus::Play);
    // The listen button can't be pressed while a preview downloads, so a second tap can't reach
    // listenCallback until the status changes.
    SetInteractable(listenButton, status != ListenStatus::Download);
}

void LevelSongViewHolder::ShowFavourite(bool enabled, int songID) {
    SetActive(favouriteButton, enabled);
    SetActive(favouriteDisable, !enabled);
    // A disabled favourite hides the mark even when the song is a favourite.
    SetActive(FavouriteIcon(), enabled && IsFavourite(songID));
}

void LevelSongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    levelMusicModel = ModelAs<LevelSongModel>(model);
    if (!levelMusicModel) return;
    const Data::GameSongsConfigData& song = levelMusicModel->songData;
    const auto& player = Data::StaticData::Current().userData;
    // Without player data no level counts as reached, so rows fall back to their locked look.
    bool reached = player && player->level >= levelMusicModel->level;

    SetListenStatus(levelMusicModel->listenStatus, levelMusicModel->downloadProgress);

    auto image = backgroundImg ? backgroundImg->Get<UiImage>() : Ref<UiImage>();
    // A reached row must be set back to white explicitly, since the same image may still carry the
    // dark tint from an earlier song. The difficulty bar is left alone on a row not reached.
    auto tintBackground = [&] {
        if (!image) return;
        if (reached) {
            image->SetColor(Color::White());
            ShowBackgroundBar(song.difficultLevel);
        } else {
            image->SetColor(NotReachedTint);
        }
    };
    if (updateAll) {
        ShowTitleAndCover(*this, song);
        tintBackground();
    }

    const Data::OwnerSongData* owned = player ? player->songsOwner.GetDataByID(song.id) : nullptr;
    // All flags start false, so a song whose record is not active shows none of these buttons, no
    // stars and a disabled favourite.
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
            // For a song listed under level 5, a player at 3 sees only the unlock button and a
            // player at 5 only the purchase button.
            case Data::SongUnlockType::SongUnlockType_Purchase:
                purchase = reached;
                unlock = !reached;
                break;
            case Data::SongUnlockType::SongUnlockType_WatchAds:
                purchase = reached;
                watchAds = reached;
                unlock = !reached;
                // Tints again even when updateAll is false, so a partial redraw of this kind of
                // song also updates its background once the level is reached.
                tintBackground();
                break;
        }
    }
    SetActive(playButton, play);
    SetActive(purchaseButton, purchase);
    SetActive(unlockButton, unlock);
    SetActive(watchAdsBtn, watchAds);
    if (starred) {
        // The record can't be null here, because starred is set only in the branch where it was
        // found.
        SetStar(owned->highestStar);
    } else {
        SetActive(starObjs, false);
    }
    ShowFavourite(favourite, song.id);
    // The type is checked again because songs unlocked by ads turn the purchase flag on too, and
    // their price is not filled in here.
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
