/*
 * Drives a small video window: it hands a song to the player below its root and turns the player's
 * events back into picture, texts and buttons. The constructor binds the parts and the listeners,
 * ShowDialog keeps the model and starts it, and from then on the load, play, pause, progress and
 * end events decide what is seen. The kept model is shared state: SetVideoRepeat writes its Loop
 * flag, which is read when local files start and when playback ends. Showing and restarting pause
 * the menu music, while hiding and the end of a video release it.
 */
#include "video/VideoPlayDialogUI.h"

#include <filesystem>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/widgets/NewScrollText.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/MainMenuSys.h"
#include "video/VideoPlayDialog.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music {
namespace {

// A scrolling text is preferred over a plain label; a frame with neither is left as it is.
void SetText(Ref<SceneObject> frame, const std::string& text) {
    if (!frame) return;
    if (auto marquee = frame->Get<NewScrollText>())
        marquee->SetText(text);
    else if (auto label = frame->Get<Label>())
        label->SetText(text);
}

// The error code overload makes an unreadable path count as no file instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

VideoPlayDialogUI::VideoPlayDialogUI(Ref<SceneObject> root) : DialogView(root, Fit::Screen), dialogObj(root) {
    vantrel = Find<Vantrel::Vantrel>("VideoPlayer");
    videoRenderer = Find<UiImage>("VideoRenderer");
    loadingObj = FindObject("LoadingImg");
    playTimeSlider = Find<UiImage>("PlayTimeSlider");
    titleText = FindObject("Title");
    chanelText = FindObject("Chanel");
    pauseBtn = FindObject("PauseVideoBtn");
    playBtn = FindObject("PlayVideoBtn");
    closeBtn = FindObject("CloseVideoBtn");
    restartBtn = FindObject("RestartVideoBtn");
    // Pause takes the wanted playing state, so the pause button passes false and the play button
    // true.
    OnClick("PauseVideoBtn", [this] {
        if (vantrel) vantrel->Pause(false);
    });
    OnClick("PlayVideoBtn", [this] {
        if (vantrel) vantrel->Pause(true);
    });
    OnClick("RestartVideoBtn", [this] { Restart(); });
    OnClick("CloseVideoBtn", [this] { HideDialog(); });
    if (vantrel) {
        // The player is a child of this view's root, so it never outlives the view it calls.
        vantrel->OnVideoLoad.Add([this] { OnVideoLoad(); });
        vantrel->OnVideoPlay.Add([this] { OnVideoPlay(); });
        vantrel->OnVideoPause.Add([this](bool playing) { OnVideoPause(playing); });
        vantrel->OnVideoPlayProgress.Add([this](float progress) { OnVideoPlayProgress(progress); });
        vantrel->OnErrorShown.Add([this](const std::string& message) { OnVideoError(message); });
        vantrel->PlayDone.Add([this] { OnPlayDone(); });
    }
    Show(false);
}

void VideoPlayDialogUI::PauseMenuMusic(bool pause) {
    if (QGameCore::Exists() && QGameCore::GetInstance().GameObject())
        QGameCore::GetInstance().GetAudioMgr().MakeAudioPause(true, {}, pause);
}

void VideoPlayDialogUI::ShowDialog(std::shared_ptr<YoutubeVideoModel> shown) {
    model = std::move(shown);
    PauseMenuMusic(true);
    Show(true);
    PlayModel();
}

void VideoPlayDialogUI::PlayModel() {
    if (!model || !vantrel) return;
    const Data::YoutubeSongData& song = model->videoData;
    // Local files need both a made level and playOnline being false. Only they get the song's Loop
    // flag here; a site video starts with looping off.
    if (!model->makedLevel || VideoPlayDialog::playOnline)
        vantrel->Play(Constant::YOUTUBE_WATCH_URL() + VideoSiteUrls::Encode(song.vId), "", false, false);
    else
        vantrel->Play(song.VideoPath, song.Path, true, song.Loop);
}

void VideoPlayDialogUI::Restart() {
    if (!model) return;
    // The end of the video gave the menu music back, so a replay has to pause it again.
    PauseMenuMusic(true);
    const Data::YoutubeSongData& song = model->videoData;
    // Local playback restarts only when both the video and the sound file are on disk. Otherwise
    // the notice opens, and its action closes the window, which also releases the music paused
    // above.
    if (!model->makedLevel || VideoPlayDialog::playOnline || (IsFile(song.VideoPath) && IsFile(song.Path))) {
        PlayModel();
        return;
    }
    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", "video_not_exist", {},
                                                          [this] { HideDialog(); });
}

