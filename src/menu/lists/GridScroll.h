#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class YoutubeGridView;

/// A grid of video tiles from a pool: tiles are made ahead, 50 at a time, and shown or hidden as the
/// videos given change, so that filling the grid again makes nothing new.
///
///     <GridScroll item="Prefabs/MainMenuSys/GridItem" container="Content"/>
class GridScroll : public Component {
public:
    static constexpr int PoolStep = 50;

    /// The tile template, and the name of the object below this one that holds the tiles.
    void SetParts(std::string itemPrefab, std::string container);

    /// 50 more tiles, hidden.
    void InitPool();
    /// A new hidden tile at the end of the pool.
    Ref<YoutubeGridView> CreateItem();
    /// Tile i shows model i; the tiles beyond are hidden.
    void SetModels(const MusicModels& models);

    const std::vector<Ref<YoutubeGridView>>& Items() const { return listItem; }

protected:
    void Start() override;

private:
    /// The first pool, made when the grid is first used.
    void EnsurePool();

    std::string gridItemPrefabs;
    std::string containerName = "Content";
    Ref<SceneObject> gridContainer;
    std::vector<Ref<YoutubeGridView>> listItem;
    bool poolMade = false;
};

}  // namespace Quenvar::Music
