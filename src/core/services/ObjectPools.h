#pragma once

#include <string_view>

#include "core/services/ObjectPool.h"

namespace Quenvar::Music {

/// The play screen's two kinds of tile, ready-made from their templates under one container that is kept
/// across scene loads. A tile is taken and put back as its object; the tile component is on it.
class ObjectPools {
public:
    static constexpr std::string_view LongTilePrefab = "Prefabs/GamePlaySys/LongTile";
    static constexpr std::string_view ShortTilePrefab = "Prefabs/GamePlaySys/ShortTile";

    /// Makes one tile from a template under a parent.
    using Builder = std::function<Ref<SceneObject>(std::string_view templatePath, Ref<SceneObject> parent)>;

    /// Builds tiles from the templates by path.
    ObjectPools();
    explicit ObjectPools(Builder build);
    ObjectPools(const ObjectPools&) = delete;
    ~ObjectPools();

    void InitLongTile(int number) { longTiles.Init(number); }
    void InitShortTile(int number) { shortTiles.Init(number); }
    void AddLongTile(Ref<SceneObject> tile) { longTiles.Add(tile); }
    void AddShortTile(Ref<SceneObject> tile) { shortTiles.Add(tile); }
    Ref<SceneObject> GetLongTile() { return longTiles.Get(); }
    Ref<SceneObject> GetShortTile() { return shortTiles.Get(); }

    const ObjectPool& LongTiles() const { return longTiles; }
    const ObjectPool& ShortTiles() const { return shortTiles; }
    Ref<SceneObject> Container() const { return _poolContainer; }

private:
    Ref<SceneObject> _poolContainer;
    ObjectPool longTiles;
    ObjectPool shortTiles;
};

}  // namespace Quenvar::Music
