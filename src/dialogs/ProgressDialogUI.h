#pragma once

#include <string>
#include <vector>

#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The progress view of a level being made: a waiting tip whose dots run, then a bar with its percentage
/// as the work reports, and, once cancelled, a result tip with an OK button. The Cancel and close buttons
/// run the current close action and leave the hiding to it.
class ProgressDialogUI : public DialogView {
public:
    /// Seconds between two steps of the dots.
    static constexpr float DotSeconds = 0.5f;
    /// Seconds that the video variant's result tip stays before it hides itself.
    static constexpr float ResultSeconds = 3.0f;

    explicit ProgressDialogUI(Ref<SceneObject> root);
    ~ProgressDialogUI() override;

    /// Shows the waiting tip, with `cancelCallback` as the buttons' action.
    void ShowDialog(Action cancelCallback);
    /// Shows the bar at `p`, 0 to 1; ignored once cancelled.
    void UpdateProgress(float p);
    /// Type 0: the waiting tip of `contentKey` with running dots. Any other type: the result tip of
    /// `contentKey` with `param`, an OK button, and the back key running `closeCallback`.
    void SetContentTip(int type, const std::string& titleKey, const std::string& contentKey,
                       Action closeCallback, const std::vector<std::string>& param);
    void HideDialog();

    /// The shown percentage of `p`: whole percents, rounded up only past four fifths of one.
    static int Percentage(float p);

    bool Canceled() const { return canceled; }

private:
    void Tick(const std::string& contentKey);
    void KillTimer();

    Ref<UiImage> slider;
    Ref<Label> percentageText;
    Ref<TextLocaliserUI> titleText;
    Action cancelCallback;
    Ref<SceneObject> progressBG;
    Ref<Label> contentTip0;
    Ref<TextLocaliserUI> contentTip1;
    Ref<SceneObject> tip0Object;
    Ref<SceneObject> tip1Object;
    Ref<TextLocaliserUI> btnText;
    int timerID = -1;
    int hideTimerID = -1;
    std::string tempTips;
    bool canceled = false;
};

}  // namespace Quenvar::Music
