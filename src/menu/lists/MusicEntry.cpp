/*
 * Hands the owner's rows to an adapter made on first use and passes the list's pull events back to
 * the owner. SetModels, PullToRefresh and PullToInsert each update the copy kept in `models` and
 * then the adapter, which draws from its own rows. After a pull the owner must answer with the
 * matching method, which closes the gap.
 */
#include "menu/lists/MusicEntry.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/list/VirtualList.h"

namespace Quenvar::Music {

VirtualList* MusicEntry::List() const {
    return Object().Get<VirtualList>().Get();
}

MusicScroll& MusicEntry::Adapter() {
    if (adapter) return *adapter;
    auto made = std::make_unique<MusicScroll>(params);
    // The raw pointer stays in use after ownership moves to the list or to `orphan`.
    adapter = made.get();
    if (VirtualList* list = List()) {
        list->SetAdapter(std::move(made));
    } else {
        // A list object without its virtual list: keep the rows, shown nowhere.
        Log::Error("the song list {} has no virtual list", Object().Name());
        orphan = std::move(made);
    }
    return *adapter;
}

void MusicEntry::SetModels(MusicModels newModels) {
    models = newModels;
    Adapter().ResetItems(std::move(newModels));
}

// Rows removed through the adapter stay in `models`, so the adapter is asked as well.
bool MusicEntry::CheckEmpty() const {
    return models.empty() || !adapter || adapter->CheckEmpty();
}

void MusicEntry::SetPullCallbacks(Action refresh, Action insert) {
    PullToRefreshCallback = std::move(refresh);
    PullToInsertCallback = std::move(insert);
    VirtualList* list = List();
    if (!list) return;
    // Clearing first keeps a second call from stacking listeners.
    list->onRefresh.RemoveAllListeners();
    list->onLoadMore.RemoveAllListeners();
    // The list offers a pull only while someone listens for it.
    if (PullToRefreshCallback)
        list->onRefresh.AddListener(this, [this] {
            if (auto callback = PullToRefreshCallback) callback();
        });
    if (PullToInsertCallback)
        list->onLoadMore.AddListener(this, [this] {
            if (auto callback = PullToInsertCallback) callback();
        });
}

void MusicEntry::PullToRefresh(MusicModels newModels) {
    models = newModels;
    Adapter().ResetItems(std::move(newModels), true);
    if (VirtualList* list = List()) list->EndRefresh();
}

void MusicEntry::PullToInsert(MusicModels newModels) {
    // Copies the rows first, because they are moved into the adapter below.
    models.insert(models.end(), newModels.begin(), newModels.end());
    MusicScroll& rows = Adapter();
    rows.InsertModels(rows.ItemCount(), std::move(newModels), true);
    if (VirtualList* list = List()) list->EndLoadMore();
}

}  // namespace Quenvar::Music
