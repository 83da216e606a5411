/*
 * Runs one play of a song, from the request to the end that is handed to the result hook. Entering
 * resets the counters and loads the scene; the tiles and the view are then built, the loading
 * cover is hidden and lives are charged. While the state is Play, each update reads the song's
 * clock and climbs the camera to match it, and the tiles that the camera sweeps past report back
 * here as played or missed. Played notes move the progress bar and the stars, while a miss, a
 * finished song or a stop leads to `OnShowResult`. A run ends once, until a second chance clears
 * `runEnded`. Song positions are in seconds of the song, but `timeFollow` and `timeout` are
 * divided by the pass's speed `currentVec`.
 */
#include "gameplay/GamePlaySys.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/app/QGameCore.h"
#include "core/services/AsyncDispatcher.h"
#include "core/services/Constant.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/TimerHelper.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "data/records/UserData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "gameplay/GamePlayComponents.h"
#include "gameplay/GamePlayHooks.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "gameplay/GamePlaySysUI.h"
#include "gameplay/GamePlayVideo.h"
#include "gameplay/LongTile.h"
#include "gameplay/Tile.h"

namespace Quenvar::Music {
namespace {

/// How much of the progress bar each note fills, by stage of the first pass (up to a fifth of the notes,
/// up to half, the rest), for songs with a level and for video-site songs.
constexpr float StarFill[3] = {0.825f, 0.55f, 0.33f};
constexpr float StarFillVideo[3] = {1.485f, 0.99f, 0.594f};
/// What the bar fills over a crown's pass.
constexpr float CrownFill = 0.5f;
constexpr float CrownFillVideo = 0.9f;
// `currentStar` counts both kinds of mark: 1 to 3 are the stars of the first pass, 4 to 6 the
// crowns, one for each further full pass.
constexpr int StarsOfFirstPass = 3;
constexpr int MostStars = 6;
constexpr int Grey = 142;

// Null while no player data is there, so callers check before use. It points into the static data
// and is asked for anew each time rather than kept.
Data::UserData* Player() {
    auto& data = Data::StaticData::Current();
    return data.userData ? &*data.userData : nullptr;
}

}  // namespace

GamePlaySys::GamePlaySys() : SubSysBase(ESubSys::GAMEPLAY_SYS) {
    // Made once at start, before any scene of play loads: the templates of play can name these from now.
    RegisterGamePlayComponents();
}

GamePlaySys::~GamePlaySys() {
    KillTimers();
    // The engine may be going: free the run now rather than at a frame's end that will not come.
    if (sceneMgr) sceneMgr->Destroy();
    // `release()` takes the object from its owner first, so that `delete` frees it here and now
    // instead of by the owner's own way.
    delete sceneMgr.release();
    delete sysUI.release();
}

// Zero without a request or a level, so code that divides by it puts a lower bound on it first.
int GamePlaySys::Notes() const {
    return para && para->level ? int(para->level->noteData.size()) : 0;
}

// Zero before the scene manager exists. Code that divides by it tests for more than zero, which
// also proves that `sceneMgr` can be used.
float GamePlaySys::UnitsPerSecond() const {
    return sceneMgr ? sceneMgr->UnitsPerSecond() : 0;
}

// A request of another type starts nothing and leaves the earlier `para` as it was.
void GamePlaySys::EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) {
    SubSysBase::EnterSys(changeSysPara);
    auto request = std::dynamic_pointer_cast<GamePlaySysPara>(changeSysPara);
    if (!request) return;
    para = std::move(request);
    OnEnter();
}

void GamePlaySys::OnEnter() {
    // Numbers the entries, so that a scene load begun for an earlier one can be told apart when it
    // finishes.
    ++entry;
    // A level that can be laid out and played to its end, by the readers' one rule, and something to hear.
    bool playable = para->level && !LevelFile::Unplayable(*para->level) &&
                    (para->gameType == GameType::Youtube ? !para->videoClipPath.empty() : bool(para->clip));
    // Refused before any counter is reset or any object made.
    if (!playable) {
        Log::Error("Song data could not found");
        if (auto& back = GamePlayHooks::Current().backToMenu) back();
        return;
    }
    KillTimers();
    currentVec = 1;
    currentState = GamePlayState::Init;
    youtubeState = GameYoutube::Init;
    currentNodeCount = 0;
    fillLength = 0;
    currentScore = 0;
    currentNodeIndex = 0;
    currentStar = 0;
    currentBoxGet = 0;
    currentBoxMiss = 0;
    failCount = 0;
    reduceNode = 0;
    perfectCount = 0;
    isWaitingNextTurn = false;
    videoCanPlaying = false;
    built = false;
    runEnded = false;
    missedTile = {};
    int notes = Notes();
    // The note counts at which the stars fall, by whole-number division: 47 notes give 9, 23 and
    // 47. With 4 notes they are 0, 2 and 4; a count of 0 is never tested, so the second note
    // brings two stars at once.
    scoreToStar = {notes / 5, notes / 2, notes};
    timePause = Constant::TIME_TO_PAUSE;
    if (sceneMgr) sceneMgr->Destroy();
    // Made before the scene has loaded: the load's callback takes an empty `sceneMgr` as the sign
    // that the run was left meanwhile.
    sceneMgr = MakeOwned<GamePlaySysSceneMgr>();
    if (Scene::Active().Name() == sceneName) {
        InitSceneAndUI();
        return;
    }
    // Two checks are needed when the load ends. Leaving empties `sceneMgr` without changing
    // `entry`, while entering again makes a new manager but raises `entry`.
    std::uint64_t thisEntry = entry;
    Scenes::LoadAsync(sceneName, false, Guard(this, [this, thisEntry] {
                          if (entry == thisEntry && sceneMgr) InitSceneAndUI();
                      }));
}

