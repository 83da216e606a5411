/*
 * Finds the shared parts of a song row and draws a song's data into them. CollectSongViews has to
 * run first, since the drawing methods work on the references it stores. Parts the template lacks
 * stay null and are skipped. The cover may arrive later than the rest of the row, through a
 * callback bound to the holder.
 */
#include "menu/lists/SongRowViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/StaticData.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/list/ViewHolder.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;
/// A song cover from its package.
constexpr int SongCoverKind = 1;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SongRowViews::CollectSongViews(const ViewHolder& holder) {
    backgroundImg = holder.Find("Background");
    songName = holder.Find("SongName");
    songArt = holder.Find("SongArt");
    songImage = holder.Find("SongIcon");
    starObjs = holder.Find("Stars");
    // The marks keep their index even when one is missing, because SetStar reads an index as a
    // rank.
    for (int i = 0; i < StarCount; ++i)
        stars[std::size_t(i)] = starObjs ? starObjs->Find(fmt::format("Star{}", i)) : nullptr;
    favouriteButton = holder.Find("FavouriteButton");
    favouriteDisable = holder.Find("FavouriteDisable");
    listenButton = holder.Find("ListenButton");
    // The icons are looked up under the button, not the row, so without a button they are not
    // searched for.
    if (listenButton) {
        listenIcon = listenButton->Find("IconPlay");
        downloadIcon = listenButton->Find("IconDownload");
        stopIcon = listenButton->Find("IconPause");
    }
    playButton = holder.Find("PlayButton");
}

void SongRowViews::ShowTitleAndCover(const ViewHolder& holder, const Data::GameSongsConfigData& song) {
    MenuLinks::SetScrollText(songArt, song.authur);
    MenuLinks::SetScrollText(songName, song.songName);
    auto icon = songImage ? songImage->Get<UiImage>() : Ref<UiImage>();
    // The texts are set before this return, so a row without a picture still gets its title and
    // artist.
    if (!icon) return;
    icon->SetSprite(Sprites::Load(SongAvatar, SpritePixelsPerUnit));
    // A song without an image path keeps the avatar set above, and so does one whose cover comes
    // back empty.
    if (QGameCore::Exists() && !song.songImage.empty())
        QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(
            fmt::format("{}{}", ProjectSystem::imagesSongPrefix, song.songImage), SongCoverKind,
            holder.WhileBound([icon](std::optional<Sprite> cover) {
                // The icon is tested again here because it may be gone by the time the cover
                // arrives.
                if (icon && cover && *cover) icon->SetSprite(*cover);
            }));
}

// The level is appended to the prefix as it is, so level 2 loads "Sprites/Menu/bar_song_2".
void SongRowViews::ShowBackgroundBar(int difficultLevel) {
    if (auto image = backgroundImg ? backgroundImg->Get<UiImage>() : Ref<UiImage>())
        image->SetSprite(
            Sprites::Load(fmt::format("{}{}", BackgroundPrefix, difficultLevel), SpritePixelsPerUnit));
}

void SongRowViews::SetStar(int highestStar) {
    SetActive(starObjs, true);
    // Three is the last value drawn as stars, all three lit. Four swaps to the crowns with only
    // mark 3 lit, as a mark is lit when its index is below the full count.
    bool crowns = highestStar > 3;
    for (int i = 0; i < StarCount; ++i) {
        const Ref<SceneObject>& mark = stars[std::size_t(i)];
        if (!mark) continue;
        bool shown = crowns ? i >= 3 : i < 3;
        mark->SetActive(shown);
        if (!shown) continue;
        SetActive(mark->Find("Pass"), i < highestStar);
        SetActive(mark->Find("NotPass"), i >= highestStar);
    }
}

void SongRowViews::ShowListenIcons(ListenStatus status, float loadingValue) {
    SetActive(listenIcon, status == ListenStatus::Stop);
    SetActive(downloadIcon, status == ListenStatus::Download);
    SetActive(stopIcon, status == ListenStatus::Play);
    // The fill amount shrinks as loading goes on: a loadingValue of 0.4 gives 0.6. Other statuses
    // leave it untouched, since the icon is hidden then.
    if (status == ListenStatus::Download && downloadIcon)
        if (auto image = downloadIcon->Get<UiImage>()) image->SetFillAmount(1 - loadingValue);
}

Ref<SceneObject> SongRowViews::FavouriteIcon() const {
    return favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
}

// The icon handed over is null when the row has no favourite button or the button has no
// "Icon_on".
void SongRowViews::ToggleFavourite(IMusicTabUICallback* callback, int songID) const {
    if (callback) callback->AddOrRemoveFavouriteSong(songID, FavouriteIcon());
}

// Scans the favourites list by song id on each call; without user data, or with an empty list, the
// answer is false.
bool SongRowViews::IsFavourite(int songID) {
    const auto& player = Data::StaticData::Current().userData;
    if (!player) return false;
    const auto& favourites = player->songsFavourite.songsFavourite;
    return std::any_of(favourites.begin(), favourites.end(),
                       [songID](const auto& f) { return f.songID == songID; });
}

}  // namespace Quenvar::Music
