#include "menu/lists/AlbumSongViewHolder.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/StaticData.h"
#include "data/server/AssetsUpdater.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;
constexpr std::string_view SongAvatar = "Sprites/Menu/Avatar_Song";
/// A song cover from its package.
constexpr int SongCoverKind = 1;

std::string SongImagePath(const Data::GameSongsConfigData& song) {
    return fmt::format("{}{}", ProjectSystem::imagesSongPrefix, song.songImage);
}

}  // namespace

void AlbumSongViewHolder::CollectViews() {
    AlbumBaseViewHolder::CollectViews();
    backgroundImg = Find("Background");
    songName = Find("SongName");
    songArt = Find("SongArt");
    songImage = Find("SongIcon");
    starObjs = Find("Stars");
    stars = SongRowParts::FindStars(starObjs);
    favouriteButton = Find("FavouriteButton");
    favouriteDisable = Find("FavouriteDisable");
    listenButton = Find("ListenButton");
    auto icons = SongRowParts::FindListenIcons(listenButton);
    listenIcon = icons.listenIcon;
    downloadIcon = icons.downloadIcon;
    stopIcon = icons.stopIcon;
    playButton = Find("PlayButton");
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
    if (!albumSongModel || !albumSongModel->callback) return;
    Ref<SceneObject> icon = favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
    albumSongModel->callback->AddOrRemoveFavouriteSong(albumSongModel->songData.id, icon);
}

void AlbumSongViewHolder::SetListenStatus(ListenStatus status, float loadingValue) {
    SongRowParts::ShowListenStatus({listenIcon, downloadIcon, stopIcon}, status, loadingValue);
}

void AlbumSongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    auto song = ModelAs<AlbumSongModel>(model);
    if (!song) return;
    if (albumSongModel && albumSongModel != song && QGameCore::Exists())
        if (auto updater = QGameCore::GetInstance().GetUpdater())
            updater->RemoveDownloadAvatarCallback(SongImagePath(albumSongModel->songData));
    albumSongModel = song;
    const Data::GameSongsConfigData& data = song->songData;

    SetListenStatus(song->listenStatus, song->downloadProgress);
    if (updateAll) {
        MenuLinks::SetScrollText(songArt, data.authur);
        MenuLinks::SetScrollText(songName, data.songName);
        if (auto icon = songImage ? songImage->Get<UiImage>() : Ref<UiImage>()) {
            icon->SetSprite(Sprites::Load(SongAvatar, SpritePixelsPerUnit));
            if (QGameCore::Exists() && !data.songImage.empty())
                QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(
                    SongImagePath(data), SongCoverKind, WhileBound([icon](std::optional<Sprite> cover) {
                        if (icon && cover && *cover) icon->SetSprite(*cover);
                    }));
        }
        if (auto image = backgroundImg ? backgroundImg->Get<UiImage>() : Ref<UiImage>())
            image->SetSprite(Sprites::Load(fmt::format("{}{}", BackgroundPrefix, data.difficultLevel),
                                           SpritePixelsPerUnit));
    }

    SetActive(playButton, song->purchased);
    SetActive(lockMark, !song->purchased);
    SetActive(favouriteButton, song->purchased);
    SetActive(favouriteDisable, !song->purchased);
    const auto& player = Data::StaticData::Current().userData;
    const Data::OwnerSongData* owned = player ? player->songsOwner.GetDataByID(data.id) : nullptr;
    Ref<SceneObject> iconOn = favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
    auto button = favouriteButton ? favouriteButton->Get<Button>() : Ref<Button>();
    if (owned) {
        const auto& favourites = player->songsFavourite.songsFavourite;
        SetActive(iconOn, std::any_of(favourites.begin(), favourites.end(),
                                      [&](const auto& f) { return f.songID == data.id; }));
        if (button) button->SetInteractable(true);
        SongRowParts::SetStar(starObjs, stars, owned->highestStar);
    } else {
        SetActive(iconOn, false);
        if (button) button->SetInteractable(false);
        SetActive(starObjs, false);
    }
}

}  // namespace Quenvar::Music