// Needs the level and the scene manager that `OnEnter` has set. Without the tile container it
// stops early with `built` still false, and the updates then do nothing.
void GamePlaySys::InitSceneAndUI() {
    auto container = SceneObject::FindAnywhere("TilesContainer");
    if (!container) {
        Log::Error("Load scene error");
        return;
    }
    const Level& level = *para->level;
    sceneMgr->SetScene(container, level, para->difficultLevel, this);

    originalTime = para->gameType == GameType::Youtube && Constant::PLAY_YOUTUBE_ONLINE
                       ? float(para->duration / 1000)
                       : float(para->clip.Length());
    sceneMgr->SetAudioClip(para->clip);
    timeout = originalTime;
    // The level must hold at least one note, since `back()` on an empty list is undefined.
    const Node& last = level.noteData.back();
    // The last note's share of the song, in seconds. With a timeout of 120, a last position of 380
    // and a size of 20, this is 120 * 20 / 400 = 6. The test keeps the divisor above zero.
    float delayWin = last.size + last.posY > 0 ? timeout * last.size / (last.size + last.posY) : 0;
    sysUI = MakeOwned<GamePlaySysUI>(*this, para->gameType, delayWin);
    length = double(Constant::CONST_SIZE) / level.defaultSize * Constant::UNIT_SIZE * originalTime /
             Constant::RATE_SAMPLE;
    if (para->gameType == GameType::Youtube)
        sysUI->SetVideoUrl(para->videoClipPath, float(para->duration / 1000),
                           Guard(this, [this](float seconds) {
                               // Only a flag is set here, as the report may come at any time; the
                               // poll in `FinishLoadingCall` acts on it.
                               if (seconds > 0) videoCanPlaying = true;
                           }));
    sceneMgr->GenerateSlot();
    sceneMgr->GenerateTile(PreProcesser());
    // Set last, because the updates start to use the slots and tiles as soon as it is true.
    built = true;
    FinishLoadingCall(para->showLoading);
}

// Turns the level's notes into rows in song order. A note equal to an earlier one adds no row but
// marks that row as a two-tile one, and for built-in songs some rows then get a gift.
std::vector<NodeProcesser> GamePlaySys::PreProcesser() const {
    std::vector<NodeProcesser> rows;
    if (!para || !para->level) return rows;
    // Every earlier row is looked at: an equal note anywhere joins the first equal row as its second true
    // tile. Equal notes lie within one tolerance of each other, so only the rows filed under the same
    // stretch of song or a neighbouring one can match, and a long level is merged in one pass.
    std::unordered_map<std::int64_t, std::vector<int>> rowsAt;
    // `floor`, not a plain cast, which would fold the stretches on both sides of zero into one.
    // With a tolerance T, 2.9T is filed under 2 and 3.1T under 3, and the search of neighbouring
    // stretches still brings them together.
    auto stretch = [](float posY) { return std::int64_t(std::floor(posY / Node::SameNoteTolerance)); };
    for (const Node& note : para->level->noteData) {
        std::int64_t at = stretch(note.posY);
        int same = -1;
        for (std::int64_t near = at - 1; near <= at + 1; ++near) {
            auto found = rowsAt.find(near);
            if (found == rowsAt.end()) continue;
            // The lowest matching row wins, as in a search from the first row on, whatever order
            // the stretches are visited in.
            for (int row : found->second)
                if ((same < 0 || row < same) && rows[std::size_t(row)].node.Compare(note)) same = row;
        }
        if (same >= 0) {
            // The row keeps its first note's data. A third equal note sets the same flag again and
            // so adds nothing.
            rows[std::size_t(same)].isDuplicate = true;
        } else {
            // Must come before the row is added: only now is `rows.size()` the new row's own
            // index.
            rowsAt[at].push_back(int(rows.size()));
            rows.emplace_back(note, false, false);
        }
    }
    // With fewer than three rows there is none between the first and the last to carry a gift.
    if (para->gameType != GameType::Official || rows.size() < 3) return rows;
    std::vector<int> drawn;
    // The limit is the most gifts a song can have, not a promised number, as a lost draw is not
    // repeated.
    for (int i = 0; i < Constant::GIFT_LIMIT; ++i) {
        // Never the first row or the last; a draw that lands on a used row or a two-tile row is lost.
        int index = Random::Range(1, int(rows.size()) - 1);
        if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
        if (rows[std::size_t(index)].isDuplicate) continue;
        rows[std::size_t(index)].hasGift = true;
        drawn.push_back(index);
    }
    return rows;
}

