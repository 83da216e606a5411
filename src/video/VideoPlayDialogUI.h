#pragma once

#include <memory>
#include <string>

#include "dialogs/DialogView.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "video/Vantrel.h"

namespace Quenvar {
class UiImage;
}

namespace Quenvar::Music {

/// The small video window over the menu: the picture, a progress bar, the title and the channel, and
/// pause, play, restart and close buttons. It plays a video song from the site, or from the song's own
/// video and sound files once its level is made and the game plays video songs offline. The menu music
/// pauses while it plays and comes back when the video ends or the window closes.
class VideoPlayDialogUI : public DialogView {
public:
    explicit VideoPlayDialogUI(Ref<SceneObject> root);

    bool GetActive() const { return IsShowing(); }
    void ShowDialog(std::shared_ptr<YoutubeVideoModel> model);
    void HideDialog();
    /// Loops the video shown, and remembers it on the shown song.
    void SetVideoRepeat(bool repeat);

    // What the player tells the window.
    void OnVideoLoad();
    void OnVideoPlay();
    void OnVideoPause(bool playing);
    void OnVideoPlayProgress(float progress);
    void OnVideoError(const std::string& message);
    void OnPlayDone();

    Ref<Vantrel::Vantrel> Player() const { return vantrel; }
    const std::shared_ptr<YoutubeVideoModel>& Model() const { return model; }

private:
    /// From the site, or the song's own files when they are played offline.
    void PlayModel();
    void Restart();
    void ShowPicture();
    static void PauseMenuMusic(bool pause);

    Ref<SceneObject> dialogObj;
    Ref<Vantrel::Vantrel> vantrel;
    Ref<UiImage> videoRenderer;
    Ref<SceneObject> loadingObj;
    Ref<UiImage> playTimeSlider;
    Ref<SceneObject> titleText;
    Ref<SceneObject> chanelText;
    Ref<SceneObject> pauseBtn;
    Ref<SceneObject> playBtn;
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> restartBtn;
    std::shared_ptr<YoutubeVideoModel> model;
};

}  // namespace Quenvar::Music
