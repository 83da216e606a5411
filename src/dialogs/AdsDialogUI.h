#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/AdsItemBoxUI.h"
#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The reward ladder's view: seven steps ("Ad1" to "Ad7"), the time to the day's reset, and the button
/// that takes the next step, showing its reward; once all seven are taken, "SpecificObject" shows in
/// its place.
class AdsDialogUI : public DialogView {
public:
    static constexpr int StepCount = 7;

    AdsDialogUI(Ref<SceneObject> root, std::function<void(std::string)> watchAdsCallback);

    /// Shows the view: each step received today as received, and the next step's offer.
    void SetUpReward();
    /// While it shows, the time to the day's reset counts down in "ResetTimeText" and the reset redraws it.
    void Show(bool show);

    /// The box of step 1 to 7; null past them.
    const AdsItemBoxUI* Box(int step) const;
    /// Seconds as the countdown writes them: "{h}h{mm}m{ss}s", each part at least two digits.
    static std::string FormatCountdown(int seconds);

private:
    std::vector<std::unique_ptr<AdsItemBoxUI>> listRewards;
    Ref<Label> resetTimeText;
    Ref<SceneObject> watchAdsBtn;
    Ref<UiImage> nextRewardIcon;
    Ref<Label> nextRewardValue;
    Ref<SceneObject> specificObject;
    std::function<void(std::string)> watchAdsCallback;
};

}  // namespace Quenvar::Music
