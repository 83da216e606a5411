/*
 * Builds the seven day boxes from the reward table once, then redraws their statuses from the
 * callback whenever asked. Showing the view also hooks the redraw to the game clock's reset, and
 * hiding it takes the hook away.
 */
#include "dialogs/DailyDialogUI.h"

#include <fmt/format.h>

#include "core/app/GameTimeMgr.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/DialogCore.h"
#include "dialogs/IDailyDialogCallback.h"

namespace Quenvar::Music {

DailyDialogUI::DailyDialogUI(Ref<SceneObject> root, IDailyDialogCallback* callback)
    : DialogView(root), callback(callback) {
    OnClick("CloseButton", [this] { Show(false); });
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::DailyRewardConfigDataMap>();
    for (int day = 1; day <= DailyItemBoxUI::LastDay; ++day) {
        auto box = std::make_unique<DailyItemBoxUI>(FindObject(fmt::format("Day{}", day)), callback);
        const Data::DailyRewardConfigData* row = table ? table->GetDataByID(day) : nullptr;
        if (row) {
            box->SetData(*row);
        } else {
            // A day the table lacks offers nothing, rather than a box that leads nowhere.
            SetShown(box->Box(), false);
        }
        // A hidden day is kept too, so that a box's index stays its day minus one.
        listsButton.push_back(std::move(box));
    }
}

void DailyDialogUI::Show(bool show) {
    DialogView::Show(show);
    // After showing: setting the hook may run a reset that is due at once, and that redraws this view.
    if (GameTimeMgr* clock = DialogCore::GameClock()) {
        // The hook has to go when the view hides: RefreshStatus shows a hidden view, so a later
        // reset would bring it back.
        if (show)
            clock->SetShowReset({}, Guard(this, [this] { RefreshStatus(); }));
        else
            clock->SetShowReset({}, {});
    }
}

void DailyDialogUI::RefreshStatus() {
    // Show may lead back here through a reset that is due; the view is showing by then, so that
    // inner call goes straight to the redraw.
    if (!IsShowing()) Show(true);
    if (!callback) return;
    std::vector<DailyRewardStatus> statuses = callback->GetDailyStatus();
    for (std::size_t i = 0; i < listsButton.size() && i < statuses.size(); ++i)
        listsButton[i]->RefreshStatus(statuses[i]);
}

const DailyItemBoxUI* DailyDialogUI::Box(int day) const {
    if (day < 1 || day > int(listsButton.size())) return nullptr;
    return listsButton[std::size_t(day - 1)].get();
}

}  // namespace Quenvar::Music
