#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "core/services/PreserveSetting.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/AlbumDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "menu/TabsGame.h"
#include "menu/lists/AlbumItemModel.h"

namespace Quenvar::Music {
namespace {

/// The album dialog in the whole game, over the menu, answered by the menu screen.
class AlbumDialogs : public TabsGame {
protected:
    static constexpr int GriegAlbum = 1;

    AlbumDialog& Dialog() {
        return *GameDialogMgr::GetInstance().GetInstanceDialog<AlbumDialog>(DialogType::AlbumDialog);
    }
    AlbumDialogUI& View() { return *Dialog().View(); }

    void OpenAlbum(int albumID) {
        const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
        ASSERT_TRUE(albums && albums->GetAlbumByID(albumID));
        auto model =
            std::make_shared<AlbumItemModel>(*albums->GetAlbumByID(albumID), &Menu(), false, Action{});
        GameDialogMgr::GetInstance().OpenAlbumDialog(model);
        Pause();
    }
    Ref<SceneObject> Row(int index) { return View().Root()->Find(fmt::format("{}_Song", index)); }
    void Listen(int index) {
        TapOn(Part(Row(index), "Listen"));
        Pause();
    }
    bool Previewing(int index) { return bool(Part(Row(index), "IconPause")); }
    bool Idle(int index) { return bool(Part(Row(index), "IconPlay")) && !Part(Row(index), "IconDownload"); }
    const ListenPreview& Preview() { return *View().Preview(); }
    void UntilMusic() {
        for (int frame = 0; frame < 240 && !MusicPlaying(); ++frame) Run("wait 0.016");
        ASSERT_TRUE(MusicPlaying());
    }
};

TEST_F(AlbumDialogs, ShowsTheAlbumsSongsAndPriceAndHandsThePurchaseToTheMenu) {
    Open();
    Player().gold = 5000;
    OpenAlbum(GriegAlbum);
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Text("AlbumDialog/TitleText"), "Album Peer Gynt Mornings");
    ASSERT_EQ(View().Rows().size(), 2u);
    EXPECT_EQ(TextOf(Part(Row(0), "SongName")), "Morning Mood");
    EXPECT_EQ(TextOf(Part(Row(1), "SongName")), "In the Hall of the Mountain King");
    EXPECT_EQ(TextOf(Part(Row(1), "SongArt")), "Edvard Grieg");
    EXPECT_TRUE(Shows("AlbumDialog/GoldIcon"));
    EXPECT_FALSE(Shows("AlbumDialog/DiamondIcon"));
    EXPECT_EQ(Text("AlbumDialog/NormalCost"), "1200");
    EXPECT_FALSE(Shows("AlbumDialog/PlayButton"));

    Run("tap AlbumDialog/PurchaseButton");
    Pause();
    EXPECT_FALSE(Dialog().IsShowing()) << "the dialog gives way to the purchase's question";
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("confirm_purchase_album", {"Peer Gynt Mornings"}));
    Run("tap ConfirmDialog/YesButton");
    Pause();
    EXPECT_EQ(Player().gold, 3800);
    EXPECT_EQ(Player().albumsOwner, std::vector<std::int32_t>{GriegAlbum});
    EXPECT_TRUE(Player().songsOwner.GetDataByID(9));
    Run("tap OKButton");
    Pause();

    // An album the player owns is played from the dialog, never bought again.
    OpenAlbum(GriegAlbum);
    EXPECT_FALSE(Shows("AlbumDialog/PurchaseButton"));
    Run("tap AlbumDialog/PlayButton");
    for (int frame = 0; frame < 180 && Screen() != ESubSys::GAMEPLAY_SYS; ++frame) Run("wait 0.016");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(Player().gold, 3800);
}

