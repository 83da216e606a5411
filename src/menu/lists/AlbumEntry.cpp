/*
 * Makes the album list's adapter on first use and fills it with the owner's albums. The adapter
 * gets a copy of params, so changes made to them afterwards do not reach it.
 */
#include "menu/lists/AlbumEntry.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

VirtualList* AlbumEntry::List() const {
    return Object().Get<VirtualList>().Get();
}

AlbumScroll& AlbumEntry::Adapter() {
    if (adapter) return *adapter;
    auto made = std::make_unique<AlbumScroll>(params);
    adapter = made.get();
    if (VirtualList* list = List()) {
        list->SetAdapter(std::move(made));
    } else {
        Log::Error("the album list {} has no virtual list", Object().Name());
        // Keeps the adapter alive when no list can own it.
        orphan = std::move(made);
    }
    return *adapter;
}

void AlbumEntry::SetModels(AlbumModels newModels) {
    models = std::move(newModels);
    OnItemCountChangeRequested(int(models.size()));
}

void AlbumEntry::OnItemCountChangeRequested(int) {
    Adapter().InitTree(models);
}

}  // namespace Quenvar::Music
