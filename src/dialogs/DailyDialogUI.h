#pragma once

#include <memory>
#include <vector>

#include "dialogs/DailyItemBoxUI.h"
#include "dialogs/DialogView.h"

namespace Quenvar::Music {

class IDailyDialogCallback;

/// The daily reward's view: seven day boxes over the dimmed screen, day 1 first, and a close button.
/// The boxes take their rewards from the daily-reward table once, when the view is built.
class DailyDialogUI : public DialogView {
public:
    DailyDialogUI(Ref<SceneObject> root, IDailyDialogCallback* callback);

    /// Shows the view with each box in its status of today. While it shows, the end of the day redraws it.
    void RefreshStatus();
    void Show(bool show);

    /// The box of day 1 to 7; null past them.
    const DailyItemBoxUI* Box(int day) const;

private:
    IDailyDialogCallback* callback;
    std::vector<std::unique_ptr<DailyItemBoxUI>> listsButton;
};

}  // namespace Quenvar::Music
