#pragma once

#include <string>
#include <vector>

namespace Quenvar::Music {

/// What the rate dialog's view asks of its dialog.
class IRateDialogCallback {
public:
    virtual ~IRateDialogCallback() = default;
    /// The player rated `value` stars, for the reasons ticked and written.
    virtual void OnButtonClick(int value, const std::vector<std::string>& reasons) = 0;
};

}  // namespace Quenvar::Music
