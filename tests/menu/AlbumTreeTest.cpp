/*
 * Folding, row contents and button wiring of the album tree are driven here through a running
 * menu, by simulated touches and by direct calls on the scroll. A fixture opens the Music tab,
 * hides its level list, puts the tree there and fills it with models built from the config tables
 * and the player's current ownership. The tests then compare the visible rows, as a flat list of
 * ids, with what each fold should leave. Folds run over several frames, so a test must let one
 * finish before it reads the settled list or starts another.
 */
#include <fmt/format.h>

#include "core/services/PreserveSetting.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AlbumDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/scene/Template.h"
#include "menu/TabsGame.h"
#include "menu/lists/AlbumEntry.h"
#include "menu/lists/AlbumItemModel.h"
#include "menu/lists/AlbumSongModel.h"
#include "menu/lists/GridScroll.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {
namespace {

/// The album tree in the Music tab's place for its level list, over the game's two albums, answered by
/// the menu screen.
class AlbumTree : public TabsGame {
protected:
    // Counts runs of the stop action that Albums() gives its albums, so a test can tell that a row
    // asked for the preview to end even when none was playing.
    int stops = 0;
    Ref<SceneObject> tree;

    void Show(bool ownFirst = false) {
        Open();
        // Ownership has to be in place before Albums() runs below, because each model takes its
        // purchased flag when it is built and is not told of later changes.
        if (ownFirst) {
            // As the purchase of the first album leaves the player.
            Player().albumsOwner = {1};
            for (int song : {9, 10})
                Player().songsOwner.songsOwner.emplace_back(song,
                                                            Data::SongUnlockType::SongUnlockType_Purchase);
        }
        Run("tap MusicButton");
        Run("wait 1");
        Ref<SceneObject> tab = Menu().View()->Music()->Root();
        tab->Find("ScrollViewLevel")->SetActive(false);
        tree = Templates::Instantiate("Prefabs/MainMenuSys/AlbumList", tab);
        // Entry() looks the component up through `tree`, so this can only follow the instantiation
        // above.
        Entry().SetModels(Albums());
        Run("wait 0.2");
    }
    AlbumEntry& Entry() { return *tree->Get<AlbumEntry>(); }
    AlbumScroll& Scroll() { return Entry().Adapter(); }

    // Builds fresh models on every call, one album per table row with its songs attached as
    // children. Songs take the purchased flag of their album, not their own entry in the player's
    // songs.
    AlbumModels Albums() {
        const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
        const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
        AlbumModels models;
        for (const Data::GameAlbumsConfigData& row : albums->datas) {
            const auto& owned = Player().albumsOwner;
            bool purchased = std::find(owned.begin(), owned.end(), row.id) != owned.end();
            auto album = std::make_shared<AlbumItemModel>(row, &Menu(), purchased, [this] {
                ++stops;
                Menu().View()->Music()->StopPreview();
            });
            for (const Data::GameSongsConfigData& song : songs->GetSongsOnAlbum(row.id))
                AlbumBaseModel::AddChild(album, SongModel(song, purchased));
            models.push_back(album);
        }
        return models;
    }
    // Wires a song row to the tab's preview player. The first action refreshes the listen state by
    // song id; the second hands the model to the tab with a callback that redraws its row. That
    // callback reads ItemIdex when it runs, so it uses the row's index at that time and not the
    // one it had when the model was made.
    std::shared_ptr<AlbumSongModel> SongModel(const Data::GameSongsConfigData& song, bool purchased) {
        MusicTabUI* tab = Menu().View()->Music();
        return std::make_shared<AlbumSongModel>(
            song, &Menu(), [this, id = song.id] { Scroll().RefreshListenStatus(id); },
            [this, tab](const std::shared_ptr<AlbumSongModel>& model) {
                tab->OnListenAlbumSong(model, [this](const std::shared_ptr<MusicBaseModel>& row) {
                    Scroll().RefreshViewsHolder(row->ItemIdex, ModelAs<AlbumSongModel>(row));
                });
            },
            MusicOnUIEvent::Album, purchased);
    }