void GamePlaySys::FinishLoadingCall(bool showLoading) {
    startTime = PubMethod::NowMilliseconds();
    // Shared by both ways out of loading. It hides the cover, then publishes the song's facts and
    // charges the lives, so it must run once per entry.
    auto publish = [this, showLoading] {
        if (auto& hide = GamePlayHooks::Current().hideLoading) hide(showLoading);
        PublishSongFacts();
    };
    if (para->gameType != GameType::Youtube) {
        publish();
        return;
    }
    // A video-site song waits for its video to report a length.
    videoPollID = TimerHelper::SetRepeatTimer(Guard(this,
                                                    [this, publish] {
                                                        if (!videoCanPlaying) return;
                                                        // Stopped before publishing, so that a later tick
                                                        // cannot publish or charge a second time.
                                                        TimerHelper::KillTimer(videoPollID);
                                                        videoPollID = -1;
                                                        publish();
                                                    }),
                                              0.2f);
}

// The stored best is looked up for built-in songs that the player owns; otherwise the view is
// given 0 points and 0 stars.
void GamePlaySys::PublishSongFacts() {
    const Level& level = *para->level;
    int highScore = 0;
    int highStar = 0;
    Data::UserData* player = Player();
    if (para->gameType == GameType::Official && player)
        if (auto* owned = player->songsOwner.GetDataByID(level.songData.ID)) {
            highScore = owned->highestScore;
            highStar = owned->highestStar;
        }
    SongFacts facts;
    if (auto& lookUp = GamePlayHooks::Current().songFacts) facts = lookUp(para->gameType, level.songData.ID);
    currentLevel = facts.number;
    currentSongName = facts.name;
    currentAlbumName = facts.album;
    currentAuthor = facts.artist;
    currentDuration =
        para->gameType == GameType::Youtube ? float(para->duration / 1000) : float(int(para->clip.Length()));
    if (sysUI) sysUI->SetSongInfo(facts.name, facts.artist, highScore, highStar);
    ChargeLives();
}

// A built-in song costs one life and any other kind two.
void GamePlaySys::ChargeLives() {
    Data::UserData* player = Player();
    if (!player) return;
    // Charged before the start button, so that leaving now refunds nothing; saved later with the record.
    int charge = para->gameType == GameType::Official ? 1 : 2;
    Data::StaticData::UpdateUserData({{"life", Data::Balances::Changed(player->life, -charge)}});
}

void GamePlaySys::UpdateSys(double time) {
    SubSysBase::UpdateSys(time);
    ProcessUpdateEndless();
}

// The work of one frame. In Play it follows the song, ends the pass when its time is up and moves
// the camera; in other states it waits for the next pass or keeps the right rows shown. Running
// holds are stepped in both cases.
void GamePlaySys::ProcessUpdateEndless() {
    if (!sceneMgr || !built) return;
    float climbed = 0;
    if (currentState == GamePlayState::Play) {
        if (para->gameType == GameType::Youtube) {
            // The video is what is heard: the tiles keep to its sound, also while it starts.
            if (sysUI && sysUI->Video()) songClock.Follow(sysUI->Video()->HeardTime());
        } else if (AudioSource* song = sceneMgr->Audio()) {
            songClock.Follow(*song);
        }
        double heard = songClock.Now();
        // From song seconds to seconds of playing. At speed 1.25, 60 seconds into a 120-second
        // song gives 48, to be compared with a timeout of 96.
        timeFollow = float(heard / currentVec);
        if (timeFollow >= timeout + PassTail) {
            GamePlayHooks::Current().PlayEffect("Sounds/win");
            // The mixer plays no faster than this, and the camera must keep to the song.
            currentVec = std::min(currentVec + para->level->songData.speedCrown, Mixer::MaxPitch);
            // A faster pass takes less time: 120 seconds at speed 1.25 last 96.
            timeout = originalTime / currentVec;
            timeFollow = 0;
            bool endless = Preferences::Current().GetInt(Constant::RC_ENDLESS_MODE) == 1;
            if (!endless || para->gameType == GameType::Youtube) {
                // The last stretch is climbed while the state is still Play, so its tiles are
                // judged. A miss found there may start its blink, but the call below ends the run
                // first and the blink's own report then returns at once.
                MoveCamera(heard);
                currentState = GamePlayState::GameOver;
                OnShowResult({}, 0, true);
                return;
            }
            currentState = GamePlayState::WaitForNextTurn;
            // The delayed call keeps to the manager of this pass, not to whichever one `sceneMgr`
            // holds when the delay is over.
            GamePlaySysSceneMgr* scene = sceneMgr.get();
            Schedule::After(scene, ResetDelay, [scene] { scene->ResetToContinue(); });
        }
        float before = sceneMgr->CameraClimb();
        MoveCamera(heard);
        climbed = sceneMgr->CameraClimb() - before;
    } else {
        // The flag lets the wait start once per pass, although this branch runs on every frame
        // until the state is Play again.
        if (currentState == GamePlayState::WaitForNextTurn && !isWaitingNextTurn) {
            isWaitingNextTurn = true;
            WaitForNextTurn();
        }
        // The camera may be carried back (a revival), or jump back (a new pass).
        sceneMgr->ShowRowsFor(sceneMgr->CameraClimb());
    }
    // Showing a missed tile can set the camera lower than it was, and a hold must not be stepped
    // backwards. Outside Play the step is 0.
    LongTile::StepAll(std::max(0.0f, climbed));
}

