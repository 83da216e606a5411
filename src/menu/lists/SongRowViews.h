#pragma once

#include <array>

#include "data/tables/GameSongsConfigData.h"
#include "engine/scene/SceneObject.h"
#include "menu/lists/ListenStatus.h"

namespace Quenvar {
class ViewHolder;
}  // namespace Quenvar

namespace Quenvar::Music {

class IMusicTabUICallback;

/// The parts that the Music tab's song row and the album tree's song row find by the same names and draw
/// the same way: texts, cover and bar, the stars or crowns, the favourite mark, and the listen button's
/// icons. Each of those holders derives from it beside its list base, so the parts are its own fields.
class SongRowViews {
public:
    /// Six marks: three stars, then three crowns for the passes after the third star.
    static constexpr int StarCount = 6;
    static constexpr std::string_view SongAvatar = "Sprites/Menu/Avatar_Song";
    static constexpr std::string_view BackgroundPrefix = "Sprites/Menu/bar_song_";

    /// Up to three stars (0 to 3), or the three crowns (4 to 6), lit up to `highestStar` (each mark's
    /// "Pass", else its "NotPass").
    void SetStar(int highestStar);

protected:
    SongRowViews() = default;
    ~SongRowViews() = default;

    /// Finds "Background", "SongName", "SongArt", "SongIcon", "Stars" with its children "Star0" to
    /// "Star5", "FavouriteButton", "FavouriteDisable", "ListenButton" with "IconPlay", "IconDownload" and
    /// "IconPause", and "PlayButton" under the row of `holder`.
    void CollectSongViews(const ViewHolder& holder);
    /// Title and artist, and the cover: the avatar at once, so that a reused row does not keep the cover
    /// of the song it showed before, then the song's own from its package while `holder` shows this bind.
    void ShowTitleAndCover(const ViewHolder& holder, const Data::GameSongsConfigData& song);
    /// The bar behind the row, in the colour of the song's difficulty.
    void ShowBackgroundBar(int difficultLevel);
    /// Play while silent, the fetch's ring filling as it comes (`loadingValue` 0 to 1), pause while playing.
    void ShowListenIcons(ListenStatus status, float loadingValue);
    /// The favourite button's "Icon_on", which the receiver of a favourite toggle shows or hides.
    Ref<SceneObject> FavouriteIcon() const;
    /// Adds the song to the player's favourites or takes it out.
    void ToggleFavourite(IMusicTabUICallback* callback, int songID) const;
    /// Whether the player has the song among the favourites.
    static bool IsFavourite(int songID);

    Ref<SceneObject> songArt;
    Ref<SceneObject> songName;
    Ref<SceneObject> backgroundImg;
    Ref<SceneObject> songImage;
    Ref<SceneObject> favouriteButton;
    Ref<SceneObject> favouriteDisable;
    Ref<SceneObject> listenButton;
    Ref<SceneObject> playButton;
    Ref<SceneObject> listenIcon;
    Ref<SceneObject> downloadIcon;
    Ref<SceneObject> stopIcon;
    Ref<SceneObject> starObjs;
    std::array<Ref<SceneObject>, StarCount> stars;
};

}  // namespace Quenvar::Music
