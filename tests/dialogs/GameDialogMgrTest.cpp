/*
 * Checks that the dialog manager's stack and the dialogs themselves stay in step. Opening pushes
 * an entry, while the back key and close-all take entries off; a dialog hidden in another way
 * leaves its entry behind until the manager next looks. Most tests drive the confirm dialog and
 * the notice of the shared manager through `Ask` and `Notify`, and compare what shows with what
 * the stack holds. The test of the back rules uses managers of its own with a minimal dialog.
 */
#include "dialogs/GameDialogMgr.h"

#include "DialogFixture.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/PlayBuyDialog.h"

namespace Quenvar::Music {
namespace {

class DialogManager : public Dialogs {
protected:
    // Looking a dialog up does not build its view, so `View()` stays null until the first opening.
    ConfirmDialog& confirm = Dialog<ConfirmDialog>(DialogType::ConfirmDialog);
    CongratulationDialog& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);

    void Ask(Action yes = {}, Action no = {}, bool hideCallCancel = false) {
        dialogs.OpenConfirmDialog("confirm", "ask_quit", {}, "confirm_no", "confirm_yes", std::move(yes),
                                  std::move(no), hideCallCancel);
    }
    void Notify(std::string contentKey = "error_network") {
        dialogs.OpenCongratulationDialog("notice", std::move(contentKey), {}, {});
    }
};

TEST_F(DialogManager, BuildsEachViewOnFirstUseAndKeepsIt) {
    EXPECT_EQ(confirm.View(), nullptr);
    Ask();
    ASSERT_NE(confirm.View(), nullptr);
    Ref<SceneObject> root = confirm.View()->Root();
    EXPECT_TRUE(confirm.IsShowing());

    // Hiding the view directly goes round the manager, so the first entry stays on the stack. The
    // second opening adds another, which makes two entries for one dialog.
    confirm.View()->Show(false);
    Ask();
    Frame();
    EXPECT_EQ(confirm.View()->Root(), root) << "a second opening builds a second view";
    EXPECT_TRUE(confirm.IsShowing());
    EXPECT_EQ(dialogs.Stack().size(), 2u);
}

TEST_F(DialogManager, BackClosesTheTopDialogThatStillShows) {
    Ask();
    Notify();
    ASSERT_EQ(dialogs.GetCurrentDialog(), &notice);

    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_TRUE(confirm.IsShowing());
    EXPECT_EQ(dialogs.GetCurrentDialog(), &confirm);

    // Its own close button hides it and leaves its entry, which the next look drops.
    TapButton(confirm.View(), "ButtonClose");
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_EQ(dialogs.Stack().size(), 1u);
    // The result tells whether a dialog took the key. The one entry left belongs to a hidden
    // dialog, so it is dropped and the key is passed on.
    EXPECT_FALSE(dialogs.HandleBack()) << "no dialog shows, so the screen should have the key";
    EXPECT_TRUE(dialogs.Stack().empty());
}

TEST_F(DialogManager, OneBackKeyDropsEveryEntryOfAQuestionAskedTwice) {
    // A yes-action that asks again pushes the same dialog a second time.
    Ask([this] { Ask(); });
    TapButton(confirm.View(), "YesButton");
    ASSERT_TRUE(confirm.IsShowing());
    ASSERT_EQ(dialogs.Stack().size(), 2u);

    // Both entries name the same dialog, so once it is hidden neither of them shows, and one key
    // empties the stack.
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_TRUE(dialogs.Stack().empty());
}

TEST_F(DialogManager, CloseAllHidesWhatShowsAndEmptiesTheStack) {
    int cancels = 0;
    // The last argument makes hiding the dialog run its no-action, which is how close-all comes to
    // count a cancel.
    Ask(
        {}, [&cancels] { ++cancels; }, true);
    Notify();
    // A hidden entry is not hidden again, so its cancel does not run twice.
    TapButton(notice.View(), "OKButton");
    // Pushing by type adds an entry without showing the dialog, so close-all meets one that is
    // already hidden.
    dialogs.PushDialog(DialogType::CongratulationDialog);

    dialogs.CloseAllDialog();
    EXPECT_TRUE(dialogs.Stack().empty());
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(dialogs.GetCurrentDialog(), nullptr);
}

TEST_F(DialogManager, DialogsWhoseViewWasNeverBuiltHideSafely) {
    for (DialogType type : {DialogType::CongratulationDialog, DialogType::ConfirmDialog,
                            DialogType::BuyLifeDialog, DialogType::PlayBuyDialog}) {
        DialogBase* dialog = dialogs.GetInstanceDialog(type);
        ASSERT_NE(dialog, nullptr) << int(type);
        EXPECT_FALSE(dialog->IsShowing()) << int(type);
        dialog->HideDialog();
        dialogs.PushDialog(type);
    }
    // None of the four pushed dialogs shows, so a single close runs through all of their entries.
    dialogs.CloseDialog();
    EXPECT_TRUE(dialogs.Stack().empty());
    dialogs.PushDialog(DialogType::ConfirmDialog);
    dialogs.CloseAllDialog();
    EXPECT_FALSE(dialogs.HandleBack());
}

TEST_F(DialogManager, AViewWhoseObjectsWereDestroyedIsBuiltAgain) {
    Ask();
    // With its objects gone the dialog counts as hidden, can be hidden once more without effect,
    // and gets new objects at the next opening.
    confirm.View()->Root()->Destroy();
    EXPECT_FALSE(confirm.IsShowing());
    confirm.HideDialog();
    Ask();
    ASSERT_TRUE(confirm.View() && confirm.View()->IsBuilt());
    EXPECT_TRUE(confirm.IsShowing());
}

TEST_F(DialogManager, TypesWithoutADialogAreIgnored) {
    dialogs.OpenNormalDialog(DialogType(9));
    dialogs.PushDialog(DialogType(9));
    EXPECT_EQ(dialogs.GetInstanceDialog(DialogType(9)), nullptr);
    EXPECT_TRUE(dialogs.Stack().empty());
}

/// A dialog with its own back rule, as the progress, wheel and second-chance dialogs have.
struct RuledDialog : DialogBase {
    BackRule rule;
    bool showing = true;
    explicit RuledDialog(BackRule rule) : rule(rule) {}
    void HideDialog() override { showing = false; }
    bool IsShowing() const override { return showing; }
    BackRule OnBack() const override { return rule; }
};

TEST_F(DialogManager, TheBackKeyFollowsEachDialogsRule) {
    // What one back key should do under `rule`: whether the entry leaves the stack, whether the
    // dialog is told to hide, and which callback runs.
    struct Case {
        DialogBase::BackRule rule;
        bool popped;
        bool hidden;
        const char* ran;
    };
    // The two cancel rules pop the entry but leave the dialog showing, and run a callback instead.
    // Ignore is the one rule that keeps the entry.
    const Case cases[] = {
        {DialogBase::BackRule::Hide, true, true, ""},
        {DialogBase::BackRule::CancelProcess, true, false, "process"},
        {DialogBase::BackRule::CancelRetry, true, false, "retry"},
        {DialogBase::BackRule::Ignore, false, false, ""},
    };
    for (const Case& c : cases) {
        // A manager for each case keeps the entry that Ignore leaves, and the callbacks on `ran`,
        // out of the next case and out of the shared manager.
        GameDialogMgr manager;
        std::string ran;
        manager.SetCancelProcessCallback([&ran] { ran += "process"; });
        manager.SetCancelRetryCallback([&ran] { ran += "retry"; });
        auto owned = std::make_unique<RuledDialog>(c.rule);
        // Taken before the move: the manager owns the dialog from then on, and the reference lasts
        // as long as `manager` does.
        RuledDialog& dialog = *owned;
        manager.Register(DialogType::WheelDialog, std::move(owned));
        manager.PushDialog(DialogType::WheelDialog);
        manager.CloseDialog();
        EXPECT_EQ(manager.Stack().empty(), c.popped) << int(c.rule);
        EXPECT_EQ(!dialog.showing, c.hidden) << int(c.rule);
        EXPECT_EQ(ran, c.ran) << int(c.rule);
    }
}

}  // namespace
}  // namespace Quenvar::Music