// Brings the camera to the height that belongs to a moment of the song, sweeping the tiles on the
// way.
void GamePlaySys::MoveCamera(double songSeconds) {
    delta = 0;
    auto camera = sceneMgr->PlayCamera();
    if (!camera) return;
    // Worked out from the song's time anew on each call, so frame errors do not add up. At 5 units
    // a second, 12 seconds put the target at 60; a camera at 59.5 climbs 0.5.
    double target = songSeconds * UnitsPerSecond();
    // The rows that the climb will cross are shown first, so that the sweep meets them.
    sceneMgr->ShowRowsFor(float(target));
    double step = target - sceneMgr->CameraClimb();
    // Never back down: a tile swept past a zone stays past it.
    if (step > 0) {
        delta = step;
        sceneMgr->ProcessUpdate(float(step));
    }
    if (!missedTile) return;
    // A long frame may carry the camera past the tile that ended the run: show that tile at the view's
    // lower edge, with a plain move that reports nothing.
    Ref<Tile> missed = std::exchange(missedTile, {});
    auto view = camera->Get<Camera>();
    if (!view || !missed->PerfectCollider()) return;
    // The camera stands half a view above the view's lower edge. A tile at 40 with a half-height
    // of 5 puts the camera at 45.
    float showAt = missed->PerfectCollider()->Object().WorldPosition().y + view->OrthographicSize();
    Vec3 at = camera->WorldPosition();
    // Moves down only: a camera that already has the tile in view stays where it is.
    if (showAt < at.y) camera->SetWorldPosition({at.x, showAt, at.z});
}

// The reverse of `MoveCamera`: the climb turned back into seconds of the song, or 0 while there is
// no speed.
double GamePlaySys::CameraSongTime() const {
    float speed = UnitsPerSecond();
    return speed > 0 ? sceneMgr->CameraClimb() / speed : 0;
}

void GamePlaySys::WaitForNextTurn() {
    GamePlaySysSceneMgr* scene = sceneMgr.get();
    // Three marks here mean that the first pass was played in full. Later passes, and a first pass
    // with fewer stars, take the plain wait below.
    if (currentStar == StarsOfFirstPass) {
        // The song goes on past three stars: the endless effect, then the new background starts the pass.
        if (sysUI) sysUI->ShowEndlessEff();
        Schedule::After(scene, EndlessEffectDelay, [this, scene] {
            scene->ChangeBackground(StarsOfFirstPass, [this] {
                StartNextTurn();
                // The third star leaves the index at the full note count, and the crowns count
                // from 0. A crown resets the index itself in `CheckCrown`.
                currentNodeIndex = 0;
            });
        });
        return;
    }
    Schedule::After(scene, Constant::WAIT_FOR_NEXT_TURN, [this] { StartNextTurn(); });
}

// Sound and clock start together from 0 at the pass's speed, which the end of the last pass has
// already raised.
void GamePlaySys::StartNextTurn() {
    isWaitingNextTurn = false;
    currentState = GamePlayState::Play;
    if (para->gameType == GameType::Youtube) {
        if (sysUI) sysUI->PlayVideo(currentVec);
    } else {
        sceneMgr->PlayAudio(currentVec);
    }
    songClock.Start(0, currentVec);
}

void GamePlaySys::OnStart() {
    GamePlayHooks::Current().PlayEffect("Sounds/play");
    timeFollow = 0;
    currentState = GamePlayState::Play;
    if (para->gameType == GameType::Youtube) {
        if (sysUI) sysUI->PlayVideo(1);
    } else {
        sceneMgr->PlayAudio(1);
    }
    songClock.Start(0, 1);
    sceneMgr->MakeComboTweenLine(false);
}

