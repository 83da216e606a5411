/*
 * Gives dialogs their defaults: showing and hiding do nothing, and IsShowing answers true.
 */
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

DialogBase::~DialogBase() = default;

void DialogBase::ShowDialog(const DialogParam&) {}

void DialogBase::HideDialog() {}

bool DialogBase::IsShowing() const {
    return true;
}

}  // namespace Quenvar::Music
