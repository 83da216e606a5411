/*
 * Shows one album song in a recycled row and passes its taps on to the menu. The button handlers
 * read albumSongModel when tapped rather than when bound, so a row given another song acts on that
 * one with no rebinding. UpdateView therefore stores the new model before it draws anything.
 */
#include "menu/lists/AlbumSongViewHolder.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/ProjectSystem.h"
#include "data/StaticData.h"
#include "data/server/AssetsUpdater.h"
#include "engine/ui/Button.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {

void AlbumSongViewHolder::CollectViews() {
    AlbumBaseViewHolder::CollectViews();
    CollectSongViews(*this);
    lockMark = Find("LockMark");

    MenuLinks::AddButtonMsg(favouriteButton, Guard(this, [this] { OnFavourite(); }));
    MenuLinks::AddButtonMsg(listenButton, Guard(this, [this] {
                                if (albumSongModel && albumSongModel->listenCallback)
                                    albumSongModel->listenCallback(albumSongModel);
                            }));
    MenuLinks::AddButtonMsg(playButton, Guard(this, [this] {
                                if (albumSongModel && albumSongModel->callback)
                                    albumSongModel->callback->OnPlaySong(albumSongModel->songData.id);
                            }));
}

void AlbumSongViewHolder::OnFavourite() {
    if (albumSongModel) ToggleFavourite(albumSongModel->callback, albumSongModel->songData.id);
}

void AlbumSongViewHolder::SetListenStatus(ListenStatus status, float loadingValue) {
    ShowListenIcons(status, loadingValue);
}

void AlbumSongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    auto song = ModelAs<AlbumSongModel>(model);
    if (!song) return;
    // A row moving to another model first removes the image callback kept under its former song's
    // picture. The key is built from the old model, so this has to run before the assignment
    // below. Models are compared by pointer, so redrawing the same one leaves its callback in
    // place.
    if (albumSongModel && albumSongModel != song && QGameCore::Exists())
        if (auto updater = QGameCore::GetInstance().GetUpdater())
            updater->RemoveDownloadAvatarCallback(
                fmt::format("{}{}", ProjectSystem::imagesSongPrefix, albumSongModel->songData.songImage));
    albumSongModel = song;
    const Data::GameSongsConfigData& data = song->songData;

    SetListenStatus(song->listenStatus, song->downloadProgress);
    if (updateAll) {
        ShowTitleAndCover(*this, data);
        ShowBackgroundBar(data.difficultLevel);
    }

    // Play and the lock follow the model's purchased flag, while stars and the favourite mark come
    // from the player's own song record. A purchased song without a record shows play and a
    // favourite button that can't be pressed, with the stars hidden.
    SetActive(playButton, song->purchased);
    SetActive(lockMark, !song->purchased);
    SetActive(favouriteButton, song->purchased);
    SetActive(favouriteDisable, !song->purchased);
    const auto& player = Data::StaticData::Current().userData;
    const Data::OwnerSongData* owned = player ? player->songsOwner.GetDataByID(data.id) : nullptr;
    auto button = favouriteButton ? favouriteButton->Get<Button>() : Ref<Button>();
    if (button) button->SetInteractable(owned != nullptr);
    if (owned) {
        SetActive(FavouriteIcon(), IsFavourite(data.id));
        SetStar(owned->highestStar);
    } else {
        SetActive(FavouriteIcon(), false);
        SetActive(starObjs, false);
    }
}

}  // namespace Quenvar::Music