TEST_F(AlbumDialogs, PreviewsOneSongAtATimeWhileTheMusicWaits) {
    Open();
    UntilMusic();
    OpenAlbum(GriegAlbum);
    Listen(0);
    EXPECT_TRUE(Previewing(0));
    EXPECT_FALSE(MusicPlaying());
    ASSERT_TRUE(Preview().IsPlaying());
    EXPECT_GE(Preview().Source()->Source().Time(), 2.0);

    // Another row takes over.
    Listen(1);
    EXPECT_TRUE(Idle(0));
    EXPECT_TRUE(Previewing(1));

    // The row's own button stops it, and the music comes back.
    Listen(1);
    EXPECT_TRUE(Idle(1));
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_TRUE(MusicPlaying());

    // Closing the dialog ends a preview too.
    Listen(0);
    ASSERT_TRUE(Preview().IsPlaying());
    Run("tap AlbumDialog/CloseButton");
    Pause();
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_TRUE(MusicPlaying());

    // And so does the back key.
    OpenAlbum(GriegAlbum);
    Listen(1);
    ASSERT_TRUE(Preview().IsPlaying());
    Run("back");
    Pause();
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
}

TEST_F(AlbumDialogs, TapsWaitForALoadingSongAndReopeningFreesThem) {
    Open();
    UntilMusic();
    OpenAlbum(GriegAlbum);
    TapOn(Part(Row(0), "Listen"));
    ASSERT_FALSE(View().CanPressListen()) << "the song is on its way";
    // At once, before the buttons' own pause between taps.
    View().ListenSong(*View().Rows()[1]);
    EXPECT_TRUE(Idle(1)) << "a second song waits for the first";

    // Showing the dialog again clears the wait, and the music that the load paused comes back.
    GameDialogMgr::GetInstance().OpenAlbumDialog(View().Model());
    EXPECT_TRUE(View().CanPressListen());
    UntilMusic();
    Run("wait 1");
    EXPECT_FALSE(Preview().IsPlaying()) << "the song that was loading came too late to play";
    Listen(1);
    EXPECT_TRUE(Previewing(1));
}

TEST_F(AlbumDialogs, APreviewThatEndsOrFailsBringsTheMusicBackAndFreesTheButtons) {
    // A downloaded copy of song 9 that is no package: it wins over the built-in one, and fails.
    Open({"", "", [](const std::filesystem::path& storage) {
              std::filesystem::create_directories(storage / "HttpAssets/levels");
              std::ofstream(storage / "HttpAssets/levels/9") << "not a zip";
          }});
    UntilMusic();
    OpenAlbum(GriegAlbum);
    Listen(0);
    EXPECT_TRUE(Idle(0));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(View().CanPressListen());
    // Offline, the player is told why.
    Run("wait 1");
    EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("error_network"));
    Run("tap OKButton");
    Pause();

    // A preview that plays to the song's end lets go of its row too.
    Listen(1);
    ASSERT_TRUE(Previewing(1));
    double left = Preview().Source()->Source().Clip().Length() - Preview().Source()->Source().Time();
    Run(fmt::format("stall {}", left + 0.5));
    Pause();
    EXPECT_TRUE(Idle(1));
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_TRUE(MusicPlaying());
    Listen(0);
    EXPECT_TRUE(Idle(0)) << "the broken song fails again, and leaves the buttons free";
}

/// Not a check but pictures to look at: the album dialog, in both languages, saved in the temporary
/// folder as album-dialog-<language>.png.
TEST_F(AlbumDialogs, DISABLED_Look) {
    const char* size = std::getenv("ALBUM_LOOK_WINDOW");
    Open({size ? size : "", "", {}});
    for (const char* language : {"en", "vi"}) {
        PreserveSetting::GetInstance().SetLanguage(std::string(language) == "vi" ? 1 : 0);
        Menu().View()->RefreshGameLanguage();
        OpenAlbum(std::string(language) == "vi" ? 2 : GriegAlbum);
        Listen(0);
        Run(fmt::format("shot {}/album-dialog-{}.png", std::filesystem::temp_directory_path().string(),
                        language));
        Run("tap AlbumDialog/CloseButton");
        Pause();
    }
}

}  // namespace
}  // namespace Quenvar::Music
