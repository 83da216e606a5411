#pragma once

#include <memory>

#include "engine/ui/UiEvent.h"
#include "engine/ui/list/ListAdapter.h"
#include "engine/ui/list/VirtualList.h"
#include "menu/lists/MusicBaseModel.h"
#include "menu/lists/MusicParams.h"
#include "menu/lists/MusicRowKind.h"

namespace Quenvar::Music {

/// The one adapter of every song list of the menu: the rows are models of mixed classes, and each class
/// has its own kind of row, template and holder. It keeps every model's `ItemIdex` equal to its place.
class MusicScroll : public ListAdapter {
public:
    explicit MusicScroll(MusicParams params);

    /// Raised with the new count after every change of the number of rows.
    UiEvent<int> OnItemsUpdated;

    /// The rows, in order.
    const MusicModels& Data() const { return data; }
    /// The row kind of a model's class.
    static MusicRowKind KindOfModel(const MusicBaseModel& model);

    int ItemCount() const override { return int(data.size()); }
    int KindOf(int index) const override;
    std::unique_ptr<ViewHolder> CreateHolder(int kind, SceneObject& parent) override;
    void Bind(ViewHolder& holder, int index) override;

    /// Every row anew. `keepEnd` keeps the content's end edge still, else its start edge.
    void ResetItems(MusicModels models, bool keepEnd = false);
    /// True when there is no row.
    bool CheckEmpty() const { return data.empty(); }
    /// Puts `model` at `index` and redraws its row, if it shows, without its texts and pictures. An index
    /// out of range changes nothing.
    void RefreshViewsHolder(int index, std::shared_ptr<MusicBaseModel> model);
    /// Scrolls at once so that row `index` stands at the top of the view.
    void ForceScrollTo(int index);
    /// The first level song whose song id, or video song whose record id, is `id`, with its place written
    /// to `index`; null, and `index` untouched, when there is none.
    std::shared_ptr<MusicBaseModel> GetModelByID(int id, int& index) const;
    /// Every level-song and library row but those of `songId` back to silent, and redrawn; -1 for all.
    void RefreshListenStatus(int songId);
    /// One row at `index`, -1 for after the last.
    void InsertModel(std::shared_ptr<MusicBaseModel> model, int index);
    /// Rows at `index`, keeping the content's end edge still when asked (rows appended to a pulled list).
    void InsertModels(int index, MusicModels models, bool keepEnd = false);
    void RemoveModel(int index);
    /// `count` rows from `index`; a negative count is every row (from 0).
    void RemoveModels(int index, int count);

private:
    void Renumber(std::size_t from);
    void ItemsChanged();

    MusicParams params;
    MusicModels data;
};

}  // namespace Quenvar::Music