// Pauses or resumes sound and clock at the same place in the song. The state changes even when
// there is no scene to act on.
void GamePlaySys::OnResumeGame(bool resume) {
    currentState = resume ? GamePlayState::Play : GamePlayState::Pause_Interrupt;
    if (resume && sysUI) sysUI->ShowPausePanel(false);
    if (!sceneMgr) return;
    if (resume && continueTile) {
        // The camera moved back to the revived row: the pass's clock goes back with it.
        float speed = UnitsPerSecond();
        // Song seconds from the camera's height, then divided by the speed: a climb of 300 at 5
        // units a second is 60 seconds, which at speed 1.25 makes `timeFollow` 48.
        if (speed > 0) timeFollow = sceneMgr->CameraClimb() / speed / currentVec;
    }
    // Back to song seconds, which is what the sound and the clock are started with.
    float at = currentVec * timeFollow;
    if (para->gameType == GameType::Youtube) {
        if (sysUI) sysUI->PauseVideo(!resume, at * 1000);
    } else {
        sceneMgr->PauseAudio(!resume, at);
    }
    if (resume) {
        songClock.Start(at, currentVec);
    } else {
        songClock.Stop();
    }
    sceneMgr->MakeComboTweenLine(!resume);
}

void GamePlaySys::OnUpdateScore(int addScore) {
    currentScore += addScore;
    if (sysUI) sysUI->UpdateScore(currentScore);
}

void GamePlaySys::CountNote() {
    // `CheckCrown` has to run before the bar is set, since it also moves `fillLength`. The new
    // star shows only when the background change calls back.
    if (CheckCrown() && sceneMgr)
        sceneMgr->ChangeBackground(currentStar, [this] {
            if (sysUI) sysUI->AddStar(currentVec);
        });
    if (sysUI) sysUI->SetStatusBar(fillLength);
}

// `currentNodeIndex` is the place within the pass and goes back to 0 for a crown's pass, while
// `currentNodeCount` runs on. Any state but Perfect breaks the combo to 0.
void GamePlaySys::OnUpdatePerfect(TileTriggerState state) {
    ++currentNodeIndex;
    ++currentNodeCount;
    perfectCount = state == TileTriggerState::Perfect ? perfectCount + 1 : 0;
    if (sysUI) sysUI->UpdateCombo(state, perfectCount);
    CountNote();
}

// More than a test: it fills the bar for one note and raises `currentStar` when a mark is reached.
// Call it once for each counted note, after the index has been raised.
bool GamePlaySys::CheckCrown() {
    int notes = Notes();
    int i = currentNodeIndex;
    bool video = para && para->gameType == GameType::Youtube;
    if (currentStar < StarsOfFirstPass) {
        const float* fill = video ? StarFillVideo : StarFill;
        int stage = i <= notes / 5 ? 0 : i <= notes / 2 ? 1 : 2;
        // Each stage fills the same share. With 50 notes, 10 at 0.825/50, 15 at 0.55/50 and 25 at
        // 0.33/50 come to 0.165 each, 0.495 over the pass.
        fillLength += fill[stage] / float(std::max(notes, 3));
        // Looks for an exact match, so the index must move in steps of one; a jump over a
        // threshold would lose its star.
        auto found = std::find(scoreToStar.begin(), scoreToStar.end(), i);
        if (found == scoreToStar.end()) return false;
        if (!_isRetry) GamePlayHooks::Current().PlayEffect("Sounds/get_star1");
        currentStar = int(found - scoreToStar.begin()) + 1;
        return true;
    }
    if (currentStar < MostStars) {
        // A pass fills a third of the constant. For a song with a level, three crowns thus add 0.5
        // to the first pass's 0.495 and end at 0.995.
        fillLength += (video ? CrownFillVideo : CrownFill) / float(3 * std::max(notes, 1));
        if (i != notes) return false;
        GamePlayHooks::Current().PlayEffect("Sounds/get_star2");
        currentNodeIndex = 0;
        ++currentStar;
        return true;
    }
    return false;
}

void GamePlaySys::OnChangeGameState(GamePlayState state, int tempAddNode) {
    currentState = state;
    // Added one by one, with a check after each, so that no star's threshold is jumped over.
    for (int i = 0; i < tempAddNode; ++i) {
        ++currentNodeIndex;
        CountNote();
    }
}

// Silences or resumes the song and its clock together, leaving the game state as it is.
void GamePlaySys::OnChangeAudioState(bool pauseState) {
    if (!sceneMgr) return;
    sceneMgr->PauseAudio(pauseState, currentVec * timeFollow);
    if (pauseState) {
        songClock.Stop();
    } else {
        songClock.Start(currentVec * timeFollow, currentVec);
    }
}

void GamePlaySys::OnTriggerTile(TriggerType type, Tile& tile, TileTriggerState state) {
    if (!tile.TrueTile()) return;
    if (type == TriggerType::ComboCheck) {
        // A tap while the run is interrupted is not scored as usual: the tile is told to continue
        // if a tile is held for a revival, and otherwise to pause.
        if (currentState == GamePlayState::Pause_Interrupt) {
            tile.SetTriggerState(continueTile ? TileTriggerState::Continue : TileTriggerState::Pause);
        } else {
            tile.SetTriggerState(state);
        }
        return;
    }
    if (state != TileTriggerState::Perfect || !tile.CheckBottom()) return;
    // `Miss` leaves Play, so when one sweep passes several unplayed tiles only the first ends the
    // run.
    if (currentState != GamePlayState::Play) return;
    Miss(tile);
}

