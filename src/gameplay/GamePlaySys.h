#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/SubSysBase.h"
#include "gameplay/GamePlaySysPara.h"
#include "gameplay/GamePlayTypes.h"
#include "gameplay/IGamePlaySysCallback.h"
#include "gameplay/NodeProcesser.h"
#include "gameplay/SongClock.h"

namespace Quenvar::Music {

class GamePlaySysSceneMgr;
class GamePlaySysUI;
class Tile;

/// The screen on which one song is played. Each entry with a `GamePlaySysPara` loads "GameScene", lays the
/// level out, charges the player's lives and waits for the start button; then it climbs the camera with
/// the song, counts notes, stars and crowns, repeats the song faster in endless passes, pauses with the
/// app, and ends the run when a true tile goes by untapped or a pass ends without endless play. It is the
/// one `IGamePlaySysCallback`: the tiles, the zones, the gift boxes and the display report to it.
///
/// The camera follows the song as it is heard (`SongClock`), never a sum of frame lengths, so the tiles
/// meet the judging line on their beats at any frame rate, after stalls and after pauses.
class GamePlaySys : public SubSysBase, public IGamePlaySysCallback {
public:
    /// How long after a pass's last moment the pass ends.
    static constexpr float PassTail = 2.0f;
    /// How long after a pass ends its rows are put back, and how long after that the first endless pass
    /// waits for its background change.
    static constexpr float ResetDelay = 1.0f;
    static constexpr float EndlessEffectDelay = 1.6f;
    /// The miss: the red overlay toggles this often, five times, and the run ends at the sixth call.
    static constexpr float MissBlinkPeriod = 0.1f;
    static constexpr int MissBlinkCalls = 6;
    /// A waiting tile this close below the view's top edge (or above it) is too far to ask for.
    static constexpr float WaitingTileMargin = 1.5f;
    static constexpr float WaitingTileMarginVideo = 4.5f;
    /// The rows looked at for the waiting tile, around the notes counted.
    static constexpr int WaitingRowsBefore = 5;
    static constexpr int WaitingRowsAfter = 4;

    GamePlaySys();
    ~GamePlaySys() override;

    void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) override;
    void UpdateSys(double time) override;
    void ExitSys() override;
    void onApplicationPause(bool pauseStatus) override;

    /// Lets go of the song's clip, when leaving by the back key.
    void DestroyResources();
    void ResetRootCanvas();
    GamePlayState GameState() const { return currentState; }
    GameYoutube GameYoutubeState() const { return youtubeState; }

    /// The level's rows in note order: equal notes merged into two-tile rows, and up to six gift rows for a
    /// built-in song.
    std::vector<NodeProcesser> PreProcesser() const;
    /// After a counted note: true when it earned a star or a crown.
    bool CheckCrown();
    /// The frame step.
    void ProcessUpdateEndless();

    // IGamePlaySysCallback.
    void OnStart() override;
    void OnResumeGame(bool resume) override;
    void OnUpdateScore(int addScore) override;
    void OnUpdatePerfect(TileTriggerState state) override;
    void OnShowResult(Ref<Tile> wrongTile, int tempAddNode, bool forceShowResult) override;
    void OnChangeGameState(GamePlayState state, int tempAddNode) override;
    void OnChangeAudioState(bool pauseState) override;
    void OnTriggerTile(TriggerType type, Tile& tile, TileTriggerState state) override;
    void OnOpenGift(bool open, std::optional<Data::RewardData> reward, Vec3 giftPos) override;
    void OnRetry(bool retry, int action, int tempAddNote) override;
    void OnRetryRevive(bool retry, bool retryAds, int action, int tempAddNote, int lifeBuy) override;
    void OnRetryLuckyBox(bool reward, int value) override;
    void OnRevival() override;
    void StopOrBackMenu() override;

