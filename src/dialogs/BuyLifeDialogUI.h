#pragma once

#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
}

namespace Quenvar::Music {

/// The offer of lives for gold: its price, how many lives, a buy button and a way to the store.
class BuyLifeDialogUI : public DialogView {
public:
    explicit BuyLifeDialogUI(Ref<SceneObject> root);

    /// Shows the offer with what its two buttons do; neither hides the view, the opener decides.
    void Show(Action yes, Action no);
    using DialogView::Show;

private:
    Ref<Label> costText;
    Ref<Label> countText;
    Action yesCallback;
    Action noCallback;
};

}  // namespace Quenvar::Music
