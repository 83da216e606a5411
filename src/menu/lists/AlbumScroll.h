#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/list/ListAdapter.h"
#include "engine/ui/list/VirtualList.h"
#include "menu/lists/AlbumBaseModel.h"
#include "menu/lists/AlbumParams.h"

namespace Quenvar::Music {

class AlbumBaseViewHolder;

/// The album tree's adapter: the albums, and below the one expanded its songs. A tap on an album folds
/// its songs out (folding any other album in first) or in, a few rows a frame so that the list opens and
/// closes rather than jumps. `ItemIdex` of every visible row is kept equal to its place.
class AlbumScroll : public ListAdapter, public Tracked {
public:
    enum Kind : int { AlbumItem = 0, AlbumSong = 1 };
    /// Most steps a gradual fold takes, and the wait between them.
    static constexpr int MaxFoldSteps = 7;
    static constexpr float FoldStepSeconds = 0.01f;

    explicit AlbumScroll(AlbumParams params);

    /// A gradual fold is running; folds asked for meanwhile are refused.
    bool BusyWithAnimation = false;

    const AlbumParams& Params() const { return params; }
    /// The rows now visible, in order.
    const AlbumModels& Visible() const { return params.FlattenedVisibleHierarchy; }

    int ItemCount() const override { return int(Visible().size()); }
    int KindOf(int index) const override;
    std::unique_ptr<ViewHolder> CreateHolder(int kind, SceneObject& parent) override;
    void Bind(ViewHolder& holder, int index) override;

    /// The albums given become the visible rows, as they are.
    void InitTree(AlbumModels models);
    bool CheckEmpty() const { return Visible().empty(); }
    /// Puts `model` at `index` and redraws its row, if it shows, without its texts and pictures. An index
    /// out of range changes nothing.
    void RefreshViewsHolder(int index, std::shared_ptr<AlbumBaseModel> model);
    /// Scrolls at once so that row `index` stands at the top of the view.
    void ForceScrollTo(int index);

    /// A tap on a row: folds an album in or out.
    void OnDirectoryFoldOutClicked(AlbumBaseViewHolder& holder);
    /// Folds the album at `itemIndex` in or out, redrawing `holder` (or the album's row, if it shows).
    /// False when a fold is running or the row is no album.
    bool ToggleDirectoryFoldoutInternal(int itemIndex, AlbumBaseViewHolder* holder);
    /// Every album folded in at once; nothing while a fold runs.
    void CollapseAll();
    /// Folds in, at once, the first album expanded; a row `index` below it moves up with it.
    void CollapseOther(int& index);
    /// Every song row but those of `songID` back to silent, and redrawn; -1 for all.
    void RefreshListenStatus(int songID);
    /// The first album row of that album, with its place; null, and `index` untouched, when none shows.
    std::shared_ptr<AlbumBaseModel> GetAlbumItemByID(int albumID, int& index) const;
    /// Inserts `children` at `index` a chunk a step.
    void GradualAdd(int index, AlbumModels children);
    /// Removes `count` rows from `index`, a chunk a step from the last.
    void GradualRemove(int index, int count);

private:
    static Routine GradualFold(AlbumScroll* self, int index, AlbumModels children, int count);
    static int ChunkSize(int count);
    void Insert(int index, AlbumModels rows);
    void Remove(int index, int count);
    void Renumber();
    void Redraw(const std::shared_ptr<AlbumBaseModel>& model, bool updateAll);
    void ScrollToTop(int index);

    AlbumParams params;
};

}  // namespace Quenvar::Music
