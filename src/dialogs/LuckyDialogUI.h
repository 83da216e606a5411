#pragma once

#include <functional>

#include "data/tables/RewardType.h"
#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The lucky box's view: the box's reward, its icon and amount, the button that takes it and the one
/// that turns it down.
class LuckyDialogUI : public DialogView {
public:
    /// Runs with whether the box was taken and the amount that "TextValueReward" shows.
    using Choice = std::function<void(bool reward, int value)>;

    LuckyDialogUI(Ref<SceneObject> root, Choice choice);

    /// Shows the view with the box of `value`: `RANDOM_LUCKYGOLD` is gold, `RANDOM_LUCKYGCOIN` diamonds;
    /// any other value leaves the box as it was.
    void Show(int value);
    using DialogView::Show;

    /// The amount that "TextValueReward" shows, 0 when it shows none.
    int Value() const;
    /// The kind of the box shown last.
    Data::RewardType Kind() const { return kind; }

private:
    Ref<SceneObject> wheelAnim;
    Ref<UiImage> iconReward;
    Ref<Label> textReward;
    Ref<Label> textValueReward;
    Ref<SceneObject> watchAdsButton;
    Ref<SceneObject> closeButton;
    Choice choice;
    Data::RewardType kind = Data::RewardType::RewardType_Gold;
};

}  // namespace Quenvar::Music
