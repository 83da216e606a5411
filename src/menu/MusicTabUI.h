#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/GameSongsConfigData.h"
#include "engine/scene/SceneObject.h"
#include "menu/MusicOnUIEvent.h"
#include "menu/lists/ListenPreview.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class IMusicTabUICallback;
class MusicEntry;
struct AlbumSongModel;
struct LevelSongModel;

/// The Music tab's view over its root in the menu template: the player's star and crown totals over the
/// list of built-in songs by player level, a header row per level and a row per song. Songs are previewed
/// here; playing, buying and favourites go to the menu screen through `IMusicTabUICallback`.
class MusicTabUI : public Tracked {
public:
    /// The sub-list shown, -1 before the first choice; each new view starts again from -1.
    static inline int currentEvt = -1;

    MusicTabUI(Ref<SceneObject> rootObj, IMusicTabUICallback* callback);
    MusicTabUI(const MusicTabUI&) = delete;
    ~MusicTabUI() override;

    /// Ends the preview and destroys the tab's objects.
    void Destroy();

    /// Fills the list: for each level in order, its header and then its songs.
    void InitLevelData(const std::map<int, std::vector<Data::GameSongsConfigData>>& levelDic);
    /// Shows the sub-list `evt`; choosing the one shown resets it only with `forceReset`.
    void OnButtonClick(MusicOnUIEvent evt, bool forceReset);
    /// Ends the preview, puts every row back to silent and, for the level list, scrolls back to the row
    /// last played from it; an empty list shows its empty notice instead.
    void ResetMusicTab(MusicOnUIEvent evt);
    /// Every song row but `songID`'s back to silent (-1 for all).
    void RefreshListenStatus(int songID, MusicOnUIEvent evt);
    void SetTopStarInfo(int totalNormalStar, int totalEndlessStar);
    /// Redraws the row of a song, after it was bought.
    void RefreshMusicData(MusicOnUIEvent evt, int songID);
    /// Redraws rows whose models changed, after a level was bought.
    void RefreshMusicData(MusicOnUIEvent evt, const MusicModels& models);
    /// Redraws the level list's rows of the album's songs, which the album made the player's.
    void HandlePurchaseAlbum(int albumID);
    /// The listen button of a song row.
    void OnListenSong(const std::shared_ptr<LevelSongModel>& model);
    /// The listen button of an album's song row, on the same preview: `redraw` draws the row again where
    /// an album list shows it.
    void OnListenAlbumSong(const std::shared_ptr<AlbumSongModel>& model, ListenPreview::Redraw redraw = {});
    /// Ends the preview as a song starts from the tab.
    void StopPreview();

    Ref<SceneObject> Root() const { return rootObj; }
    MusicEntry* LevelList() const;
    const ListenPreview* Preview() const { return preview.get(); }

private:
    /// Fetches the audio of a built-in song from its package for the preview.
    static ListenPreview::Fetch SongFetch(int songID);
    void Redraw(const std::shared_ptr<MusicBaseModel>& model);

    Ref<SceneObject> rootObj;
    Ref<SceneObject> emptyObj;
    Ref<SceneObject> blueStarText;
    Ref<SceneObject> yellowStarText;
    IMusicTabUICallback* callback;
    std::vector<std::pair<std::string, MusicOnUIEvent>> eventBtnDic;
    Ref<MusicEntry> levelScrollView;
    std::unique_ptr<ListenPreview> preview;
    std::vector<Ref<SceneObject>> btnList;
};

}  // namespace Quenvar::Music
