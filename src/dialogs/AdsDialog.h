#pragma once

#include <string>
#include <string_view>

#include "dialogs/AdsDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

/// A daily ladder of seven rewards, one step after another, from the ads-reward table: the steps taken
/// today are marked, the next is offered, and the time to the day's reset counts down. No advertisement
/// is shown in this game: the offer's button takes the next step's reward for free.
class AdsDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/AdsDialog/AdsDialog";

    AdsDialog();
    ~AdsDialog() override;

    /// The parameters are not read.
    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;

    void SetUpReward();
    /// Takes the next step while the view shows and a step is left today: its reward is added in memory,
    /// the step counts as received, and the reward flies from its box to the top bar. `buttonName` is
    /// the name of the button that asked.
    void OnWatchAds(const std::string& buttonName);

    AdsDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<AdsDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