// Starts the blink of a missed tile and, when it is over, ends the run with that tile kept for a
// revival.
void GamePlaySys::Miss(Tile& tile) {
    currentState = GamePlayState::Pause_Wrong;
    GamePlayHooks::Current().PlayEffect("Sounds/foul");
    Ref<Tile> wrong(&tile);
    // Read by `MoveCamera`, whose sweep normally brings the call here, once that sweep is done.
    missedTile = wrong;
    Ref<Tile> partner;
    // Asking for a true tile of this row with this tile's own track yields its partner on the
    // other track.
    if (!tile.ParallelTileName().empty() && sceneMgr)
        partner = sceneMgr->GetTrueTile(tile.TileIndex(), tile.TrackIndex());
    // Held by pointer because the timer calls the same lambda again and again, and a plain
    // captured value could not be changed in it.
    auto calls = std::make_shared<int>(0);
    timerID = TimerHelper::SetRepeatTimer(Guard(this,
                                                [this, wrong, partner, calls] {
                                                    int call = ++*calls;
                                                    if (call < MissBlinkCalls) {
                                                        bool on = call % 2 == 1;
                                                        if (wrong) wrong->ShowWrongTile(on);
                                                        if (partner && partner->CheckBottom())
                                                            partner->ShowWrongTile(on);
                                                        GamePlayHooks::Current().PlayEffect("Sounds/clock");
                                                        return;
                                                    }
                                                    // After the blink both tiles count as handled, so
                                                    // they are neither checked nor scored again.
                                                    for (auto& handled : {wrong, partner}) {
                                                        if (!handled) continue;
                                                        handled->SetWasAddScore(true);
                                                        handled->CancelCheck();
                                                    }
                                                    // The timer and its number go before the end is
                                                    // reported, so that a timer started from the result
                                                    // hook does not lose its own number.
                                                    TimerHelper::KillTimer(timerID);
                                                    timerID = -1;
                                                    OnShowResult(wrong, partner ? 2 : 1, false);
                                                }),
                                          MissBlinkPeriod);
}

void GamePlaySys::OnShowResult(Ref<Tile> wrongTile, int, bool forceShowResult) {
    // A run ends once: a blink still going, or a second report in the same frame, ends nothing more.
    if (runEnded) return;
    runEnded = true;
    if (sceneMgr) sceneMgr->MakeComboTweenLine(true);
    // An end without a tile keeps the one held from an earlier miss.
    if (wrongTile) continueTile = wrongTile;
    if (para->gameType == GameType::Youtube) {
        if (sysUI) sysUI->PauseVideo(true, currentVec * timeFollow);
    } else if (sceneMgr) {
        sceneMgr->PauseAudio(true, currentVec * timeFollow);
    }
    songClock.Stop();
    ++failCount;
    // `failCount` is 1 only at the first end of a run, so a run that is revived and ends again
    // adds just one to `totalPlayFinish`.
    if (failCount == 1) forceShowResult = true;
    currentState = GamePlayState::GameOver;
    if (Data::UserData* player = Player()) {
        if (forceShowResult && failCount == 1) ++player->totalPlayFinish;
        player->lifePlay = 0;
        player->freeRevice = 0;
    }
    // A hold still running when the run ends pays its point now.
    LongTile::StepAll(0);
    // Comes last, since the hook receives this object and may read the score, the marks and the
    // state from it.
    ChangedShowResultGame();
}

void GamePlaySys::ChangedShowResultGame() {
    playTime = int(timeFollow);
    // A song finished in its first pass arrives with `timeFollow` back at 0, so a 200-second clip
    // with three stars gives 200. Stopped 45.8 seconds into the second pass, it gives 245.
    if (currentStar >= StarsOfFirstPass && para->gameType != GameType::Youtube)
        playTime += int(para->clip.Length());
    auto& showResult = GamePlayHooks::Current().showResult;
    // The rows stay as they are: a second chance offered here revives the run on them.
    if (showResult) showResult(*this);
}

// A box left unopened counts as missed. An opened one counts as got even when it holds no reward.
void GamePlaySys::OnOpenGift(bool open, std::optional<Data::RewardData> reward, Vec3 giftPos) {
    if (!open) {
        ++currentBoxMiss;
        return;
    }
    if (reward) {
        if (auto& give = GamePlayHooks::Current().addPlayerReward) give(*reward);
        if (sceneMgr) sceneMgr->MakeGiftEff(reward->rewardType, giftPos);
    }
    ++currentBoxGet;
}

// `_isFocus` tells the two waits apart: a return to the app with a tile to tap, or a revival after
// a miss. The held tile is let go only after the view has been called, as `OnResumeGame` sets the
// clock by it.
void GamePlaySys::OnRevival() {
    if (!sysUI) return;
    if (_isFocus) {
        sysUI->OnResumeGameFocus();
        _isFocus = false;
    } else {
        sysUI->OnResumeGameRetry();
        continueTile = {};
    }
}

