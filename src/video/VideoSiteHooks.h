#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace Quenvar::Music {

/// What the video-site code needs from the dialogs and the menu, which are built above it. The game fills
/// these in once the dialog manager exists; until then a notice is only logged and its action runs at
/// once, so no flow waits on a dialog that cannot show.
struct VideoSiteHooks {
    /// The hooks of this run of the game.
    static VideoSiteHooks& Current();

    /// Opens the one-button notice with the title key, the content (a key or a text), the button "OK",
    /// closing before `onOk` runs; `onOk` may be empty.
    std::function<void(const std::string& titleKey, const std::string& content, Action onOk)> openNotice;
    /// Hides the menu's loading state, which ends in the video tab's spinner.
    Action hideLoading;

    /// Opens the notice through the hook, or logs it and runs `onOk` when there is none.
    void Notice(const std::string& titleKey, const std::string& content, Action onOk = {}) const;
    void HideLoading() const;
};

}  // namespace Quenvar::Music
