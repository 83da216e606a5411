/*
 * Pins down the order in which the question and notice dialogs hide themselves and run their
 * actions, which matters because an action may open the same dialog again. Yes and OK hide first,
 * so whatever their action opens stays visible; No runs its action first, so whatever that opens
 * is hidden too. The tests note each action that runs, then compare the notes with what the shared
 * view shows. The back key and the close button are checked apart, since a flag given on opening
 * decides only what the back key runs.
 */
#include "DialogFixture.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/CongratulationDialog.h"

namespace Quenvar::Music {
namespace {

class Confirm : public Dialogs {
protected:
    ConfirmDialog& confirm = Dialog<ConfirmDialog>(DialogType::ConfirmDialog);
    // Names of the actions that ran, in order, as added by Note.
    std::vector<std::string> ran;

    void Ask(std::string contentKey, Action yes, Action no, bool hideCallCancel = false) {
        dialogs.OpenConfirmDialog("confirm", std::move(contentKey), {}, "confirm_no", "confirm_yes",
                                  std::move(yes), std::move(no), hideCallCancel);
    }
    // The name is captured by value because the action runs after this call has returned; the
    // captured fixture must still exist then.
    Action Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(Confirm, ShowsItsKeysOnTheRightLabels) {
    // The label of the no button is passed before that of the yes button. Both buttons call their
    // label Text, so the checks below reach each by its full path.
    dialogs.OpenConfirmDialog("notice", "notice_download", {"512"}, "confirm_cancel", "confirm_retry", {}, {},
                              false);
    const ConfirmDialogUI* view = confirm.View();
    EXPECT_EQ(Text(view, "TitleText"), TextOf("notice"));
    EXPECT_EQ(Text(view, "Content"), TextOf("notice_download", {"512"}));
    // Comparing with TextOf alone would still pass if both sides dropped the argument, so the
    // number itself is looked for.
    EXPECT_NE(Text(view, "Content").find("512"), std::string::npos);
    EXPECT_EQ(view->Root()->FindPath("Popup/NoButton/Text")->Get<Label>()->Text(), TextOf("confirm_cancel"));
    EXPECT_EQ(view->Root()->FindPath("Popup/YesButton/Text")->Get<Label>()->Text(), TextOf("confirm_retry"));
}

TEST_F(Confirm, YesHidesFirstSoItsActionMayAskAgainInTheSameView) {
    Ask(
        "ask_quit", [this] { Ask("not_enough_gold", Note("second yes"), {}); }, Note("no"));
    // Yes hides the dialog and then runs the action, which opens it with a new question. In the
    // other order the new question would be hidden at once.
    TapButton(confirm.View(), "YesButton");
    EXPECT_TRUE(confirm.IsShowing());
    EXPECT_EQ(Text(confirm.View(), "Content"), TextOf("not_enough_gold"));

    // The view now holds the second question's action, so this press adds "second yes" and the
    // first action does not run again.
    TapButton(confirm.View(), "YesButton");
    EXPECT_FALSE(confirm.IsShowing());
    EXPECT_EQ(ran, (std::vector<std::string>{"second yes"}));
}

TEST_F(Confirm, NoRunsFirstSoWhatItAsksIsHiddenWithIt) {
    Ask("ask_quit", Note("yes"), [this] { Ask("not_enough_gold", Note("second yes"), {}); });
    TapButton(confirm.View(), "NoButton");
    EXPECT_FALSE(confirm.IsShowing());
    // The changed text proves that the action ran and asked its question, even though the dialog
    // ended up hidden.
    EXPECT_EQ(Text(confirm.View(), "Content"), TextOf("not_enough_gold"));
    EXPECT_TRUE(ran.empty());
}

TEST_F(Confirm, OnlyTheBackKeyOfACancellingQuestionRunsItsNoAction) {
    // With the flag set the back key notes one "no"; without it the dialog hides and nothing is
    // noted.
    for (bool hideCallCancel : {true, false}) {
        ran.clear();
        Ask("ask_quit", Note("yes"), Note("no"), hideCallCancel);
        RunFor(0.3);
        dialogs.HandleBack();
        EXPECT_FALSE(confirm.IsShowing());
        EXPECT_EQ(ran, hideCallCancel ? std::vector<std::string>{"no"} : std::vector<std::string>{})
            << hideCallCancel;

        // The close button is tried under both values of the flag, because it must ignore the flag
        // that the back key obeys.
        ran.clear();
        Ask("ask_quit", Note("yes"), Note("no"), hideCallCancel);
        TapButton(confirm.View(), "ButtonClose");
        EXPECT_FALSE(confirm.IsShowing());
        EXPECT_TRUE(ran.empty()) << "the close button runs nothing";
        dialogs.CloseAllDialog();
    }
}

class Notice : public Dialogs {
protected:
    CongratulationDialog& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);
};

TEST_F(Notice, OKHidesFirstThenRunsItsActionWhichMayShowTheNextNotice) {
    int closed = 0;
    // The first notice's action opens the second, and only the second counts. The count is
    // therefore still 0 after the first OK and 1 after the next.
    dialogs.OpenCongratulationDialog("congratulation", "got_reward", {"100", "gold"}, [&] {
        dialogs.OpenCongratulationDialog("notice", "error_network", {}, [&closed] { ++closed; });
    });
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("got_reward", {"100", "gold"}));
    EXPECT_EQ(Text(notice.View(), "Text"), "OK");

    TapButton(notice.View(), "OKButton");
    EXPECT_TRUE(notice.IsShowing()) << "the next notice shows in the same view";
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("error_network"));
    TapButton(notice.View(), "OKButton");
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(Notice, TheBackKeyRunsTheActionOnlyWhenAskedTo) {
    for (bool hideToCallAction : {true, false}) {
        int ran = 0;
        dialogs.OpenCongratulationDialog(
            "notice", "error_network", {}, [&ran] { ++ran; }, hideToCallAction);
        RunFor(0.3);
        // The key counts as handled in both rounds, although the action runs only in the first.
        EXPECT_TRUE(dialogs.HandleBack());
        EXPECT_FALSE(notice.IsShowing());
        EXPECT_EQ(ran, hideToCallAction ? 1 : 0);
    }
}

TEST_F(Notice, OnlyAnOfferToPlayHasACloseButton) {
    int ran = 0;
    dialogs.OpenCongratulationDialog(
        "notice", "error_network", {}, [&ran] { ++ran; }, false, "OK");
    RunFor(0.3);
    EXPECT_FALSE(Showing(notice.View(), "ButtonClose"));

    // Only the button's label differs from the notice above, so "Play" in place of "OK" is what
    // brings the close button.
    dialogs.OpenCongratulationDialog(
        "notice", "error_network", {}, [&ran] { ++ran; }, false, "Play");
    TapButton(notice.View(), "ButtonClose");
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Quenvar::Music
