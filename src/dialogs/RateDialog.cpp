/*
 * Opens the rating view and acts on the answer that comes back through OnButtonClick: it stores
 * the value, asks the native plugin for the rating page at five stars, then refreshes and hides
 * the view. The view is built on the first showing and reused afterwards.
 */
#include "dialogs/RateDialog.h"

#include "core/app/ScreenCalls.h"
#include "core/services/NativePluginMgr.h"
#include "data/StaticData.h"
#include "dialogs/DialogCore.h"

namespace Quenvar::Music {

RateDialog::RateDialog() = default;
RateDialog::~RateDialog() = default;

void RateDialog::ShowDialog(const DialogParam& param) {
    auto found = param.find("fromwhere");
    // A missing key and a value that is not an int both give null here, and so an origin of 0.
    const int* value = found != param.end() ? std::get_if<int>(&found->second) : nullptr;
    InitDialog(value ? *value : 0);
}

void RateDialog::InitDialog(int from) {
    fromWhere = from;
    if (dialogUI && dialogUI->IsBuilt()) {
        // The -1 leaves the view's own `formWhere` as it is.
        dialogUI->Show(true, -1);
        return;
    }
    DialogView::Build(dialogUI, Prefab, this);
    if (dialogUI) dialogUI->RefreshDialog(0, false);
}

void RateDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false, -1);
}

bool RateDialog::IsShowing() const {
    return dialogUI && dialogUI->IsBuilt() && dialogUI->IsShowing();
}

void RateDialog::OnButtonClick(int value, const std::vector<std::string>&) {
    // Kept in memory, and saved with the player record.
    Data::StaticData::UpdateUserData({{"rateValue", std::int32_t(value)}});
    if (value == RateDialogUI::StarCount)
        if (auto plugin = NativePluginMgr::Instance()) plugin->OpenExternal(SettingTabUIEvent::RateUs);
    if (dialogUI) dialogUI->RefreshDialog(value, true);
    if (DialogCore::OnMainMenu()) ScreenCalls::SetRateButtonStatus(value == RateDialogUI::StarCount);
    // Has to come last, because RefreshDialog shows the view again.
    if (dialogUI) dialogUI->Show(false, -1);
}

}  // namespace Quenvar::Music
