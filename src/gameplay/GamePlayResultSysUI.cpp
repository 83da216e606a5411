/*
 * Fills and animates the view of the result screen. The constructor finds the prefab's parts by
 * name and ties the buttons to the callback; `SetData` then lays the run's record over those
 * parts, and the owner's later calls drive the cover, the favourite mark and the flying coins.
 * Star sounds and coin flights run on as tweens after the calls that start them have returned.
 * `Destroy` ends the view's use: it cuts the callback, empties the lists and removes the scene
 * object.
 */
#include "gameplay/GamePlayResultSysUI.h"

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/TextLocaliserUI.h"
#include "data/StaticData.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/IGamePlayResultSysCallback.h"
#include "menu/MainMenuSys.h"

namespace Quenvar::Music {
namespace {

// Also the index where the second row begins in `starList`: slots 0 to 2 are the ordinary row, and
// those from 3 on take its place for a higher result.
constexpr int StarsInRow = 3;
constexpr Color NewBestColour = Color::Hex(0x35E0FF);
constexpr Color BestColour = Color::Hex(0xB3A6E0);
constexpr float CoinSize = 44;
/// The gold counter swells this much as the last coin lands.
constexpr float CounterLandScale = 1.25f;
constexpr float CounterSettleSeconds = 0.3f;

// Parts are found by name and may be missing, so a null one is passed over.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Tweens call this some time after they were set up, so the core is checked for before it is used.
void PlaySound(std::string_view sound) {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(sound);
}

}  // namespace

GamePlayResultSysUI::GamePlayResultSysUI(Ref<SceneObject> root, IGamePlayResultSysCallback* owner)
    : gameObject(root), callback(owner) {
    ResetRootCanvas();
    textTitle = Find("SongTitle");
    textScore = QGCommonFunc::GetComponentByName<Label>(gameObject, "ScoreText");
    textHightScore = QGCommonFunc::GetComponentByName<TextLocaliserUI>(gameObject, "HighScore");
    homeTextBtn = QGCommonFunc::GetComponentByName<TextLocaliserUI>(gameObject, "HomeText");
    if (auto grid = Find("StarGrid")) {
        // The slots are stored by their number, and `ShowStars` relies on index and star number
        // being the same. It passes over a slot that is null.
        int count = QGCommonFunc::GetChildCount(grid);
        for (int i = 0; i < count; ++i)
            starList.push_back(QGCommonFunc::GetGameObjectByName(grid, "Star" + std::to_string(i)));
    }
    auto rewards = Find("RewardGrid");
    // The order matters: `SetData` fills the boxes by position, and `FlyGold` takes box 1 as the
    // gold box.
    rewardList.emplace_back(QGCommonFunc::GetGameObjectByName(rewards, "RewardExp"));
    rewardList.emplace_back(QGCommonFunc::GetGameObjectByName(rewards, "RewardGold"));
    bonusButton = Find("RewardBonusButton");
    homeBtn = Find("HomeButton");
    restartBtn = Find("RestartButton");
    favouriteBtn = Find("AddFavoriteButton");
    pausePanel = Find("PanelPause");
    flyLayer = Find("FlyLayer");
    // The places set in the prefab are noted before `PlaceSideButtons` moves anything, as it works
    // them out from these each time.
    if (homeBtn) homeAt = homeBtn->LocalPosition();
    if (restartBtn) restartAt = restartBtn->LocalPosition();

    // The callback is tested at the click and not when binding, because `Destroy` sets it to null
    // while a click may still be on its way.
    auto bind = [this](const Ref<SceneObject>& button, void (IGamePlayResultSysCallback::*call)(),
                       std::string_view sound) {
        QGCommonFunc::AddButtonMsg(button, false,
                                   Guard(this,
                                         [this, call] {
                                             if (callback) (callback->*call)();
                                         }),
                                   0, sound);
    };
    // Home plays no click: the menu's own sounds follow at once.
    bind(homeBtn, &IGamePlayResultSysCallback::OnToMainMenu, "");
    bind(restartBtn, &IGamePlayResultSysCallback::OnRestart, QGCommonFunc::ButtonClickSound);
    // The button found as "AddFavoriteButton" leads to the next song; `SetData` shows it only when
    // there is one to offer.
    bind(favouriteBtn, &IGamePlayResultSysCallback::OnNextPlay, QGCommonFunc::ButtonClickSound);
    QGCommonFunc::AddButtonMsg(bonusButton, false, Guard(this, [this] { OnBonusClick(); }), 0,
                               QGCommonFunc::ButtonClickSound);

    std::vector<Ref<TextLocaliserUI>> localised;
    gameObject->GetAllInChildren<TextLocaliserUI>(localised);
    for (auto& text : localised) text->Reload();
}

// The owner usually calls `Destroy` first; a second call finds empty lists and no scene object,
// and does nothing more.
GamePlayResultSysUI::~GamePlayResultSysUI() {
    Destroy();
}

Ref<SceneObject> GamePlayResultSysUI::Find(std::string_view name) const {
    return QGCommonFunc::GetGameObjectByName(gameObject, name);
}

void GamePlayResultSysUI::ResetRootCanvas() {
    if (!gameObject) return;
    if (auto scaler = gameObject->Get<CanvasScaler>()) PubMethod::FixResolutionCanvas(*scaler);
}

// Looks the song up by its id in the list for its kind. A list that is not loaded counts like a
// song that is not found, and both end in the name kept by the play screen.
std::string GamePlayResultSysUI::TitleOf(const GamePlayResutlData& data) {
    const auto& statics = Data::StaticData::Current();
    std::string title;
    switch (data.gameType) {
        case GameType::Local:
            if (statics.userLibraryData)
                if (auto* song = statics.userLibraryData->songList.GetDataByID(data.songID)) title = song->ti;
            break;
        case GameType::Youtube:
            if (statics.userYoutubeData) {
                const auto* song = statics.userYoutubeData->songList.GetDataByID(data.songID);
                // The player's own list is searched only when the video list has no song with this
                // id.
                if (!song) song = statics.userYoutubeData->myList.GetDataByID(data.songID);
                if (song) title = song->ti;
            }
            break;
        case GameType::Official:
            if (auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>())
                if (auto* row = songs->GetDataByID(data.songID)) title = row->songName;
            break;
    }
    // A song that has left its list since the run began keeps the name that the run showed.
    if (title.empty()) title = GamePlaySys::currentSongName;
    return title;
}

// Says whether the next-song button is shown. A run without a star gets none, except for a video
// song. A player of level 3 after a song that unlocks at 5 gets one only under the Album tab, and
// the Favourite tab never gives one. Without user data the level counts as 0.
bool GamePlayResultSysUI::OffersNextSong(const GamePlayResutlData& data) {
    if (data.star == 0 && data.gameType != GameType::Youtube) return false;
    MusicOnUIEvent tab = MainMenuSys::currentMusicTab;
    const auto& player = Data::StaticData::Current().userData;
    int level = player ? player->level : 0;
    if (level < data.unlockLevel && tab != MusicOnUIEvent::Album) return false;
    return tab != MusicOnUIEvent::Favourite;
}

void GamePlayResultSysUI::SetData(const GamePlayResutlData& data) {
    if (auto marquee = textTitle ? textTitle->Get<NewScrollText>() : Ref<NewScrollText>())
        marquee->SetText(TitleOf(data));
    if (textScore) textScore->SetText(PubMethod::FormatScore(data.score));
    // Songs that keep no best show the run's score as the best.
    bool keepsBest = data.gameType == GameType::Official;
    // A built-in song with 900 points against a best of 1200 shows 1200 under the plain heading; a
    // device song with 900 shows 900 under the new-best one.
    bool newBest = !keepsBest || data.isNewHightScore;
    int best = keepsBest ? data.highScore : data.score;
    if (textHightScore) {
        textHightScore->SetKey(newBest ? "gameplay_new_hightscore" : "gameplay_hightscore",
                               {PubMethod::FormatScore(best)});
        if (auto label = textHightScore->TextField()) label->SetColor(newBest ? NewBestColour : BestColour);
    }
    bool next = OffersNextSong(data);
    SetActive(favouriteBtn, next);
    SetActive(Find("NextGlow"), next);
    PlaceSideButtons(next);
    ShowStars(data.star);
    // The light behind the marks is for a run that earned one.
    SetActive(Find("StarGlow"), data.star > 0);
    // Rewards go to boxes by position, not by type. Boxes left over are hidden, and rewards beyond
    // the last box are not shown.
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        if (i < data.rewards.size()) {
            const Data::RewardData& reward = data.rewards[i];
            rewardList[i].Show(reward, reward.rewardType == Data::RewardType::RewardType_Exp);
        } else {
            rewardList[i].Hide();
        }
    }
    SetActive(bonusButton, false);
}

