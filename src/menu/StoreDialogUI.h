#pragma once

#include <memory>

#include "dialogs/DialogView.h"
#include "menu/StoreTabUI.h"

namespace Quenvar::Music {

class IStoreTabUICallback;

/// The store dialog's view: the store page of the Store tab, over the dialog's dimmed panel, with a close
/// button.
class StoreDialogUI : public DialogView {
public:
    StoreDialogUI(Ref<SceneObject> root);

    /// Binds the page to the dialog, once, and what its close button does.
    void Bind(IStoreTabUICallback* callback, Action close);
    StoreTabUI* Page() const { return page.get(); }
    /// Hides the view and stops its countdown.
    void Hide();

private:
    std::unique_ptr<StoreTabUI> page;
};

}  // namespace Quenvar::Music
