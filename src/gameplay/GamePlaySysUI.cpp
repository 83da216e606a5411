/*
 * Carries a run from its start panel through a countdown into play, and passes scores, stars and
 * pause notes to a display that may be absent. Starting and resuming share one countdown timer,
 * whose last step reports back to the play screen through the callback. The owner must outlive
 * this object, since the callback is kept as a plain pointer. For video-site songs it also holds
 * the video, which has to be set before playing or pausing it has an effect.
 */
#include "gameplay/GamePlaySysUI.h"

#include <cmath>
#include <memory>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/TimerHelper.h"
#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/UiImage.h"
#include "gameplay/ClampComboCheck.h"
#include "gameplay/GamePlayHooks.h"
#include "gameplay/GamePlayVideo.h"
#include "gameplay/IGamePlayDisplay.h"
#include "gameplay/IGamePlaySysCallback.h"
#include "gameplay/ScreenShape.h"

namespace Quenvar::Music {

// Every member has its initial value before the display is built, so the factory may use the
// object it is given, though `Display()` is still null until the factory returns.
GamePlaySysUI::GamePlaySysUI(IGamePlaySysCallback& owner, GameType type, float delayWin)
    : callback(&owner), gameType(type), timeWin(delayWin) {
    if (auto& make = GamePlayHooks::Current().makeDisplay) display = make(*this, type);
    if (display) {
        display->UpdateScore(0);
        display->ShowStartPanel(true);
    }
}

GamePlaySysUI::~GamePlaySysUI() {
    Destroy();
}

void GamePlaySysUI::OnStart() {
    // Captured by copy in the network check below, because the answer may come after `OnStart` has
    // returned.
    auto begin = [this] {
        if (auto clamp = ClampComboCheck::Instance()) clamp->SetupWhenPlaying();
        if (display) display->ShowStartPanel(false);
        PrepareStart(false);
    };
    if (gameType != GameType::Youtube) {
        begin();
        return;
    }
    // A video-site song needs the network before anything starts.
    QGameCore::GetInstance().HasInternet(Guard(this, [this, begin](bool connected) {
        if (connected) {
            begin();
        } else if (auto& error = GamePlayHooks::Current().networkError) {
            // Offline, nothing has begun: the start panel stays up and no countdown runs.
            error();
        }
    }));
}

void GamePlaySysUI::PrepareStart(bool pause) {
    if (pause) {
        // Stopping drops the pending finish and leaves the countdown panel as it is;
        // `HideCoolDownPanel` is the one that also hides it.
        TimerHelper::KillTimer(timerID);
        timerID = -1;
        return;
    }
    if (display) display->ShowCountdown(true);
    callback->OnChangeGameState(GamePlayState::Prepare, 0);
    SetTimeDown(Constant::TIME_TO_START, [this] {
        if (display) display->ShowCountdown(false);
        callback->OnStart();
    });
}

void GamePlaySysUI::SetTimeDown(int totalTime, std::function<void()> finish) {
    // There is one timer slot, so a new countdown replaces a running one, whose `finish` is then
    // never called.
    TimerHelper::KillTimer(timerID);
    // The timer's function is copied for each call, so the count lives outside it.
    auto count = std::make_shared<int>(totalTime);
    timerID = TimerHelper::SetRepeatTimer(Guard(this,
                                                [this, count, finish] {
                                                    // With a total of 3, the first three calls show 3, 2
                                                    // and 1, and the fourth finishes. A total of zero or
                                                    // less finishes on the first call, with no number or
                                                    // tick.
                                                    if (*count > 0) {
                                                        GamePlayHooks::Current().PlayEffect("Sounds/clock");
                                                        if (display) display->ShowCountdownNumber(*count);
                                                        --*count;
                                                        return;
                                                    }
                                                    // The slot is cleared before `finish` runs, so
                                                    // `finish` may start another countdown and its new
                                                    // id is kept.
                                                    TimerHelper::KillTimer(timerID);
                                                    timerID = -1;
                                                    if (finish) finish();
                                                }),
                                          1.0f);
}

bool GamePlaySysUI::CountingDown() const {
    return timerID >= 0 && TimerHelper::IsLive(timerID);
}

void GamePlaySysUI::HideCoolDownPanel() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
    if (display) display->ShowCountdown(false);
}

void GamePlaySysUI::OnResumeGameFocus() {
    // Stopping the countdown first keeps it from resuming the run a second time when it ends.
    HideCoolDownPanel();
    callback->OnResumeGame(true);
}

void GamePlaySysUI::OnResumeGameRetry() {
    HideCoolDownPanel();
    callback->OnResumeGame(true);
}

