#pragma once

#include "dialogs/DialogView.h"

namespace Quenvar {
class ClipPlayer;
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The opened lucky box: the box bursting open ("Anim"), and the reward that came out of it.
class LuckyDialogResultUI : public DialogView {
public:
    static constexpr std::string_view GoldClip = "giftbox_open_gold";
    static constexpr std::string_view GemClip = "giftbox_open_gem";

    explicit LuckyDialogResultUI(Ref<SceneObject> root);

    /// Shows the view with the box of `value`, gold or diamonds; another value shows the box as it was.
    void Show(int value);
    using DialogView::Show;

    Ref<ClipPlayer> Anim() const { return anim; }

private:
    Ref<ClipPlayer> anim;
    Ref<UiImage> iconReward;
    Ref<Label> textReward;
};

}  // namespace Quenvar::Music
