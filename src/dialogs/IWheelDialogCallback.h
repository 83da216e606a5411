#pragma once

namespace Quenvar::Music {

/// What the lucky wheel's view asks of its dialog.
class IWheelDialogCallback {
public:
    virtual ~IWheelDialogCallback() = default;
    /// The spin button (false) or the extra-spin button (true) was tapped.
    virtual void OnSpinWheel(bool watchAds) = 0;
};

}  // namespace Quenvar::Music
