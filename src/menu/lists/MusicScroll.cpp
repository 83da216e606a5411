/*
 * Holds the rows' models and gives the virtual list what it asks for: a row's kind, a holder for
 * that kind, and the drawing of a model into a holder. Reset, insert and remove share one order:
 * alter `data`, renumber the models from the first changed position, notify the list, then fire
 * OnItemsUpdated. RefreshViewsHolder instead swaps a single model and redraws just its holder.
 * Without an attached list the data still changes and nothing is drawn.
 */
#include "menu/lists/MusicScroll.h"

#include <algorithm>

#include "menu/lists/LevelLabelModel.h"
#include "menu/lists/LevelLabelViewHolder.h"
#include "menu/lists/LevelSongModel.h"
#include "menu/lists/LevelSongViewHolder.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/LibrarySongViewHolder.h"
#include "menu/lists/UploadSongModel.h"
#include "menu/lists/UploadSongViewHolder.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "menu/lists/YoutubeVideoViewHolder.h"

namespace Quenvar::Music {
namespace {

template <class Holder>
std::unique_ptr<ViewHolder> Collected(Ref<SceneObject> row) {
    // CollectViews is virtual, so it is called on the finished holder; from the base constructor
    // the override would not run.
    auto holder = std::make_unique<Holder>(std::move(row));
    holder->CollectViews();
    return holder;
}

}  // namespace

MusicScroll::MusicScroll(MusicParams params) : params(std::move(params)) {
    // `this->` is needed, because the parameter of the same name has been moved from.
    this->params.InitIfNeeded();
    auto use = [this](MusicRowKind kind, const std::string& path) {
        if (!path.empty()) SetRowTemplate(int(kind), path);
    };
    use(MusicRowKind::LevelLabel, this->params.levelLabelPrefab);
    use(MusicRowKind::LevelMusic, this->params.levelMusicPrefab);
    use(MusicRowKind::LibrarySong, this->params.librarySongPrefab);
    use(MusicRowKind::UploadSong, this->params.uploadSongPrefab);
    use(MusicRowKind::YoutubeVideo, this->params.youtubeVideoPrefab);
}

MusicRowKind MusicScroll::KindOfModel(const MusicBaseModel& model) {
    // The exact class: a subclass of a row model is no row of its kind.
    if (model.CachedType == typeid(LevelLabelModel)) return MusicRowKind::LevelLabel;
    if (model.CachedType == typeid(LevelSongModel)) return MusicRowKind::LevelMusic;
    if (model.CachedType == typeid(LibrarySongModel)) return MusicRowKind::LibrarySong;
    if (model.CachedType == typeid(UploadSongModel)) return MusicRowKind::UploadSong;
    if (model.CachedType == typeid(YoutubeVideoModel)) return MusicRowKind::YoutubeVideo;
    return MusicRowKind::None;
}

int MusicScroll::KindOf(int index) const {
    // The index is not checked here; a null entry counts as None.
    const auto& model = data[std::size_t(index)];
    return int(model ? KindOfModel(*model) : MusicRowKind::None);
}

std::unique_ptr<ViewHolder> MusicScroll::CreateHolder(int kind, SceneObject& parent) {
    switch (MusicRowKind(kind)) {
        case MusicRowKind::LevelLabel: return Collected<LevelLabelViewHolder>(MakeRow(kind, parent));
        case MusicRowKind::LevelMusic: return Collected<LevelSongViewHolder>(MakeRow(kind, parent));
        case MusicRowKind::YoutubeVideo: return Collected<YoutubeVideoViewHolder>(MakeRow(kind, parent));
        case MusicRowKind::LibrarySong: return Collected<LibrarySongViewHolder>(MakeRow(kind, parent));
        case MusicRowKind::UploadSong: return Collected<UploadSongViewHolder>(MakeRow(kind, parent));
        default:
            // Rows of kinds without a holder of their own show the template as it is.
            return ListAdapter::CreateHolder(kind, parent);
    }
}

void MusicScroll::Bind(ViewHolder& holder, int index) {
    // Plain holders from CreateHolder's default case fail the cast and keep their template's look.
    if (auto* row = dynamic_cast<MusicBaseViewHolder*>(&holder))
        row->UpdateView(data[std::size_t(index)], true);
}

void MusicScroll::Renumber(std::size_t from) {
    for (std::size_t i = from; i < data.size(); ++i)
        if (data[i]) data[i]->ItemIdex = int(i);
}

void MusicScroll::ItemsChanged() {
    OnItemsUpdated.Invoke(int(data.size()));
}

void MusicScroll::ResetItems(MusicModels models, bool keepEnd) {
    // The data is replaced before the list hears of it, because the list reads rows back through
    // KindOf and Bind.
    data = std::move(models);
    Renumber(0);
    if (VirtualList* list = List())
        list->ResetItems(keepEnd ? VirtualList::Keep::EndEdge : VirtualList::Keep::StartEdge);
    ItemsChanged();
}

void MusicScroll::RefreshViewsHolder(int index, std::shared_ptr<MusicBaseModel> model) {
    if (index < 0 || index >= ItemCount()) return;
    data[std::size_t(index)] = std::move(model);
    if (data[std::size_t(index)]) data[std::size_t(index)]->ItemIdex = index;
    VirtualList* list = List();
    if (!list) return;
    // A row with no holder right now is skipped and gets the new model at its next Bind. With
    // updateAll false, texts and pictures stay as drawn.
    if (auto* row = dynamic_cast<MusicBaseViewHolder*>(list->HolderAt(index)))
        row->UpdateView(data[std::size_t(index)], false);
}

void MusicScroll::ForceScrollTo(int index) {
    if (VirtualList* list = List()) list->ScrollToIndex(index, false, 0);
}

// The first match wins, among level songs and videos only; with no match `index` keeps the
// caller's value.
std::shared_ptr<MusicBaseModel> MusicScroll::GetModelByID(int id, int& index) const {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (auto song = ModelAs<LevelSongModel>(data[i]); song && song->songData.id == id) {
            index = int(i);
            return data[i];
        }
        if (auto video = ModelAs<YoutubeVideoModel>(data[i]); video && video->videoData.ID == id) {
            index = int(i);
            return data[i];
        }
    }
    return nullptr;
}