// Up to three stars light the first row, and more switch to the second. With 2, slots 0 and 1 are
// lit and 2 stays empty; with 5, slots 0 to 2 are hidden, 3 and 4 are lit, and a slot 5 would show
// unlit.
void GamePlayResultSysUI::ShowStars(int star) {
    bool crowns = star > StarsInRow;
    // Counts the marks that land, not the slots, so in the second row slot 3 still lands first,
    // without waiting for the three hidden ones.
    int landing = 0;
    for (int i = 0; i < int(starList.size()); ++i) {
        auto& slot = starList[std::size_t(i)];
        if (!slot) continue;
        bool shown = crowns ? i >= StarsInRow : i < StarsInRow;
        slot->SetActive(shown);
        auto pass = QGCommonFunc::GetGameObjectByName(slot, "Pass");
        if (!pass) continue;
        bool earned = shown && i < star;
        pass->SetActive(earned);
        if (!earned) continue;
        // The marks land one after another, each with its sound, and then breathe.
        float at = FirstStarSeconds + StarStepSeconds * float(landing++);
        // At zero size the mark stays out of sight until its queued clip begins.
        pass->SetLocalScale({0, 0});
        if (auto clips = pass->Get<ClipPlayer>()) {
            clips->Queue(0, "appear", false, at);
            clips->Queue(1, "idle", true, at + IdleAfterSeconds);
        }
        Tweens::Call(this, at, [] { PlaySound("Sounds/get_star1"); });
    }
}