// Ends the run only while it is being played; in any other state the key is passed on to the hook.
void GamePlaySys::StopOrBackMenu() {
    if (currentState != GamePlayState::Play) {
        if (auto& back = GamePlayHooks::Current().backKey) back();
        return;
    }
    currentState = GamePlayState::GameOver;
    OnShowResult({}, 0, true);
}

void GamePlaySys::EndAfterSecondChance() {
    // The run's end was handed over once already, to offer the second chance; the answer ends it anew.
    runEnded = false;
    OnShowResult({}, 0, true);
}

void GamePlaySys::OnRetry(bool retry, int, int) {
    if (retry) {
        _isRetry = true;
        OnChangeGameState(GamePlayState::GameOver, 0);
    }
    EndAfterSecondChance();
}

void GamePlaySys::OnRetryLuckyBox(bool, int) {
    OnChangeGameState(GamePlayState::GameOver, 0);
    if (Data::UserData* player = Player()) ++player->freeLucky;
    EndAfterSecondChance();
}

void GamePlaySys::OnRetryRevive(bool retry, bool retryAds, int, int tempAddNote, int lifeBuy) {
    Data::UserData* player = Player();
    if (!player) return;
    struct Price {
        int gold = 0;
        int diamonds = 0;
    };
    // Choice 1 costs 200 gold, 2 costs 10 diamonds and 3 costs 15 diamonds; any other number is
    // free.
    Price price = lifeBuy == 1   ? Price{200, 0}
                  : lifeBuy == 2 ? Price{0, 10}
                  : lifeBuy == 3 ? Price{0, 15}
                                 : Price{};
    // Guarded because the notice may call it much later, when the player closes it.
    auto endRun = Guard(this, [this] { EndAfterSecondChance(); });
    // Both balances are checked before anything is taken, so a player who is short pays nothing.
    if (player->gold < price.gold || player->diamon < price.diamonds) {
        if (auto& notice = GamePlayHooks::Current().openNotice)
            notice("purchase_failed", price.gold > 0 ? "not_enough_gold" : "not_enough_diamond", endRun);
        else
            endRun();
        return;
    }
    if (price.gold > 0)
        Data::StaticData::UpdateUserData({{"gold", Data::Balances::Changed(player->gold, -price.gold)}});
    if (price.diamonds > 0)
        Data::StaticData::UpdateUserData(
            {{"diamon", Data::Balances::Changed(player->diamon, -price.diamonds)}});
    ++player->lifePlay;
    player->freeRevice = 1;
    if (!retryAds) {
        player->lifePlay = 0;
        player->freeRevice = 0;
        endRun();
        return;
    }
    if (!retry) {
        endRun();
        return;
    }
    _isRetry = true;
    OnChangeGameState(GamePlayState::GameOver, 0);
    OnChangeGameState(GamePlayState::Pause_Interrupt, 0);
    // Put off to the main thread's queue. Until it runs, `_isRetry` keeps a return to the app from
    // looking for a waiting tile.
    AsyncDispatcher::RunInMainThread(Guard(this, [this, tempAddNote] { Revive(tempAddNote); }));
}

// Puts the run back on the row where it ended: that row counts as played, its neighbours are made
// ready and the camera returns to it. The song stays paused until `OnResumeGame`.
void GamePlaySys::Revive(int tempAddNote) {
    if (!sceneMgr || !continueTile) {
        _isRetry = false;
        return;
    }
    Ref<Tile> held = continueTile;
    int row = held->TileIndex();
    Ref<Tile> partner =
        held->ParallelTileName().empty() ? Ref<Tile>() : sceneMgr->GetTrueTile(row, held->TrackIndex());
    if (row < currentNodeIndex && tempAddNote <= 1)
        if (auto rowTile = sceneMgr->GetTrueTile(row, -1)) held = rowTile;
    // The held row counts as played: its tiles are handled, and one note is counted.
    for (auto& tile : {held, partner}) {
        if (!tile) continue;
        tile->SetWasAddScore(true);
        tile->CancelCheck();
        tile->ShowWrongTile(false);
        tile->SetTileTransparent(Grey, Grey, Grey, Grey);
    }
    // After the loop, which greys both tiles: the held one must stand out from its partner.
    held->SetTileTransparent(255, 255, 255, 255);
    ++currentNodeIndex;
    ++currentNodeCount;
    // The rows just before it are out of the way, and the next one is fresh.
    for (int before = std::max(0, row - 3); before < row; ++before) {
        // At most three rows, and none below 0: row 10 clears 7, 8 and 9, while row 2 clears 0 and
        // 1.
        auto tile = sceneMgr->GetTrueTile(before, -1);
        if (!tile) continue;
        auto other = sceneMgr->GetTrueTile(before, tile->TrackIndex());
        for (auto& gone : {tile, other}) {
            if (!gone) continue;
            gone->SetTileTransparent(255, 255, 255, 0);
            gone->CancelCheck();
        }
    }
    if (auto next = sceneMgr->GetTrueTile(row + 1, -1)) next->ResetTile();
    held->MakeContinueTile();
    // Cleared before the note is counted, as `CheckCrown` plays no star sound while it is set.
    // Clearing `runEnded` next lets the revived run end in its turn.
    _isRetry = false;
    runEnded = false;
    CountNote();
    // The camera goes back so that the held row is in view, a little below the judging line.
    auto camera = sceneMgr->PlayCamera();
    if (camera && held->PerfectCollider()) {
        // The clock is not touched here; `OnResumeGame` takes the time from the camera's new
        // height.
        float rowY = held->PerfectCollider()->Object().WorldPosition().y;
        sceneMgr->GenTileLocation(row, rowY + UnitsPerSecond() * GamePlaySysSceneMgr::PerfectWindow * 4,
                                  held->TrackIndex());
    }
}

