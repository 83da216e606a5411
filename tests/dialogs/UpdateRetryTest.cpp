/*
 * Boots the game core over a temporary storage folder and checks the dialogs that the core opens
 * or closes on its own account: at a screen switch, after a failed update and for a sound file it
 * cannot play. The CoreDialogs constructor runs frames until the menu is the current screen, so
 * the tests start with the boot behind them. FailTheUpdate then brings the updater into its failed
 * state, and the tests follow the confirm dialog from there.
 */
#include "DialogFixture.h"
#include "core/app/GameStart.h"
#include "core/app/QGameCore.h"
#include "core/app/QGameInstance.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/DataHooks.h"
#include "data/server/AssetsUpdater.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/CongratulationDialog.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

/// The whole core, booted over an empty storage folder.
class CoreDialogs : public Dialogs {
protected:
    TempDir storage;
    ConfirmDialog& confirm = Dialog<ConfirmDialog>(DialogType::ConfirmDialog);

    CoreDialogs() {
        // Must come before Start(), so that the boot already works in the temporary folder.
        Data::DataHooks::Current().storageDir = storage.Path();
        GameStart::Start();
        // The boot screen's own check ends first, on the way to the menu.
        for (int frame = 0; frame < 300 && QGameCore::GetInstance().CurSubSys() != ESubSys::MAINMENU_SYS;
             ++frame)
            RunFor(1.0 / 60);
        // And the loading overlay that the menu's first entry shows is gone.
        RunFor(1);
    }
    Ref<AssetsUpdater> Updater() { return QGameCore::GetInstance().GetUpdater(); }

    /// Makes the update fail as a download that cannot be fetched does.
    void FailTheUpdate() {
        auto updater = Updater();
        updater->downloadFileDic.emplace();
        auto request =
            updater->Manager().BuildRequest("", fs::path(ProjectSystem::AssetRoot()) / "levels/7", "");
        request->Size = 10;
        // The request is moved away, so it must not be used after this. It has to be on the stack
        // before the download is started.
        updater->updateDownloadStack.push_back(std::move(request));
        updater->DownloadAllUpdateFile();
        // The failure arrives over later frames and not inside the call, so frames are run until
        // the state changes, 120 at most.
        for (int frame = 0; frame < 120 && updater->State() != UpdateState::StateFailed; ++frame) Frame();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(updater->State(), UpdateState::StateFailed);
    }
};

TEST_F(CoreDialogs, AScreenSwitchClosesEveryDialog) {
    dialogs.OpenConfirmDialog("confirm", "ask_quit", {}, "confirm_no", "confirm_yes", {}, {}, false);
    auto* screens = QGameCore::GetInstance().GetSubSysMgr();
    ASSERT_TRUE(screens && screens->hooks.closeAllDialog);
    // The hook is called directly in place of a real switch, so the menu stays the current screen.
    screens->hooks.closeAllDialog();
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_TRUE(dialogs.Stack().empty());
    // Views live under the kept interface root, so they outlast scene loads.
    EXPECT_TRUE(confirm.View()->Root()->IsBelow(*QGameCore::GetInstance().GetUIParentGO()));
}

TEST_F(CoreDialogs, AFailedUpdateOffersToRetryFromAnEmptyAssetRoot) {
    // Gives the retry something to clear: the "levels" folder must be gone after the tap on
    // YesButton.
    ASSERT_TRUE(Files::ReplaceWhole(fs::path(ProjectSystem::AssetRoot()) / "levels/3", "stale"));
    FailTheUpdate();
    ASSERT_TRUE(confirm.IsShowing());
    EXPECT_EQ(Text(confirm.View(), "TitleText"), TextOf("error"));
    EXPECT_EQ(Text(confirm.View(), "Content"), TextOf("error_retry_update"));
    EXPECT_EQ(confirm.View()->Root()->FindPath("Popup/NoButton/Text")->Get<Label>()->Text(),
              TextOf("confirm_cancel"));

    TapButton(confirm.View(), "YesButton");
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_FALSE(fs::exists(fs::path(ProjectSystem::AssetRoot()) / "levels"));
    // Any state but the failed one will do, so the check does not depend on how far the new
    // attempt has got.
    EXPECT_NE(Updater()->State(), UpdateState::StateFailed) << "the version is checked again";
    EXPECT_FALSE(Engine::QuitRequested());
}

TEST_F(CoreDialogs, CancellingTheRetryQuitsTheGame) {
    FailTheUpdate();
    RunFor(0.3);
    // The back key counts as cancelling here.
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(CoreDialogs, ASoundFileOfAnotherKindIsNamedToThePlayerAndLoadsNothing) {
    auto& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);
    // The extension is in capitals, and the notice must quote it exactly so.
    ASSERT_TRUE(Files::ReplaceWhole(storage.Path() / "song.MP3", "ID3"));
    // Both callbacks set this one flag, so finding it still false at the end shows that neither of
    // them ran.
    bool answered = false;
    QGameCore::GetInstance().GetResourceMgr().GetResourceByPath<AudioClip>(
        Owner::Forever(), (storage.Path() / "song.MP3").string(), {},
        [&](std::optional<AudioClip>) { answered = true; }, [&] { answered = true; }, false);
    RunFor(0.5);
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_EQ(Text(notice.View(), "TitleText"), TextOf("error"));
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("audio_not_support", {".MP3"}));
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Quenvar::Music
