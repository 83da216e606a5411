/*
 * Keeps a flat list of visible rows over a two-level tree of albums and songs, and folds songs in
 * and out by editing that list. A tap on an album row reaches ToggleDirectoryFoldoutInternal,
 * which folds the album open before, then inserts or removes song rows at once or through the
 * GradualFold routine. Insert and Remove change the rows, renumber them and tell the virtual list,
 * in that order. While the routine runs, BusyWithAnimation turns further taps away, because the
 * routine holds fixed row positions between its waits.
 */
#include "menu/lists/AlbumScroll.h"

#include <algorithm>

#include "menu/lists/AlbumItemModel.h"
#include "menu/lists/AlbumItemViewHolder.h"
#include "menu/lists/AlbumSongModel.h"
#include "menu/lists/AlbumSongViewHolder.h"

namespace Quenvar::Music {

AlbumScroll::AlbumScroll(AlbumParams albumParams) : params(std::move(albumParams)) {
    params.InitIfNeeded();
    if (!params.albumItemPrefab.empty()) SetRowTemplate(AlbumItem, params.albumItemPrefab);
    if (!params.albumSongPrefab.empty()) SetRowTemplate(AlbumSong, params.albumSongPrefab);
}

// The index must lie within the visible rows, as it is not checked here. A null row counts as a
// song.
int AlbumScroll::KindOf(int index) const {
    const auto& model = Visible()[std::size_t(index)];
    return model && model->CachedType == typeid(AlbumItemModel) ? AlbumItem : AlbumSong;
}

std::unique_ptr<ViewHolder> AlbumScroll::CreateHolder(int kind, SceneObject& parent) {
    std::unique_ptr<AlbumBaseViewHolder> holder;
    if (kind == AlbumItem) {
        holder = std::make_unique<AlbumItemViewHolder>(MakeRow(kind, parent));
        holder->CollectViews();
        holder->SetOnToggleFoldoutListener(
            Guard(this, [this](AlbumBaseViewHolder& row) { OnDirectoryFoldOutClicked(row); }));
    } else {
        holder = std::make_unique<AlbumSongViewHolder>(MakeRow(kind, parent));
        holder->CollectViews();
    }
    return holder;
}

void AlbumScroll::Bind(ViewHolder& holder, int index) {
    if (auto* row = dynamic_cast<AlbumBaseViewHolder*>(&holder))
        row->UpdateView(Visible()[std::size_t(index)], true);
}

// A null row keeps its place in the count, so ItemIdex always equals the position in the visible
// list.
void AlbumScroll::Renumber() {
    for (std::size_t i = 0; i < Visible().size(); ++i)
        if (const auto& model = Visible()[i]) model->ItemIdex = int(i);
}

void AlbumScroll::InitTree(AlbumModels models) {
    // The root sits at depth -1, one above the albums at 0, and is never a visible row itself.
    params.HierarchyRootNode = std::make_shared<AlbumBaseModel>(typeid(AlbumBaseModel), -1);
    params.HierarchyRootNode->Expanded = true;
    for (const auto& model : models)
        if (model && model->Depth == 0) params.HierarchyRootNode->Children.push_back(model);
    // Moved last, since the loop above still reads the models. Rows deeper than 0 become visible
    // too but are not filed under the root.
    params.FlattenedVisibleHierarchy = std::move(models);
    Renumber();
    if (VirtualList* list = List()) list->ResetItems();
}

void AlbumScroll::RefreshViewsHolder(int index, std::shared_ptr<AlbumBaseModel> model) {
    if (index < 0 || index >= ItemCount()) return;
    auto& slot = params.FlattenedVisibleHierarchy[std::size_t(index)];
    // The model is replaced even when no view shows the row, so a later Bind draws the new one.
    slot = std::move(model);
    if (slot) slot->ItemIdex = index;
    VirtualList* list = List();
    if (!list) return;
    if (auto* row = dynamic_cast<AlbumBaseViewHolder*>(list->HolderAt(index))) row->UpdateView(slot, false);
}

void AlbumScroll::Redraw(const std::shared_ptr<AlbumBaseModel>& model, bool updateAll) {
    VirtualList* list = List();
    if (!list || !model) return;
    // Finds the view through ItemIdex, so the rows must have been renumbered since the last
    // change. A null holder also casts to null and is skipped.
    if (auto* row = dynamic_cast<AlbumBaseViewHolder*>(list->HolderAt(model->ItemIdex)))
        row->UpdateView(model, updateAll);
}

void AlbumScroll::ForceScrollTo(int index) {
    if (VirtualList* list = List()) list->ScrollToIndex(index, false, 0);
}

void AlbumScroll::ScrollToTop(int index) {
    // A glide rather than a jump: the rows coming in below it push nothing out of sight.
    if (VirtualList* list = List()) list->ScrollToIndex(index, true, 0);
}

void AlbumScroll::OnDirectoryFoldOutClicked(AlbumBaseViewHolder& holder) {
    ToggleDirectoryFoldoutInternal(holder.Index(), &holder);
}

// Returns true only when an album was folded or unfolded. Listening stops even if the row then
// turns out not to fold, but not while a fold is still running.
bool AlbumScroll::ToggleDirectoryFoldoutInternal(int itemIndex, AlbumBaseViewHolder* holder) {
    if (BusyWithAnimation) return false;
    RefreshListenStatus(-1);
    if (itemIndex < 0 || itemIndex >= ItemCount()) return false;
    std::shared_ptr<AlbumBaseModel> model = Visible()[std::size_t(itemIndex)];
    if (!model || !model->IsAlbumItem()) return false;

    if (model->Expanded) {
        model->Expanded = false;
        int count = 0;
        // An album's songs are the deeper rows right after it, up to the next album, a null row or
        // the end. With the album at 2 and the next one at 7, rows 3 to 6 give a count of 4,
        // removed from 3 on.
        for (std::size_t i = std::size_t(itemIndex) + 1;
             i < Visible().size() && Visible()[i] && Visible()[i]->Depth > model->Depth; ++i, ++count)
            Visible()[i]->Expanded = false;
        if (count > 0) {
            if (params.animatedFoldOut)
                GradualRemove(itemIndex + 1, count);
            else
                Remove(itemIndex + 1, count);
        }
    } else {
        // Takes itemIndex by reference and moves it up when rows above it go. The album is marked
        // expanded only afterwards, or CollapseOther could pick this very album to fold.
        CollapseOther(itemIndex);
        model->Expanded = true;
        if (!model->Children.empty()) {
            if (params.animatedFoldOut)
                GradualAdd(itemIndex + 1, model->Children);
            else
                Insert(itemIndex + 1, model->Children);
        }
        ScrollToTop(itemIndex);
    }

    VirtualList* list = List();
    // Folding another album may have shifted the rows, so the tapped holder is used only if it
    // still stands at this index; otherwise the list is asked for the view there.
    if (holder && holder->Index() == itemIndex)
        holder->UpdateView(model, true);
    else if (auto* row = list ? dynamic_cast<AlbumBaseViewHolder*>(list->HolderAt(itemIndex)) : nullptr)
        row->UpdateView(model, true);
    return true;
}

void AlbumScroll::CollapseAll() {
    if (BusyWithAnimation) return;
    auto fold = [](const std::shared_ptr<AlbumBaseModel>& model) {
        if (!model) return;
        model->Expanded = false;
        for (const auto& child : model->Children)
            if (child) child->Expanded = false;
    };
    // Both the visible rows and the root's albums are walked, because RefreshViewsHolder can swap
    // a model into the visible list without changing the root.
    for (const auto& model : Visible()) fold(model);
    if (params.HierarchyRootNode)
        for (const auto& album : params.HierarchyRootNode->Children) fold(album);
    std::erase_if(params.FlattenedVisibleHierarchy,
                  [](const auto& model) { return !model || model->Depth >= 1; });
    Renumber();
    if (VirtualList* list = List()) list->ResetItems(VirtualList::Keep::Rows);
}

// Folds the first expanded album found, at once even when folding is animated, so that the
// caller's insert position is final. Index follows its row: with an open album at 0 showing 3
// songs, an album at 4 ends up at 1.
void AlbumScroll::CollapseOther(int& index) {
    for (int i = 0; i < ItemCount(); ++i) {
        const std::shared_ptr<AlbumBaseModel> album = Visible()[std::size_t(i)];
        if (!album || !album->IsAlbumItem() || !album->Expanded) continue;
        album->Expanded = false;
        // Capped at the rows left after the album, so the loop below cannot run past the end.
        int count = std::min(int(album->Children.size()), ItemCount() - i - 1);
        for (int k = 1; k <= count; ++k)
            if (const auto& row = Visible()[std::size_t(i + k)]) row->Expanded = false;
        if (count > 0) Remove(i + 1, count);
        if (i < index) index = std::max(i, index - count);
        Redraw(album, true);
        return;
    }
}

// Stops listening on each visible song except the one with songID, and redraws those rows without
// a full update.
void AlbumScroll::RefreshListenStatus(int songID) {
    for (std::size_t i = 0; i < Visible().size(); ++i) {
        auto song = AlbumModelAs<AlbumSongModel>(Visible()[i]);
        if (!song || song->songData.id == songID) continue;
        song->StopListening();
        RefreshViewsHolder(int(i), song);
    }
}

// Searches the visible rows only. When no album matches, index is left as the caller set it.
std::shared_ptr<AlbumBaseModel> AlbumScroll::GetAlbumItemByID(int albumID, int& index) const {
    for (std::size_t i = 0; i < Visible().size(); ++i)
        if (auto album = AlbumModelAs<AlbumItemModel>(Visible()[i]);
            album && album->albumData.id == albumID) {
            index = int(i);
            return album;
        }
    return nullptr;
}

// Takes the rows by value, so moving them out empties the copy and leaves the album's own Children
// whole. An index out of range is clamped, whereas Remove ignores one.
void AlbumScroll::Insert(int index, AlbumModels rows) {
    index = std::clamp(index, 0, ItemCount());
    int count = int(rows.size());
    auto& visible = params.FlattenedVisibleHierarchy;
    visible.insert(visible.begin() + index, std::make_move_iterator(rows.begin()),
                   std::make_move_iterator(rows.end()));
    // The rows and their numbers are settled before the list is told, so a row bound during that
    // call finds its new place.
    Renumber();
    if (VirtualList* list = List(); list && count > 0) list->NotifyItemsInserted(index, count);
}

void AlbumScroll::Remove(int index, int count) {
    if (index < 0 || index >= ItemCount()) return;
    count = std::min(count, ItemCount() - index);
    if (count <= 0) return;
    auto& visible = params.FlattenedVisibleHierarchy;
    visible.erase(visible.begin() + index, visible.begin() + index + count);
    Renumber();
    if (VirtualList* list = List()) list->NotifyItemsRemoved(index, count);
}

// If MaxFoldSteps were 4, 10 rows would give (10 + 3) / 4 = 3, folded as 3, 3, 3 and 1. A count of
// 0 gives 1.
int AlbumScroll::ChunkSize(int count) {
    // Rounded up, so that a long album still folds in at most the steps allowed.
    int steps = std::min(count, MaxFoldSteps);
    return steps > 0 ? (count + steps - 1) / steps : 1;
}

void AlbumScroll::GradualAdd(int index, AlbumModels children) {
    if (children.empty()) return;
    int count = int(children.size());
    Routines::Start(this, GradualFold(this, index, std::move(children), count));
}

void AlbumScroll::GradualRemove(int index, int count) {
    if (count <= 0) return;
    Routines::Start(this, GradualFold(this, index, {}, count));
}

// The children are a parameter by value and so live in the coroutine across its waits. An empty
// list means removal, which is why GradualAdd turns away an album without songs.
Routine AlbumScroll::GradualFold(AlbumScroll* self, int index, AlbumModels children, int count) {
    self->BusyWithAnimation = true;
    bool adding = !children.empty();
    int chunk = ChunkSize(count);
    int done = 0;
    while (done < count) {
        int step = std::min(chunk, count - done);
        if (adding) {
            AlbumModels rows(children.begin() + done, children.begin() + done + step);
            self->Insert(index + done, std::move(rows));
        } else {
            // From the end of the range back, so the rows still to go keep their places.
            self->Remove(index + count - done - step, step);
        }
        done += step;
        co_await WaitSeconds{FoldStepSeconds, self->params.unscaledTime};
        self->Renumber();
    }
    // Cleared after the last step's wait, so taps stay ignored until that pause is over too.
    self->BusyWithAnimation = false;
}

}  // namespace Quenvar::Music