void VideoPlayDialogUI::HideDialog() {
    // A hidden window plays nothing: its sound would go on behind the menu.
    if (vantrel) vantrel->Play("", "", false, false);
    Show(false);
    PauseMenuMusic(false);
    MainMenuSys::_cacheIDVideo = 0;
    // The close button and the notices call this method directly, not through VideoPlayDialog, so
    // the room under the list is closed here too, and only while the main menu is the current
    // subsystem.
    if (QGameCore::Exists() && QGameCore::GetInstance().CurSubSys() == ESubSys::MAINMENU_SYS)
        if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
            menu->SetScrollBottom(MainMenuSys::currentYoutubeTab, false);
}

void VideoPlayDialogUI::SetVideoRepeat(bool repeat) {
    if (!GetActive()) return;
    if (vantrel) vantrel->SetVideoRepeat(repeat);
    // Remembered on the song so that OnPlayDone and a later local start see the same choice.
    if (model) model->videoData.Loop = repeat;
}

void VideoPlayDialogUI::OnVideoLoad() {
    SetShown(loadingObj, true);
    // The picture stays hidden until OnVideoPlay, so the last frame of an earlier video does not
    // show behind the loading image.
    if (videoRenderer) videoRenderer->Object().SetActive(false);
    if (playTimeSlider) playTimeSlider->SetFillAmount(0);
    if (model) {
        SetText(titleText, model->videoData.ti);
        SetText(chanelText, model->videoData.ar);
    }
    SetShown(playBtn, false);
    SetShown(pauseBtn, false);
    SetShown(restartBtn, false);
}

void VideoPlayDialogUI::OnVideoPlay() {
    SetShown(loadingObj, false);
    if (videoRenderer) videoRenderer->Object().SetActive(true);
    ShowPicture();
    SetShown(pauseBtn, true);
    SetShown(playBtn, false);
    SetShown(restartBtn, false);
}

void VideoPlayDialogUI::OnVideoPause(bool playing) {
    SetShown(pauseBtn, playing);
    SetShown(playBtn, !playing);
}

void VideoPlayDialogUI::ShowPicture() {
    // The player makes its texture once it knows the size, which a site video learns after it started,
    // and then writes each picture into it.
    if (!videoRenderer || !vantrel || !vantrel->videoPlayer) return;
    const Texture& picture = vantrel->videoPlayer->GetTexture();
    // This runs on every progress event, so a new sprite is made only when the player's texture
    // differs from the one shown.
    if (picture && videoRenderer->GetSprite().texture != picture)
        videoRenderer->SetSprite(Sprite::Whole(picture));
}

void VideoPlayDialogUI::OnVideoPlayProgress(float progress) {
    ShowPicture();
    if (playTimeSlider) playTimeSlider->SetFillAmount(progress);
    // A progress of 0.4 only fills the bar to 0.4 and keeps restart hidden; from 1 on, restart
    // replaces the pause and play buttons.
    if (progress < 1) {
        SetShown(restartBtn, false);
        return;
    }
    SetShown(playBtn, false);
    SetShown(pauseBtn, false);
    SetShown(restartBtn, true);
    PauseMenuMusic(false);
}

// The player's message is not used: every error opens the same notice, whose action closes the
// window.
void VideoPlayDialogUI::OnVideoError(const std::string&) {
    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", "recheck_network", {},
                                                          [this] { HideDialog(); });
}

void VideoPlayDialogUI::OnPlayDone() {
    // A looping song goes on, so this event leaves its buttons and the menu music alone.
    if (model && model->videoData.Loop) return;
    SetShown(playBtn, false);
    SetShown(pauseBtn, false);
    SetShown(restartBtn, true);
    PauseMenuMusic(false);
}

}  // namespace Quenvar::Music