    /// The visible rows: album ids as negative numbers, songs by their ids.
    std::vector<int> Rows() {
        std::vector<int> ids;
        for (std::size_t i = 0; i < Scroll().Visible().size(); ++i) {
            const auto& row = Scroll().Visible()[i];
            // Checked on every call, so reading the rows also proves that each model's stored
            // index matches its place after rows were inserted or removed.
            EXPECT_EQ(row->ItemIdex, int(i));
            if (auto album = AlbumModelAs<AlbumItemModel>(row)) ids.push_back(-album->albumData.id);
            if (auto song = AlbumModelAs<AlbumSongModel>(row)) ids.push_back(song->songData.id);
        }
        return ids;
    }
    Ref<SceneObject> RowAt(int index) {
        auto* holder = Entry().List()->HolderAt(index);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void; the null return covers the failed case.
        EXPECT_TRUE(holder) << "row " << index << " has no view";
        return holder ? holder->RootRef() : nullptr;
    }
    /// A finger on the album's name, where the row itself takes the tap.
    void TapAlbum(int index) {
        TapOn(Part(RowAt(index), "AlbumName"));
        // Long enough for the fold to end, so that Rows() afterwards sees the settled list.
        Run("wait 0.6");
    }
};

TEST_F(AlbumTree, TapsFoldOneAlbumOutAtATime) {
    Show();
    EXPECT_EQ(Rows(), (std::vector<int>{-1, -2}));
    // Indices count visible rows, not albums: with songs 9 and 10 folded out, the second album
    // sits at row 3, and it is back at row 1 once they are gone.
    TapAlbum(0);
    EXPECT_EQ(Rows(), (std::vector<int>{-1, 9, 10, -2}));
    EXPECT_EQ(TextOf(Part(RowAt(1), "SongName")), "Morning Mood");
    EXPECT_EQ(stops, 1) << "the row ends any preview before it folds";

    // The second album folds out in place of the first.
    TapAlbum(3);
    EXPECT_EQ(Rows(), (std::vector<int>{-1, -2, 11, 12}));
    EXPECT_FALSE(Scroll().Visible()[0]->Expanded);
    EXPECT_EQ(TextOf(Part(RowAt(2), "SongName")), "Rondo alla Turca");

    TapAlbum(1);
    EXPECT_EQ(Rows(), (std::vector<int>{-1, -2}));
    EXPECT_FALSE(Scroll().Visible()[1]->Expanded);
}

TEST_F(AlbumTree, ALongAlbumFoldsInAtMostSevenStepsAndRefusesFoldsMeanwhile) {
    Show();
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    // Reuses the first album's table row but carries ten songs, enough that one song a step could
    // not finish in seven steps. Its stop action is empty, so `stops` does not count it.
    auto big = std::make_shared<AlbumItemModel>(
        Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>()->datas[0], &Menu(), false,
        Action{});
    for (int i = 0; i < 10; ++i)
        AlbumBaseModel::AddChild(big, SongModel(songs->datas[std::size_t(i)], false));
    AlbumModels models = Albums();
    models.insert(models.begin(), big);
    Entry().SetModels(models);
    Run("wait 0.1");

    // Records the row count before each frame until the fold ends. The limit of 60 frames makes a
    // fold that never finishes fail the check below instead of hanging the test.
    auto foldSteps = [&](std::vector<int>& counts) {
        int frames = 0;
        for (; Scroll().BusyWithAnimation && frames < 60; ++frames) {
            counts.push_back(Scroll().ItemCount());
            Run("wait 0.016");
        }
        EXPECT_FALSE(Scroll().BusyWithAnimation);
    };
    ASSERT_TRUE(Scroll().ToggleDirectoryFoldoutInternal(0, nullptr));
    EXPECT_TRUE(Scroll().BusyWithAnimation);
    // The first step happens inside the call itself: three albums plus two songs are there before
    // any frame has passed.
    EXPECT_EQ(Scroll().ItemCount(), 3 + 2) << "two songs a step: ten in five";
    EXPECT_FALSE(Scroll().ToggleDirectoryFoldoutInternal(11, nullptr)) << "no fold while one runs";
    Scroll().CollapseAll();
    EXPECT_EQ(Scroll().ItemCount(), 5) << "nor a collapse";
    std::vector<int> opening;
    foldSteps(opening);
    EXPECT_LE(opening.size(), 7u);
    EXPECT_EQ(Scroll().ItemCount(), 13);
    // The count must grow between recorded frames, as in 5, 7, 9, 11, 13; a frame that added
    // nothing would repeat a number and fail.
    for (std::size_t i = 1; i < opening.size(); ++i) EXPECT_GT(opening[i], opening[i - 1]);
    // Called only for its index checks over the thirteen rows.
    Rows();

    // Folding in takes the songs from the last back, and ends with the albums alone.
    ASSERT_TRUE(Scroll().ToggleDirectoryFoldoutInternal(0, nullptr));
    EXPECT_EQ(Scroll().ItemCount(), 11);
    // Row 0 is the album, so row 8 is its eighth song, datas[7]. Had the first two songs been
    // removed instead of the last two, datas[9] would stand here.
    EXPECT_EQ(AlbumModelAs<AlbumSongModel>(Scroll().Visible()[8])->songData.id, songs->datas[7].id);
    std::vector<int> closing;
    foldSteps(closing);
    EXPECT_LE(closing.size(), 7u);
    EXPECT_EQ(Scroll().ItemCount(), 3);
    // One past the last row is refused. The fold has ended by now, so it is the index and not a
    // running animation that causes it.
    EXPECT_FALSE(Scroll().ToggleDirectoryFoldoutInternal(int(Scroll().ItemCount()), nullptr));
}

TEST_F(AlbumTree, CollapsingKeepsPlacesAndFindsAlbumsById) {
    Show();
    Scroll().ToggleDirectoryFoldoutInternal(0, nullptr);
    // The fold must be over before the collapse below, which does nothing while one is running.
    Run("wait 0.2");
    int index = -1;
    ASSERT_TRUE(Scroll().GetAlbumItemByID(2, index));
    EXPECT_EQ(index, 3);
    // An arbitrary starting value that shows the index is left untouched when no album has the id.
    int missing = 42;
    EXPECT_FALSE(Scroll().GetAlbumItemByID(7, missing));
    EXPECT_EQ(missing, 42);

    // Takes the index by reference and corrects it: two songs above the second album go, so 3
    // becomes 1. No wait follows, as the rows are expected to be gone at once.
    Scroll().CollapseOther(index);
    EXPECT_EQ(index, 1) << "the row below the album folded in moves up with it";
    EXPECT_EQ(Rows(), (std::vector<int>{-1, -2}));

    Scroll().ToggleDirectoryFoldoutInternal(1, nullptr);
    Run("wait 0.2");
    Scroll().CollapseAll();
    EXPECT_EQ(Rows(), (std::vector<int>{-1, -2}));
    EXPECT_FALSE(Scroll().Visible()[1]->Expanded);
    EXPECT_FALSE(Scroll().ToggleDirectoryFoldoutInternal(-1, nullptr));
}

TEST_F(AlbumTree, RowsShowPricesOrPlayAndTheirButtonsReachTheMenu) {
    Show(true);
    // The owned album plays; the other shows its price in diamonds, and opens the album dialog.
    EXPECT_TRUE(Part(RowAt(0), "PlayButton"));
    EXPECT_FALSE(Part(RowAt(0), "PurchaseButton"));
    Ref<SceneObject> priced = RowAt(1);
    EXPECT_FALSE(Part(priced, "PlayButton"));
    EXPECT_TRUE(Part(priced, "IconDiamond"));
    EXPECT_FALSE(Part(priced, "IconGold"));
    EXPECT_EQ(TextOf(Part(priced, "NormalCost")), "110");
    TapOn(Part(priced, "PurchaseButton"));
    Pause();
    auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog<AlbumDialog>(DialogType::AlbumDialog);
    ASSERT_TRUE(dialog->IsShowing());
    EXPECT_EQ(dialog->View()->Model()->albumData.id, 2);
    // No row has been folded yet, so this one stop comes from the purchase button, which ends any
    // preview as the dialog opens.
    EXPECT_EQ(stops, 1);
    Run("tap AlbumDialog/CloseButton");
    Pause();

    // Songs of the owned album play and keep their favourite; the others have neither.
    TapAlbum(0);
    Ref<SceneObject> song = RowAt(1);
    EXPECT_TRUE(Part(song, "PlayButton"));
    EXPECT_TRUE(Part(song, "Stars"));
    TapOn(Part(song, "FavouriteButton"));
    Pause();
    EXPECT_EQ(Player().songsFavourite.GetAllIDs(), std::vector<std::int32_t>{9});
    EXPECT_TRUE(Part(song, "Icon_on"));

    // The preview of the tab plays the album's song on its row.
    TapOn(Part(song, "ListenButton"));
    Pause();
    EXPECT_TRUE(Part(song, "IconPause"));
    // The menu music gives way while a preview plays, and is expected back once folding the album
    // has stopped it.
    EXPECT_FALSE(MusicPlaying());
    // Folding ends it, through the album's stop action.
    TapAlbum(0);
    EXPECT_FALSE(Menu().View()->Music()->Preview()->IsPlaying());
    EXPECT_TRUE(MusicPlaying());

    // The first album is folded in again, so the second is at row 1 and its first song at row 2.
    TapAlbum(1);
    Ref<SceneObject> locked = RowAt(2);
    EXPECT_FALSE(Part(locked, "PlayButton"));
    EXPECT_FALSE(Part(locked, "FavouriteButton"));
    EXPECT_TRUE(Part(locked, "FavouriteDisable"));
    EXPECT_FALSE(Part(locked, "Stars"));
}

/// Not a check but pictures to look at, in the temporary folder: the album tree with an album folded out
/// and a song previewing, the video grid in the same place, and the about page, in both languages.
TEST_F(AlbumTree, DISABLED_Look) {
    // The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it when given
    // --gtest_also_run_disabled_tests.
    Show(true);
    std::string folder = std::filesystem::temp_directory_path().string();
    Ref<SceneObject> tab = Menu().View()->Music()->Root();
    for (const char* language : {"en", "vi"}) {
        PreserveSetting::GetInstance().SetLanguage(std::string(language) == "vi" ? 1 : 0);
        Menu().View()->RefreshGameLanguage();
        tree->SetActive(true);
        // New models start folded in, so the second pass does not inherit the album opened in the
        // first. English opens the owned album at row 0 and previews row 1; Vietnamese opens the
        // other at row 1 and previews row 2.
        Entry().SetModels(Albums());
        Run("wait 0.2");
        TapAlbum(std::string(language) == "vi" ? 1 : 0);
        TapOn(Part(RowAt(std::string(language) == "vi" ? 2 : 1), "ListenButton"));
        Run("wait 0.6");
        Run(fmt::format("shot {}/album-tree-{}.png", folder, language));
        Menu().View()->Music()->StopPreview();

        // Hidden, not destroyed, because the next language shows the same tree again; the grid is
        // made anew each time and destroyed after its picture.
        tree->SetActive(false);
        auto grid = Templates::Instantiate("Prefabs/MainMenuSys/VideoGrid", tab);
        MusicModels videos;
        for (int i = 0; i < 6; ++i) {
            Data::YoutubeSongData video;
            video.ti = i % 2 ? "Moonlight Sonata, first movement" : "Clair de Lune";
            video.du = 185000 + i * 31000;
            videos.push_back(std::make_shared<YoutubeVideoModel>(video, nullptr, nullptr, false,
                                                                 YoutubeTabEvent::Youtube));
        }
        grid->Get<GridScroll>()->SetModels(videos);
        Run("wait 0.3");
        Run(fmt::format("shot {}/video-grid-{}.png", folder, language));
        grid->Destroy();

        AboutDialog::GetInstance().ShowAboutDialog();
        Run("wait 0.6");
        Run(fmt::format("shot {}/about-{}.png", folder, language));
        AboutDialog::GetInstance().Hide();
    }
}

}  // namespace
}  // namespace Quenvar::Music
