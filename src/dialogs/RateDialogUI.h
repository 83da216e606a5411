#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogs/DialogView.h"
#include "dialogs/RateReason.h"

namespace Quenvar {
class ClipPlayer;
class InputField;
class Toggle;
}  // namespace Quenvar

namespace Quenvar::Music {

class IRateDialogCallback;

/// The rate dialog's view: five stars to tap, and for fewer than five a panel of reasons that grows out
/// of the popup ("upSize", and "downSize" back, clips of the popup's player; "idle" is the small popup).
/// Once the player gave five stars it shows only their thanks.
class RateDialogUI : public DialogView {
public:
    static constexpr int StarCount = 5;

    RateDialogUI(Ref<SceneObject> root, IRateDialogCallback* callback);

    /// On showing, the popup is small again and every star is off; the stars chosen are still held.
    /// A `fromWhere` of 0 or more replaces where it was opened from.
    void Show(bool show, int fromWhere);
    bool IsShowing() const { return isShowing; }

    /// Shows the view with `rateValue` stars lit; once five stars are `rated`, only the thanks.
    void RefreshDialog(int rateValue, bool rated);
    /// Lights `value` stars; one to four grow the panel of reasons, all cleared.
    void SetStar(int value);
    /// Five stars are reported with their reasons; fewer only close the dialog.
    void OnRateBtnClick();

    int RateValue() const { return rateValue; }

private:
    void Grow(bool up);

    IRateDialogCallback* callback;
    int formWhere = 0;
    int rateValue = 0;
    std::vector<Ref<SceneObject>> startList;
    Ref<SceneObject> rateBtn;
    Ref<SceneObject> rateDisable;
    Ref<SceneObject> starObj;
    Ref<ClipPlayer> changeSizeAnim;
    std::map<RateReason, Ref<Toggle>> toggleDic;
    Ref<InputField> otherReason;
    bool upSize = false;
    bool downSize = false;
    bool isShowing = false;
};

}  // namespace Quenvar::Music
