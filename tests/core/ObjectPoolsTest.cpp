/*
 * Checks the pools of long and short tiles: how they are filled, in what order tiles leave, and
 * how a tile comes back. The fixture passes in a builder that records each requested path and
 * numbers the tiles from 1 across both kinds, so a tile's name tells when it was built.
 */
#include <gtest/gtest.h>

#include "core/services/ObjectPools.h"
#include "engine/scene/Scene.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

struct Pools : EngineFixture, testing::Test {
    std::vector<std::string> built;
    // The path is recorded before the name is formed, so the first tile is "Tile 1". built must be
    // declared before pools, because the builder writes to it.
    ObjectPools pools{[this](std::string_view path, Ref<SceneObject> parent) {
        built.emplace_back(path);
        return SceneObject::Create("Tile " + std::to_string(built.size()), parent);
    }};
};

TEST_F(Pools, TilesWaitHiddenUnderTheirKindsParentInAKeptContainer) {
    pools.InitLongTile(2);
    pools.InitShortTile(1);
    EXPECT_EQ(built, (std::vector<std::string>{"Prefabs/GamePlaySys/LongTile", "Prefabs/GamePlaySys/LongTile",
                                               "Prefabs/GamePlaySys/ShortTile"}));
    EXPECT_EQ(pools.Container()->Name(), "Object Pool");
    EXPECT_EQ(&pools.Container()->OwningScene(), &Scene::Kept());
    auto tile = pools.GetLongTile();
    EXPECT_EQ(tile->Name(), "Tile 1") << "oldest first";
    // Taking a tile neither shows nor moves it: the caller does both, as the next test does by
    // hand.
    EXPECT_FALSE(tile->ActiveSelf());
    EXPECT_EQ(tile->Parent()->Name(), "LongTileParent");
    EXPECT_EQ(pools.LongTiles().Count(), 1u);
    EXPECT_EQ(pools.ShortTiles().Count(), 1u);
}

TEST_F(Pools, ATileReturnsOnceHiddenAndLast) {
    pools.InitShortTile(1);
    auto elsewhere = SceneObject::Create("Elsewhere");
    auto tile = pools.GetShortTile();
    tile->SetParent(elsewhere);
    tile->SetActive(true);
    pools.AddShortTile(tile);
    // A second return of the same tile must leave the count at 1; otherwise two callers could
    // later be given the same object.
    pools.AddShortTile(tile);
    EXPECT_EQ(pools.ShortTiles().Count(), 1u);
    EXPECT_FALSE(tile->ActiveSelf());
    EXPECT_EQ(tile->Parent()->Name(), "ShortTileParent");
}

TEST_F(Pools, AnEmptyPoolBuildsAHundredAndHandsOutTheFirst) {
    auto tile = pools.GetShortTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Name(), "Tile 1");
    EXPECT_EQ(built.size(), 100u);
    // One of the hundred is handed out at once, which leaves 99, and the other kind is not filled
    // along with it.
    EXPECT_EQ(pools.ShortTiles().Count(), 99u);
    EXPECT_EQ(pools.LongTiles().Count(), 0u);
}

TEST_F(Pools, ATileDestroyedWhileIdleIsNeverHandedOut) {
    pools.InitLongTile(2);
    pools.Container()->FindPath("LongTileParent/Tile 1")->Destroy();
    // "Tile 1" was next in line. Its dead entry is passed over for the idle "Tile 2"; a newly
    // built one would be called "Tile 3".
    EXPECT_EQ(pools.GetLongTile()->Name(), "Tile 2");
}

}  // namespace
}  // namespace Quenvar::Music
