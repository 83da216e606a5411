#pragma once

#include <memory>
#include <string_view>

#include "core/services/Constant.h"
#include "engine/scene/Ref.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

class VideoPlayDialogUI;

/// The video window of the Video tab, apart from the dialog manager: it stays over the menu while the
/// player scrolls on, and the back key and the other dialogs leave it alone. Its view is built on the
/// first show and kept; while it shows, the list of the sub-tab that opened it makes room at its bottom.
class VideoPlayDialog {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/VideoPlayDialog/VideoPlayDialog";
    /// The room, in canvas units, that the list under the window makes at its bottom while it shows.
    static constexpr float ScrollBottomInset = 300;
    /// Whether videos come from the site even when the song's own files are there.
    static inline bool playOnline = Constant::PLAY_YOUTUBE_ONLINE;

    static VideoPlayDialog& GetInstance();

    /// The view is built and shows.
    bool Active() const;
    /// Builds the view on first use, and makes room under the list of the model's sub-tab.
    void InitDialog(const std::shared_ptr<YoutubeVideoModel>& model);
    /// `InitDialog`, then plays the model's video in the window.
    void ShowDialog(const std::shared_ptr<YoutubeVideoModel>& model);
    void HideDialog();
    /// Loops the video shown; nothing while the window does not show.
    void SetVideoRepeat(bool repeat);

    VideoPlayDialogUI* View() const { return dialogUI.get(); }

private:
    VideoPlayDialog() = default;
    void SetScrollBottom(YoutubeTabEvent tab, bool open) const;

    Owned<VideoPlayDialogUI> dialogUI;
    YoutubeTabEvent _tabEvt = YoutubeTabEvent::Youtube;
};

}  // namespace Quenvar::Music
