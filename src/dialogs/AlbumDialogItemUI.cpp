/*
 * Binds one song to one row object of the album dialog. The constructor finds the parts by name,
 * writes the texts, puts up a placeholder cover while the real one is requested, and wires the
 * listen button to the caller's function. The button's look follows the shared AlbumSongModel:
 * others change that model, then call ShowListenState to bring the icons into line.
 */
#include "dialogs/AlbumDialogItemUI.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/QGCommonFunc.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiImage.h"
#include "menu/MenuLinks.h"
#include "menu/lists/AlbumSongModel.h"

namespace Quenvar::Music {
namespace {

constexpr float SpritePixelsPerUnit = 200;
constexpr std::string_view SongAvatar = "Sprites/Menu/Avatar_Song";
/// A song cover from its package.
constexpr int SongCoverKind = 1;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

AlbumDialogItemUI::AlbumDialogItemUI(Ref<SceneObject> row, Data::GameSongsConfigData song,
                                     std::function<void(AlbumDialogItemUI& row)> onListen)
    : obj(row), gameSongs(std::move(song)) {
    // Looks in obj, this row's own object, because sibling rows hold parts of the same names.
    auto find = [this](std::string_view name) { return QGCommonFunc::GetGameObjectByName(obj, name); };
    songName = find("SongName");
    songArt = find("SongArt");
    listenButton = find("Listen");
    listenIcon = find("IconPlay");
    stopIcon = find("IconPause");
    downloadIcon = find("IconDownload");
    songImage = find("SongIcon");
    // Built from the gameSongs member, as the song parameter was moved from in the initialiser
    // list. Shared, so a preview can hold the state after the row itself is gone.
    listenModel = std::make_shared<AlbumSongModel>(gameSongs, nullptr, Action{}, AlbumSongModel::OnListen{},
                                                   MusicOnUIEvent::Album, false);

    MenuLinks::SetScrollText(songName, gameSongs.songName);
    MenuLinks::SetScrollText(songArt, gameSongs.authur);
    if (auto icon = songImage ? songImage->Get<UiImage>() : Ref<UiImage>()) {
        // The placeholder goes in before the request, so it stays when the song names no image or
        // the cover does not come.
        icon->SetSprite(Sprites::Load(SongAvatar, SpritePixelsPerUnit));
        if (QGameCore::Exists() && !gameSongs.songImage.empty())
            QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(
                fmt::format("{}{}", ProjectSystem::imagesSongPrefix, gameSongs.songImage), SongCoverKind,
                [icon](std::optional<Sprite> cover) {
                    // The answer may come after the row's icon is gone or without a picture, so
                    // both are tested before the sprite is replaced.
                    if (icon && cover && *cover) icon->SetSprite(*cover);
                });
    }
    QGCommonFunc::AddButtonMsg(listenButton, true,
                               Guard(this,
                                     [this, onListen = std::move(onListen)] {
                                         if (onListen) onListen(*this);
                                     }),
                               0, QGCommonFunc::ButtonClickSound);
    SetListenStatus(Idle, 0);
}

// Shows exactly one of the three icons for a known status; another value hides them all.
// loadingValue counts only for Loading and is used as the fill amount unchanged.
void AlbumDialogItemUI::SetListenStatus(int status, float loadingValue) {
    SetShown(stopIcon, status == Playing);
    SetShown(downloadIcon, status == Loading);
    SetShown(listenIcon, status == Idle);
    if (status == Loading && downloadIcon)
        if (auto image = downloadIcon->Get<UiImage>()) image->SetFillAmount(loadingValue);
}

// Maps the model's status to the button's. A downloadProgress of 0.25 fills the ring to 0.75, and
// 1 empties it.
void AlbumDialogItemUI::ShowListenState() {
    switch (listenModel->listenStatus) {
        case ListenStatus::Play: SetListenStatus(Playing, 0); break;
        // The ring runs down as the song comes in, as on the menu's song rows.
        case ListenStatus::Download: SetListenStatus(Loading, 1 - listenModel->downloadProgress); break;
        case ListenStatus::Stop: SetListenStatus(Idle, 0); break;
    }
}

}  // namespace Quenvar::Music