    // The run, for the hand-off to the result and for tools.
    const std::shared_ptr<GamePlaySysPara>& Para() const { return para; }
    GamePlaySysSceneMgr* SceneMgr() const { return sceneMgr.get(); }
    GamePlaySysUI* SysUI() const { return sysUI.get(); }
    /// The level's rows are laid out and the start button waits.
    bool Built() const { return built; }
    float TimeFollow() const { return timeFollow; }
    float OriginalTime() const { return originalTime; }
    float Timeout() const { return timeout; }
    float CurrentVec() const { return currentVec; }
    double Length() const { return length; }
    double Delta() const { return delta; }
    int CurrentScore() const { return currentScore; }
    int CurrentNodeIndex() const { return currentNodeIndex; }
    int CurrentNodeCount() const { return currentNodeCount; }
    int CurrentStar() const { return currentStar; }
    int CurrentBoxGet() const { return currentBoxGet; }
    int CurrentBoxMiss() const { return currentBoxMiss; }
    const std::vector<int>& ScoreToStar() const { return scoreToStar; }
    float FillLength() const { return fillLength; }
    int FailCount() const { return failCount; }
    int PerfectCount() const { return perfectCount; }
    Ref<Tile> ContinueTile() const { return continueTile; }
    bool IsWaitingNextTurn() const { return isWaitingNextTurn; }
    bool IsFocus() const { return _isFocus; }
    /// Local Unix milliseconds when the build finished.
    std::int64_t StartTime() const { return startTime; }
    /// Where the song is heard now, in song seconds of the current pass.
    double SongTime() const { return songClock.Now(); }
    /// The camera's climb in song seconds of the current pass.
    double CameraSongTime() const;
    /// Whether the run has ended and been handed over.
    bool RunEnded() const { return runEnded; }

    /// The state of the run; tiles, gift boxes and the back key read it.
    static inline GamePlayState currentState = GamePlayState::Init;
    static inline GameYoutube youtubeState = GameYoutube::Init;
    static constexpr std::string_view sceneName = "GameScene";
    /// Seconds played, written as the run ends.
    static inline int playTime = 0;
    /// The song's facts, written after the build.
    static inline int currentLevel = 0;
    static inline std::string currentSongName;
    static inline std::string currentAlbumName;
    static inline std::string currentAuthor;
    static inline float currentDuration = 0;

private:
    void OnEnter();
    void InitSceneAndUI();
    void FinishLoadingCall(bool showLoading);
    void PublishSongFacts();
    void ChargeLives();
    void CountNote();
    void Miss(Tile& tile);
    void ChangedShowResultGame();
    /// Ends the run on the answer to a second chance offered at its end.
    void EndAfterSecondChance();
    void StartNextTurn();
    void WaitForNextTurn();
    void LookForWaitingTile();
    void MoveCamera(double songSeconds);
    void Revive(int tempAddNote);
    int Notes() const;
    float UnitsPerSecond() const;
    void KillTimers();

    Owned<GamePlaySysUI> sysUI;
    std::shared_ptr<GamePlaySysPara> para;
    Owned<GamePlaySysSceneMgr> sceneMgr;
    float timeFollow = 0;
    float originalTime = 0;
    float timeout = 0;
    float currentVec = 1;
    double length = 0;
    double delta = 0;
    int currentScore = 0;
    int currentNodeIndex = 0;
    int currentNodeCount = 0;
    int currentStar = 0;
    int currentBoxGet = 0;
    int currentBoxMiss = 0;
    std::vector<int> scoreToStar;
    float fillLength = 0;
    int failCount = 0;
    int perfectCount = 0;
    int timerID = -1;
    std::int64_t startTime = 0;
    Ref<Tile> continueTile;
    bool isWaitingNextTurn = false;
    bool videoCanPlaying = false;
    [[maybe_unused]] int timePause = 0;
    bool _isRetry = false;
    bool _isFocus = false;
    [[maybe_unused]] int reduceNode = 0;
    [[maybe_unused]] float waitAmount = 1;
    [[maybe_unused]] GameMode currentMode = GameMode::Original;
    [[maybe_unused]] bool checkWin = false;

    SongClock songClock;
    bool built = false;
    bool runEnded = false;
    /// Counts entries, so that a scene load finishing late builds nothing for a run that has gone.
    std::uint64_t entry = 0;
    /// The poll for a video-site song's video, or -1.
    int videoPollID = -1;
    /// A tile that the camera's climb carried into the bottom zone this frame.
    Ref<Tile> missedTile;
};

}  // namespace Quenvar::Music
