#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

class GamePlayVideo;
class IGamePlayDisplay;
class IGamePlaySysCallback;

/// The play screen's view of one run: the start, the countdowns and what the in-game display shows.
/// It keeps the run's side of the display (the countdown's timer and sounds, the zones placed for play,
/// the reports to the play screen) and hands the pictures to the display that `GamePlayHooks::makeDisplay`
/// builds; with no display the run goes on unseen, and `OnStart` starts it.
class GamePlaySysUI : public Tracked {
public:
    /// `delayWin` is carried for the display; nothing uses it.
    GamePlaySysUI(IGamePlaySysCallback& callback, GameType type, float delayWin);
    ~GamePlaySysUI() override;

    /// The start button: places the zones for play, hides the start panel and counts down from 3.
    void OnStart();
    /// Starts the countdown (false), or stops it (true).
    void PrepareStart(bool pause);
    /// Counts down `totalTime` seconds, a number and a tick each second, then calls `finish`.
    void SetTimeDown(int totalTime, std::function<void()> finish);
    void HideCoolDownPanel();
    /// Resumes at once: after an interruption, and after a revival.
    void OnResumeGameFocus();
    void OnResumeGameRetry();
    /// Resumes after a countdown of 3.
    void OnResume();
    void onResumeGamePause();

    void ResetRootCanvas();
    void SetSongInfo(std::string_view title, std::string_view art, int highScore, int highStar);
    void UpdateScore(int score);
    void UpdateCombo(TileTriggerState state, int count);
    /// Flies in the next star or crown; after the sixth, nothing.
    void AddStar(float currentVec);
    void SetStatusBar(float fillAmount);
    void ShowEndlessEff();
    /// The note over a run that waits for its glowing tile to be tapped, whose lower edge is `tileAt` of
    /// the way up the screen.
    void ShowPausePanel(bool show, float tileAt = 0.5f);
    /// Marks an info message as showing for `InfoSeconds`; nothing starts one in this game.
    void IEShowInfo();
    bool InfoShowing() const { return infoShowing; }

    /// The size and left edge of a video view on a screen of `screenWidth` x `screenHeight` pixels.
    struct VideoView {
        int width = 0;
        int height = 0;
        int horizontal = 0;
    };
    static VideoView youtubeViewWidthHeightHorizontal(int screenWidth, int screenHeight);
    /// The same for the current screen.
    static VideoView youtubeViewWidthHeightHorizontal();

    /// The display's object that shows a video-site song's picture, in its layer.
    static constexpr std::string_view VideoLayerName = "VideoLayer";
    static constexpr std::string_view VideoViewName = "VideoView";

    /// The video of a video-site song, heard in place of its sound: `prepareFinish` gets its length once
    /// it can play. One that cannot play takes the player back to the menu with the network notice.
    void SetVideoUrl(std::string_view url, float length, std::function<void(float)> prepareFinish);
    /// Video-site songs play at their own speed only.
    void PlayVideo(float speed);
    /// Pauses, or resumes from `time` milliseconds.
    void PauseVideo(bool pause, float time);
    GamePlayVideo* Video() const { return video.get(); }

    /// Drops the display and stops the countdown.
    void Destroy();

    GameType Type() const { return gameType; }
    float WinDelay() const { return timeWin; }
    bool CountingDown() const;
    int StarCount() const { return starCount; }
    IGamePlayDisplay* Display() const { return display.get(); }

    /// Icons that can fly in: three stars and three crowns.
    static constexpr int StarSlots = 6;
    static constexpr double InfoSeconds = 5;

private:
    IGamePlaySysCallback* callback;
    GameType gameType;
    float timeWin;
    std::unique_ptr<IGamePlayDisplay> display;
    std::unique_ptr<GamePlayVideo> video;
    int timerID = -1;
    int starCount = 0;
    bool infoShowing = false;
};

}  // namespace Quenvar::Music