void GamePlayResultSysUI::PlaceSideButtons(bool nextShown) {
    if (!homeBtn || !restartBtn) return;
    if (nextShown) {
        homeBtn->SetLocalPosition(homeAt);
        restartBtn->SetLocalPosition(restartAt);
        return;
    }
    // Without the next song the two side buttons close in on the middle rather than leave a hole.
    float middle = (homeAt.x + restartAt.x) / 2;
    homeBtn->SetLocalPosition({middle - SideButtonsCloser, homeAt.y, homeAt.z});
    restartBtn->SetLocalPosition({middle + SideButtonsCloser, restartAt.y, restartAt.z});
}

// The mark is a child of the button, so it is seen only while that button is shown.
void GamePlayResultSysUI::SetFavouriteState(bool favourite) {
    SetActive(QGCommonFunc::GetGameObjectByName(favouriteBtn, "Love"), favourite);
}

void GamePlayResultSysUI::PausePanel(bool show) {
    SetActive(pausePanel, show);
}

void GamePlayResultSysUI::OnBonusClick() {
    if (callback) callback->OnBonusClick(bonusButton);
}

// Sends coins from the gold box to the top bar's counter, for show only: no balance changes here.
// If either end is missing or the counter is hidden, no coins fly.
void GamePlayResultSysUI::FlyGold(int coins) {
    if (coins <= 0 || !flyLayer || rewardList.size() < 2 || !QGameCore::Exists()) return;
    auto source = rewardList[1].Icon();
    // The counter belongs to the top bar and not to this view, so it is looked for from the shared
    // UI parent.
    auto counter = QGCommonFunc::GetGameObjectByName(QGameCore::GetInstance().GetUIParentGO(), "GoldCounter");
    auto target = QGCommonFunc::GetGameObjectByName(counter, "Icon");
    if (!source || !target || !target->ActiveInHierarchy()) return;
    Vec3 from = source->Object().WorldPosition();
    Vec3 to = target->WorldPosition();
    // The amount can be far larger than what is worth drawing, so the number of coins is capped.
    int flying = std::min(coins, MostFlyingCoins);
    for (int i = 0; i < flying; ++i) {
        auto coin = SceneObject::Create("FlyingCoin", flyLayer);
        RectTransform::Of(*coin).SetSizeDelta({CoinSize, CoinSize});
        auto image = coin->Add<UiImage>();
        image->SetSprite(PubMethod::GetRewardIcon(Data::RewardType::RewardType_Gold));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // A little spread around the box, the same each time.
        float spread = float(i % 3 - 1) * 18;
        // Coins 0, 1 and 2 start at -18, 0 and 18 sideways, and each odd coin has 14 added in y,
        // so the pattern repeats after six coins.
        coin->SetWorldPosition({from.x + spread, from.y + float(i % 2) * 14, from.z});
        coin->SetLocalScale({0, 0});
        float at = CoinsStartSeconds + CoinStepSeconds * float(i);
        bool last = i == flying - 1;
        auto& flight = Tweens::Sequence(coin);
        // Each coin waits for its turn, pops up, then flies while shrinking, since `Join` runs the
        // second scale together with the move.
        flight.AppendInterval(at)
            .Append(Tweens::Scale(coin, {1.2f, 1.2f}, 0.12f).SetEase(Ease::OutBack))
            .Append(Tweens::MoveWorld(coin, to, CoinFlySeconds).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(coin, {0.7f, 0.7f}, CoinFlySeconds))
            .AppendCallback([coin, counter, last] {
                if (coin) coin->Destroy();
                PlaySound("Sounds/gold_impact");
                // Only the last coin swells the counter. If each did, a landing could read the
                // size in the middle of a swell and take it for the size at rest.
                if (!last || !counter) return;
                Vec2 rest = counter->LocalScale();
                counter->SetLocalScale(rest * CounterLandScale);
                Tweens::Scale(counter, rest, CounterSettleSeconds).SetEase(Ease::OutBack);
            });
    }
}

// Can be called more than once. With the lists empty, a later `FlyGold` or `ShowStars` finds
// nothing to work on, and a late click finds no callback.
void GamePlayResultSysUI::Destroy() {
    for (auto& box : rewardList) box.Destroy();
    rewardList.clear();
    starList.clear();
    callback = nullptr;
    if (gameObject) gameObject->Destroy();
    gameObject = {};
}

}  // namespace Quenvar::Music
