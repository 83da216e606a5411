#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlayResutlData.h"
#include "gameplay/RewardItemBoxUI.h"

namespace Quenvar {
class Label;
}

namespace Quenvar::Music {

class IGamePlayResultSysCallback;
class TextLocaliserUI;

/// The result screen's view over an instance of its template: the song's title, the stars or crowns of
/// the run landing one after another, the score and the best, the reward boxes, and the home, next-song
/// and restart buttons, which go to the result screen through `IGamePlayResultSysCallback`. The gold won
/// flies from its box up to the top bar's counter.
class GamePlayResultSysUI : public Tracked {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/GamePlayResultSys/GamePlayResult";
    /// The marks land this far apart, after the first has waited this long.
    static constexpr float StarStepSeconds = 0.3f;
    static constexpr float FirstStarSeconds = 0.2f;
    /// A landed mark starts to breathe this long after it began to land.
    static constexpr float IdleAfterSeconds = 2.0f;
    /// Where the home and restart buttons stand, from the middle, when the next-song button does not show.
    static constexpr float SideButtonsCloser = 110;
    /// Coins that fly for a gold reward, and how they go.
    static constexpr int MostFlyingCoins = 8;
    static constexpr float CoinStepSeconds = 0.07f;
    static constexpr float CoinFlySeconds = 0.6f;
    static constexpr float CoinsStartSeconds = 0.8f;

    GamePlayResultSysUI(Ref<SceneObject> gameObject, IGamePlayResultSysCallback* callback);
    GamePlayResultSysUI(const GamePlayResultSysUI&) = delete;
    ~GamePlayResultSysUI() override;

    /// Shows the run: the title (from the song table or the player's lists), the score, the best, the
    /// next-song button where a next song can be had, the stars or crowns, and the rewards.
    void SetData(const GamePlayResutlData& data);
    /// Shows the "Love" mark of the next-song button.
    void SetFavouriteState(bool favourite);
    /// Shows or hides the cover that takes the first moment's taps.
    void PausePanel(bool show);
    void OnBonusClick();
    /// Flies up to `coins` coins from the gold box to the top bar's gold counter.
    void FlyGold(int coins);
    /// Destroys the reward boxes and the template instance.
    void Destroy();
    void ResetRootCanvas();

    /// The title that the view would show for the record; for tools and tests.
    static std::string TitleOf(const GamePlayResutlData& data);
    /// Whether the next-song button shows for the record.
    static bool OffersNextSong(const GamePlayResutlData& data);

    Ref<SceneObject> Root() const { return gameObject; }

private:
    Ref<SceneObject> Find(std::string_view name) const;
    void ShowStars(int star);
    void PlaceSideButtons(bool nextShown);

    Ref<SceneObject> gameObject;
    IGamePlayResultSysCallback* callback;
    Ref<SceneObject> textTitle;
    Ref<Label> textScore;
    Ref<TextLocaliserUI> textHightScore;
    Ref<TextLocaliserUI> homeTextBtn;
    std::vector<Ref<SceneObject>> starList;
    std::vector<RewardItemBoxUI> rewardList;
    Ref<SceneObject> bonusButton;
    Ref<SceneObject> homeBtn;
    Ref<SceneObject> restartBtn;
    Ref<SceneObject> favouriteBtn;
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> flyLayer;
    /// Where the side buttons stand in the template.
    Vec3 homeAt;
    Vec3 restartAt;
};

}  // namespace Quenvar::Music
