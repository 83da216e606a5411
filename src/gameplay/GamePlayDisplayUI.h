#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlayTypes.h"
#include "gameplay/IGamePlayDisplay.h"

namespace Quenvar {
class CanvasGroup;
class ClipPlayer;
class Label;
class RectTransform;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

class GamePlaySysUI;

/// The in-game display of one run, over an instance of its template under the interface root: the
/// progress bar with its star and crown slots, the running score, the combo label, the endless burst, the
/// start panel with the song and the player's best on it, and the countdown. Earned stars and crowns
/// appear large under the combo label and fly up into their slots. The start button calls the run's view
/// (`GamePlaySysUI::OnStart`); everything else is told to it by that view.
class GamePlayDisplayUI : public Tracked, public IGamePlayDisplay {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/GamePlaySys/GamePlay";
    static constexpr std::string_view PrefabPathYoutube = "Prefabs/GamePlaySys/GamePlayYoutube";
    /// How far under the combo label an earned icon first shows, in canvas units, and how large.
    static constexpr float StarShowBelow = 250;
    static constexpr float StarShowScale = 1.5f;
    /// An earned icon waits this long where it appeared, then flies this long to its slot.
    static constexpr float StarWaitSeconds = 1.0f;
    static constexpr float StarFlySeconds = 0.5f;
    /// The start panel fades out this long once the start is tapped; the pause note fades in this long.
    static constexpr float StartFadeSeconds = 0.25f;
    static constexpr float PauseFadeSeconds = 0.2f;
    /// Where the pause note's middle stands, as a share of the screen's height from its foot: low when the
    /// tile waits in the upper half, high over the score otherwise.
    static constexpr float PauseNoteLow = 0.2f;
    static constexpr float PauseNoteHigh = 0.86f;

    /// Builds the display of a run of `type` from its template; null when there is no interface root or
    /// the template cannot be built, and the run then goes on unseen.
    static std::unique_ptr<IGamePlayDisplay> Make(GamePlaySysUI& view, GameType type);

    GamePlayDisplayUI(Ref<SceneObject> rootObject, GamePlaySysUI& view);
    GamePlayDisplayUI(const GamePlayDisplayUI&) = delete;
    /// Destroys the template instance.
    ~GamePlayDisplayUI() override;

    void ShowStartPanel(bool show) override;
    void ShowCountdown(bool show) override;
    void ShowCountdownNumber(int number) override;
    /// The title reads "Song: " and the title; the best score is grouped by ","; the best row shows three
    /// stars below 4, else three crowns, those below `highStar` filled.
    void SetSongInfo(std::string_view title, std::string_view artist, int highScore, int highStar) override;
    void UpdateScore(int score) override;
    void UpdateCombo(TileTriggerState state, int count) override;
    void AddStar(int index) override;
    void SetStatusBar(float fillAmount) override;
    void ShowEndlessEff() override;
    void ShowPausePanel(bool show, float tileAt) override;
    void ResetRootCanvas() override;

    /// "x" and the count, the whole number however long: one label holds it.
    void SetComboNumber(int number);

    Ref<SceneObject> Root() const { return rootObject; }

    static constexpr int Slots = 6;

private:
    Ref<SceneObject> Find(std::string_view name) const;

    Ref<SceneObject> rootObject;
    Ref<SceneObject> startBtn;
    Ref<SceneObject> startPanel;
    Ref<CanvasGroup> startGroup;
    Ref<SceneObject> pausePanel;
    Ref<CanvasGroup> pauseGroup;
    Ref<RectTransform> pauseCard;
    Ref<SceneObject> songTitleText;
    Ref<SceneObject> songArtText;
    Ref<Label> highScoreText;
    Ref<Label> scoreText;
    Ref<ClipPlayer> comboAnim;
    Ref<Label> comboNumber;
    Ref<SceneObject> endlessEff;
    Ref<ClipPlayer> endlessAnim;
    Ref<SceneObject> panelCoolDown;
    Ref<ClipPlayer> coolDownAnim;
    Ref<Label> coolDownImg;
    Ref<UiImage> statusBar;
    std::array<Ref<SceneObject>, Slots> starList;
    std::array<Ref<SceneObject>, Slots> highStarList;
    /// Each slot's icon as the template left it, which a flight comes back to.
    std::array<Vec2, Slots> iconScales{};
    TweenId scorePunch = 0;
};

}  // namespace Quenvar::Music