void GamePlaySysUI::OnResume() {
    if (display) display->ShowCountdown(true);
    SetTimeDown(Constant::TIME_TO_START, [this] {
        if (display) display->ShowCountdown(false);
        callback->OnResumeGame(true);
    });
}

void GamePlaySysUI::onResumeGamePause() {
    OnResume();
}

void GamePlaySysUI::ResetRootCanvas() {
    if (display) display->ResetRootCanvas();
}

void GamePlaySysUI::SetSongInfo(std::string_view title, std::string_view art, int highScore, int highStar) {
    if (display) display->SetSongInfo(title, art, highScore, highStar);
}

void GamePlaySysUI::UpdateScore(int score) {
    if (display) display->UpdateScore(score);
}

void GamePlaySysUI::UpdateCombo(TileTriggerState state, int count) {
    if (display) display->UpdateCombo(state, count);
}

void GamePlaySysUI::AddStar(float) {
    // The display gets slots 0 to 5. The count advances even without a display, so `StarCount`
    // stays right.
    if (starCount >= StarSlots) return;
    if (display) display->AddStar(starCount);
    ++starCount;
}

void GamePlaySysUI::SetStatusBar(float fillAmount) {
    if (display) display->SetStatusBar(fillAmount);
}

void GamePlaySysUI::ShowEndlessEff() {
    if (display) display->ShowEndlessEff();
}

void GamePlaySysUI::ShowPausePanel(bool show, float tileAt) {
    if (display) display->ShowPausePanel(show, tileAt);
}

void GamePlaySysUI::IEShowInfo() {
    // A call while a message is showing does not extend its time.
    if (infoShowing) return;
    infoShowing = true;
    Schedule::After(this, InfoSeconds, [this] { infoShowing = false; });
}

GamePlaySysUI::VideoView GamePlaySysUI::youtubeViewWidthHeightHorizontal(int w, int h) {
    VideoView view;
    view.width = 3 * w / 5;
    // A zero width gives ratio 0 instead of a division by zero.
    double ratio = w > 0 ? double(h) / w : 0;
    view.height = ratio > 2 ? 360 : h / 6;
    // This narrow band replaces both sizes set above. At 1080 x 2072 the ratio is about 1.919,
    // giving 712 x 360 with its left edge at 184.
    if (ratio > 1.9 && ratio < 1.94) {
        if (h > 2000) {
            view.height = 360;
            view.width = 66 * w / 100;
        } else {
            view.height = 255;
            view.width = 64 * w / 100;
        }
    }
    view.horizontal = (w - view.width) / 2;
    // Keeps the view at least 200 wider than high. At 540 x 960 it starts as 324 x 160, the height
    // drops to 124, and the minimum below lifts it to 175.
    if (view.width - view.height < 200) view.height = view.width - 200;
    // Halves go to the even neighbour.
    if (1.85 * view.height > view.width) view.width = int(std::nearbyint(1.85 * view.height));
    if (view.height <= 174) view.height = 175;
    return view;
}

GamePlaySysUI::VideoView GamePlaySysUI::youtubeViewWidthHeightHorizontal() {
    ScreenShape screen = ScreenShape::Current();
    return youtubeViewWidthHeightHorizontal(screen.width, screen.height);
}

void GamePlaySysUI::SetVideoUrl(std::string_view url, float, std::function<void(float)> prepareFinish) {
    Ref<UiImage> view;
    // The view is hidden until its video can play, so it is found through its layer.
    if (auto layer = SceneObject::FindAnywhere(VideoLayerName))
        if (auto object = layer->Find(VideoViewName)) view = object->Get<UiImage>();
    // A missing layer or view leaves the reference empty, and the video is made all the same,
    // replacing any earlier one.
    video = std::make_unique<GamePlayVideo>(view);
    video->SetVideoUrl(url, std::move(prepareFinish), [](const std::string& message) {
        // A video that cannot play would keep the run loading for ever: back to the menu, as offline.
        Log::Warning("the video of the run cannot play: {}", message);
        if (auto& error = GamePlayHooks::Current().networkError) error();
    });
}

void GamePlaySysUI::PlayVideo(float) {
    if (video) video->Play();
}

void GamePlaySysUI::PauseVideo(bool pause, float milliseconds) {
    // Milliseconds become the seconds the video takes: 1500 gives 1.5.
    if (video) video->Pause(pause, milliseconds / 1000.0);
}

// May run more than once, as the destructor calls it again. Afterwards the display and video calls
// do nothing, because each checks its pointer first.
void GamePlaySysUI::Destroy() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
    display.reset();
    video.reset();
}

}  // namespace Quenvar::Music