void GamePlaySys::onApplicationPause(bool pauseStatus) {
    SubSysBase::onApplicationPause(pauseStatus);
    if (!sysUI) return;
    auto& hooks = GamePlayHooks::Current();
    if (pauseStatus) {
        switch (currentState) {
            case GamePlayState::Prepare: sysUI->PrepareStart(true); break;
            // Leaves the state at Pause_Interrupt, so the return to the app goes through that case
            // below.
            case GamePlayState::Play: OnResumeGame(false); break;
            case GamePlayState::Pause_Interrupt: sysUI->HideCoolDownPanel(); break;
            case GamePlayState::Pause_Wrong:
                if (hooks.hideRetryDialog) hooks.hideRetryDialog();
                break;
            default: break;
        }
        return;
    }
    switch (currentState) {
        case GamePlayState::Prepare: sysUI->PrepareStart(false); break;
        case GamePlayState::Pause_Interrupt:
            if (hooks.hideRetryDialog) hooks.hideRetryDialog();
            // Nothing to look for while a revival is under way, a missed tile is held or a tile
            // already waits for its tap.
            if (!_isRetry && !continueTile && !_isFocus) LookForWaitingTile();
            break;
        case GamePlayState::Pause_Wrong:
            // The run ends now, and the miss's blink must not end it a second time.
            TimerHelper::KillTimer(timerID);
            timerID = -1;
            OnShowResult({}, 0, true);
            break;
        default: break;
    }
}

void GamePlaySys::LookForWaitingTile() {
    Ref<Tile> waiting;
    // Searches upward around the current note and stops at the first row that still has a tile to
    // play.
    for (int row = currentNodeIndex - WaitingRowsBefore;
         row <= currentNodeIndex + WaitingRowsAfter && !waiting; ++row) {
        auto tile = sceneMgr->GetTrueTile(row, -1);
        if (tile && tile->CheckBottom()) waiting = tile;
    }
    auto camera = sceneMgr->PlayCamera();
    auto view = camera ? camera->Get<Camera>() : Ref<Camera>();
    float margin = para->gameType == GameType::Youtube ? WaitingTileMarginVideo : WaitingTileMargin;
    // With the camera at 100, a half-height of 5 and a margin of 2, the limit is 103: a tile at
    // 104 leaves time to react and play resumes, one at 101 has to wait for a tap.
    if (!waiting || !view ||
        waiting->Object().WorldPosition().y > camera->WorldPosition().y + view->OrthographicSize() - margin) {
        sysUI->OnResumeGameFocus();
        return;
    }
    // Low on the screen: the run waits for the player to tap it.
    _isFocus = true;
    Ref<Tile> partner = waiting->ParallelTileName().empty()
                            ? Ref<Tile>()
                            : sceneMgr->GetTrueTile(waiting->TileIndex(), waiting->TrackIndex());
    for (auto& tile : {waiting, partner})
        if (tile) tile->ResumeContinueTile();
    float bottom = camera->WorldPosition().y - view->OrthographicSize();
    // The tile's height as a share of the view, 0 at the lower edge and 1 at the top: a tile at
    // 101 in a view from 95 to 105 gives 0.6.
    sysUI->ShowPausePanel(true,
                          (waiting->Object().WorldPosition().y - bottom) / (2 * view->OrthographicSize()));
}

void GamePlaySys::ResetRootCanvas() {
    if (sysUI) sysUI->ResetRootCanvas();
}

void GamePlaySys::DestroyResources() {
    if (para) para->clip = {};
    youtubeState = GameYoutube::GameOver;
}

// Can be called at any time: -1 stands for no timer, and both numbers go back to it.
void GamePlaySys::KillTimers() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
    TimerHelper::KillTimer(videoPollID);
    videoPollID = -1;
}

// Timers and clock stop before the objects they act on go. Emptying `sceneMgr` also makes a scene
// load still under way do nothing when it finishes, and the held tiles are let go with their
// scene.
void GamePlaySys::ExitSys() {
    SubSysBase::ExitSys();
    KillTimers();
    songClock.Stop();
    built = false;
    if (sceneMgr) sceneMgr->Destroy();
    sceneMgr.reset();
    if (sysUI) sysUI->Destroy();
    sysUI.reset();
    continueTile = {};
    missedTile = {};
}

}  // namespace Quenvar::Music