void MusicScroll::RefreshListenStatus(int songId) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The model is reset even when its row has no holder, since a later Bind draws from it. An
        // id that no row has silences every level and device song; other kinds of row are left
        // alone.
        if (auto song = ModelAs<LevelSongModel>(data[i]); song && song->songData.id != songId) {
            song->StopListening();
            RefreshViewsHolder(int(i), song);
        } else if (auto device = ModelAs<LibrarySongModel>(data[i]);
                   device && device->songData.ID != songId) {
            device->StopListening();
            device->listenTime = 0;
            RefreshViewsHolder(int(i), device);
        }
    }
}

void MusicScroll::InsertModel(std::shared_ptr<MusicBaseModel> model, int index) {
    // Out of range means append: -1 on 4 rows becomes 4, whereas InsertModels clamps -1 to 0.
    if (index < 0 || index > ItemCount()) index = ItemCount();
    InsertModels(index, {std::move(model)});
}

void MusicScroll::InsertModels(int index, MusicModels models, bool keepEnd) {
    index = std::clamp(index, 0, ItemCount());
    int count = int(models.size());
    data.insert(data.begin() + index, std::make_move_iterator(models.begin()),
                std::make_move_iterator(models.end()));
    Renumber(std::size_t(index));
    // An empty batch is not announced to the list, yet OnItemsUpdated still fires.
    if (VirtualList* list = List(); list && count > 0)
        list->NotifyItemsInserted(index, count,
                                  keepEnd ? VirtualList::Keep::EndEdge : VirtualList::Keep::Rows);
    ItemsChanged();
}

void MusicScroll::RemoveModel(int index) {
    RemoveModels(index, 1);
}

void MusicScroll::RemoveModels(int index, int count) {
    if (data.empty()) return;
    // A negative count removes every row, whatever the index.
    if (count < 0) {
        index = 0;
        count = ItemCount();
    }
    if (index < 0 || index >= ItemCount()) return;
    // With 10 rows, index 8 and count 5, only 2 rows are left to remove.
    count = std::min(count, ItemCount() - index);
    if (count <= 0) return;
    data.erase(data.begin() + index, data.begin() + index + count);
    // Rows before `index` keep their numbers; after removing 2 rows at 3, the former row 5 becomes
    // 3.
    Renumber(std::size_t(index));
    if (VirtualList* list = List()) list->NotifyItemsRemoved(index, count);
    ItemsChanged();
}

}  // namespace Quenvar::Music
