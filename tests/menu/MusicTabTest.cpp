#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "core/app/PubMethodNavigation.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "menu/TabsGame.h"
#include "menu/lists/LevelLabelModel.h"

namespace Quenvar::Music {
namespace {

class MusicTab : public TabsGame {
protected:
    /// Waits for the menu's music to be heard, as it is a moment after the entry.
    void UntilMusic() {
        for (int frame = 0; frame < 240 && !MusicPlaying(); ++frame) Run("wait 0.016");
        ASSERT_TRUE(MusicPlaying());
    }
    bool Listening(const Ref<SceneObject>& row) { return bool(Part(row, "IconPause")); }
};

TEST_F(MusicTab, ListsTheFirstPricedLevelsSongsWithTheirStarsAndPrices) {
    Open();
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    const auto* prices = Data::LocalDataManager::GetLocalDataMap<Data::PurchaseLevelConfigDataMap>();
    std::vector<Data::GameSongsConfigData> level = songs->GetSongByLevel(prices->datas.front().level);
    // Before the player reaches that level, every one of its songs waits behind its lock.
    for (int songID : {13, 9}) {
        Ref<SceneObject> row = SongRow(songID);
        EXPECT_TRUE(Part(row, "UnlockButton")) << songID;
        EXPECT_FALSE(Part(row, "PlayButton")) << songID;
        EXPECT_FALSE(Part(row, "PurchaseButton")) << songID;
    }
    // Two of the level's songs have been played: the first to two stars, the second to two crowns.
    ReachLevelOne();
    Player().songsOwner.GetDataByID(13)->highestStar = 2;
    Player().songsOwner.GetDataByID(14)->highestStar = 5;
    Reenter();

    ASSERT_FALSE(level.empty());
    const MusicModels& rows = LevelList().Adapter().Data();
    ASSERT_EQ(rows.size(), level.size() + 1);
    EXPECT_TRUE(ModelAs<LevelLabelModel>(rows[0]));
    for (std::size_t i = 0; i < level.size(); ++i) {
        auto song = ModelAs<LevelSongModel>(rows[i + 1]);
        ASSERT_TRUE(song);
        EXPECT_EQ(song->songData.id, level[i].id);
        EXPECT_EQ(song->ItemIdex, int(i + 1));
    }
    int normal = 0, endless = 0;
    PubMethod::GetStarTotal(normal, endless);
    Run("tap MusicButton");
    Run("wait 1");
    EXPECT_EQ(Text("MusicTab/BStarValue"), std::to_string(normal));
    EXPECT_EQ(Text("MusicTab/YStarValue"), std::to_string(endless));

    struct Marks {
        int songID;
        std::vector<std::string> passed, notPassed, hidden;
    };
    const Marks marks[] = {
        {13, {"Star0", "Star1"}, {"Star2"}, {"Star3", "Star4", "Star5"}},
        {14, {"Star3", "Star4"}, {"Star5"}, {"Star0", "Star1", "Star2"}},
        {15, {}, {"Star0", "Star1", "Star2"}, {"Star3", "Star4", "Star5"}},
    };
    for (const Marks& m : marks) {
        SCOPED_TRACE(m.songID);
        Ref<SceneObject> row = SongRow(m.songID);
        EXPECT_EQ(TextOf(Part(row, "SongName")), songs->GetDataByID(m.songID)->songName);
        EXPECT_TRUE(Part(row, "PlayButton"));
        EXPECT_FALSE(Part(row, "PurchaseButton"));
        for (auto& star : m.passed) EXPECT_TRUE(Part(Part(row, star), "Pass")) << star;
        for (auto& star : m.notPassed) EXPECT_TRUE(Part(Part(row, star), "NotPass")) << star;
        for (auto& star : m.hidden) EXPECT_FALSE(Part(row, star)) << star;
    }

    // Songs of the purchase kind show their price in their currency, and no play button.
    struct Price {
        int songID;
        const char* icon;
    };
    for (Price price : {Price{9, "IconCurrencyGold"}, Price{11, "IconCurrencyDiamond"}}) {
        SCOPED_TRACE(price.songID);
        Ref<SceneObject> row = SongRow(price.songID);
        EXPECT_FALSE(Part(row, "PlayButton"));
        EXPECT_TRUE(Part(row, price.icon));
        EXPECT_EQ(TextOf(Part(row, "NormalCost")),
                  fmt::format("{}", songs->GetDataByID(price.songID)->unlockValue));
        EXPECT_FALSE(Part(row, "Stars"));
    }
}

TEST_F(MusicTab, APreviewPlaysOneSongAtATimeWhileTheMenusMusicWaits) {
    Open();
    ReachLevelOne();
    UntilMusic();
    Ref<SceneObject> first = SongRow(13);
    Ref<SceneObject> second = SongRow(14);
    TapOn(Part(first, "ListenButton"));
    Pause();
    EXPECT_TRUE(Listening(first));
    EXPECT_FALSE(MusicPlaying());
    const ListenPreview* preview = Menu().View()->Music()->Preview();
    ASSERT_TRUE(preview->IsPlaying());
    EXPECT_GE(preview->Source()->Source().Time(), 2.0);

    // Another row's preview takes over from the first.
    TapOn(Part(second, "ListenButton"));
    Pause();
    EXPECT_FALSE(Listening(first));
    EXPECT_TRUE(Part(first, "IconPlay"));
    EXPECT_TRUE(Listening(second));

    // Its own button stops it, and the music comes back.
    TapOn(Part(second, "ListenButton"));
    Pause();
    EXPECT_FALSE(Listening(second));
    EXPECT_FALSE(preview->IsPlaying());
    EXPECT_TRUE(MusicPlaying());

    // Leaving the tab ends a preview too.
    TapOn(Part(first, "ListenButton"));
    Pause();
    ASSERT_TRUE(preview->IsPlaying());
    Run("tap HomeButton");
    Run("wait 1");
    EXPECT_FALSE(preview->IsPlaying());
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(MusicTab, APreviewOfASongThatCannotBeHadLetsGoOfItsRow) {
    // A downloaded copy of song 15 that is no package: it wins over the built-in one, and fails.
    Open({"", "", [](const std::filesystem::path& storage) {
              std::filesystem::create_directories(storage / "HttpAssets/levels");
              std::ofstream(storage / "HttpAssets/levels/15") << "not a zip";
          }});
    ReachLevelOne();
    UntilMusic();
    Ref<SceneObject> broken = SongRow(15);
    TapOn(Part(broken, "ListenButton"));
    Pause();
    EXPECT_TRUE(Part(broken, "IconPlay"));
    EXPECT_FALSE(Part(broken, "IconDownload"));
    EXPECT_TRUE(MusicPlaying());
    // The listen buttons are free again.
    Ref<SceneObject> fine = SongRow(13);
    TapOn(Part(fine, "ListenButton"));
    Pause();
    EXPECT_TRUE(Listening(fine));
}

TEST_F(MusicTab, AFavouriteIsMarkedAddedFirstAndTakenBackByASecondTap) {
    Open();
    ReachLevelOne();
    auto favourites = [&] { return Player().songsFavourite.GetAllIDs(); };
    Ref<SceneObject> first = SongRow(13);
    Ref<SceneObject> second = SongRow(14);
    TapOn(Part(first, "FavouriteButton"));
    Pause();
    TapOn(Part(second, "FavouriteButton"));
    Pause();
    EXPECT_EQ(favourites(), (std::vector<std::int32_t>{14, 13}));
    EXPECT_TRUE(Part(first, "Icon_on"));
    EXPECT_TRUE(Part(second, "Icon_on"));

    TapOn(Part(first, "FavouriteButton"));
    Pause();
    EXPECT_EQ(favourites(), (std::vector<std::int32_t>{14}));
    EXPECT_FALSE(Part(first, "Icon_on"));
    // A row drawn anew shows the mark from the record.
    Reenter();
    EXPECT_TRUE(Part(SongRow(14), "Icon_on"));
    EXPECT_FALSE(Part(SongRow(13), "Icon_on"));
}

}  // namespace
}  // namespace Quenvar::Music
