/*
 * Fills a video grid from a pool of tiles that grows when needed and is never shrunk here. The
 * pool is built on Start or on the first SetModels, whichever comes first.
 */
#include "menu/lists/GridScroll.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "menu/lists/YoutubeGridView.h"

namespace Quenvar::Music {

void GridScroll::SetParts(std::string itemPrefab, std::string container) {
    gridItemPrefabs = std::move(itemPrefab);
    containerName = std::move(container);
}

void GridScroll::Start() {
    EnsurePool();
}

void GridScroll::EnsurePool() {
    if (poolMade) return;
    // Set before the tiles are made, because CreateItem can call back into this method while the
    // container is unset.
    poolMade = true;
    gridContainer = Object().Find(containerName);
    if (!gridContainer) gridContainer = ObjectRef();
    InitPool();
}

void GridScroll::InitPool() {
    for (int i = 0; i < PoolStep; ++i) CreateItem();
}

Ref<YoutubeGridView> GridScroll::CreateItem() {
    if (!gridContainer) EnsurePool();
    if (gridItemPrefabs.empty() || !Templates::Exists(gridItemPrefabs)) {
        Log::Error("the video grid {} has no tile template \"{}\"", Object().Name(), gridItemPrefabs);
        return {};
    }
    auto tile = Templates::Instantiate(gridItemPrefabs, gridContainer);
    tile->SetLocalScale({1, 1});
    tile->SetName("Grid Item");
    tile->SetActive(false);
    auto view = tile->Get<YoutubeGridView>();
    if (!view) view = tile->Add<YoutubeGridView>();
    listItem.push_back(view);
    return view;
}

void GridScroll::SetModels(const MusicModels& models) {
    EnsurePool();
    // With 60 models and a pool of 50, tiles 0 to 49 are reused and ten more are made one by one.
    // A later call with 20 models shows 20 and hides the other 40.
    for (std::size_t i = 0; i < models.size(); ++i) {
        Ref<YoutubeGridView> tile = i < listItem.size() ? listItem[i] : CreateItem();
        if (!tile) return;
        tile->UpdateItem(models[i]);
        tile->Object().SetActive(true);
    }
    for (std::size_t i = models.size(); i < listItem.size(); ++i)
        if (listItem[i]) listItem[i]->Object().SetActive(false);
}

}  // namespace Quenvar::Music
