/*
 * Checks the rating dialog's two outcomes: five stars are stored in the player record and stop
 * later requests, while fewer stars open a list of reasons and store nothing.
 * PubMethod::ShowRateDialog is the request that respects a stored rating. Opening the dialog
 * through the manager skips that check, which is how the thanks view is reached.
 */
#include "PlayerDialogs.h"
#include "core/app/PubMethodNavigation.h"
#include "dialogs/RateDialog.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace Quenvar::Music {
namespace {

class Rate : public PlayerDialogs {
protected:
    RateDialog& rate = Dialog<RateDialog>(DialogType::RateDialog);

    // Stars are numbered from 1, and the active flag of each one's On child adds 0 or 1. Choosing
    // Star3 gives 3.
    int StarsLit() {
        int lit = 0;
        for (int star = 1; star <= RateDialogUI::StarCount; ++star)
            lit += rate.View()->Root()->Find(fmt::format("Star{}", star))->Find("On")->ActiveSelf();
        return lit;
    }
};

TEST_F(Rate, FiveStarsAreKeptAndEndTheAskingWhileTheButtonsShowThanks) {
    PubMethod::ShowRateDialog(1);
    ASSERT_TRUE(rate.IsShowing());
    TapButton(rate.View(), "Star5");
    EXPECT_EQ(Player().rateValue, 5);
    EXPECT_FALSE(rate.IsShowing()) << "closed at once";

    PubMethod::ShowRateDialog(1);
    EXPECT_FALSE(rate.IsShowing()) << "no more asking after five stars";
    // The rate buttons that still open it get the thanks.
    dialogs.OpenNormalDialog(DialogType::RateDialog, {{"fromwhere", 0}});
    RunFor(0.4);
    EXPECT_TRUE(Showing(rate.View(), "RateDisable"));
    EXPECT_FALSE(Showing(rate.View(), "Star"));
    TapButton(rate.View(), "RateDisable");
    EXPECT_FALSE(rate.IsShowing());
}

TEST_F(Rate, FewerStarsAskWhyAndKeepNothing) {
    PubMethod::ShowRateDialog(0);
    RunFor(0.3);
    EXPECT_FALSE(Showing(rate.View(), "Reasons"));
    TapButton(rate.View(), "Star3");
    // Gives the popup time to grow, as the reasons are looked for next.
    RunFor(0.4);
    EXPECT_EQ(StarsLit(), 3);
    ASSERT_TRUE(Showing(rate.View(), "Reasons")) << "the popup grows to show the reasons";
    TapButton(rate.View(), "Toggle1");
    EXPECT_TRUE(rate.View()->Root()->Find("Toggle1")->Get<Toggle>()->IsOn());
    // Written straight into the field, so there is text for the next choice of stars to clear.
    rate.View()->Root()->Find("Other")->Get<InputField>()->SetText("More songs");

    // Choosing again clears what was ticked and written.
    TapButton(rate.View(), "Star2");
    EXPECT_FALSE(rate.View()->Root()->Find("Toggle1")->Get<Toggle>()->IsOn());
    EXPECT_EQ(rate.View()->Root()->Find("Other")->Get<InputField>()->Text(), "");

    TapButton(rate.View(), "RateButton");
    EXPECT_FALSE(rate.IsShowing());
    // A rating still at 0 is also what lets ShowRateDialog open the dialog again below.
    EXPECT_EQ(Player().rateValue, 0) << "only five stars are kept";

    // Reopened, it starts small with every star off, and may still be asked again.
    PubMethod::ShowRateDialog(0);
    RunFor(0.3);
    EXPECT_TRUE(rate.IsShowing());
    EXPECT_EQ(StarsLit(), 0);
    EXPECT_FALSE(Showing(rate.View(), "Reasons"));
}

}  // namespace
}  // namespace Quenvar::Music
