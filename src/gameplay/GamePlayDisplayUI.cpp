/*
 * Drives the widgets of one template instance from the calls of the run's view. The constructor
 * finds the parts by name and hides those that wait for their moment; later calls skip a part that
 * the template lacks. Movement is left to tweens and clips, and the panel fades, the score punch
 * and the star flight stop their earlier tweens before they start over. The destructor ends the
 * score tween and destroys the whole instance.
 */
#include "gameplay/GamePlayDisplayUI.h"

#include <algorithm>
#include <string>

#include "core/app/QGameCore.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/TextLocaliserUI.h"
#include "data/tables/Language.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Font.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/GamePlaySysUI.h"

namespace Quenvar::Music {
namespace {

/// Stars fill the best row's first three slots and crowns its last three; a best of 4 or more is crowns.
constexpr int StarsInRow = 3;
/// The score grows by this much as points come, and settles back in this long.
constexpr float ScorePunch = 1.12f;
constexpr float ScoreSettleSeconds = 0.15f;
/// An earned icon pops in this long before it waits, and its slot swells this much as it lands.
constexpr float StarPopSeconds = 0.25f;
constexpr float SlotLandScale = 1.35f;
constexpr float SlotSettleSeconds = 0.25f;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Passes null through, so a lookup that found nothing can be handed straight in and yields a null
// component.
template <class T>
Ref<T> On(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : Ref<T>();
}

/// A title in Vietnamese is set in the built-in face, as localised labels are, so that it matches them.
void FitFaceToLanguage(const Ref<SceneObject>& frame) {
    if (!frame) return;
    std::vector<Ref<Label>> labels;
    frame->GetAllInChildren<Label>(labels, true);
    bool viet = Data::Language(LocalisedText::CurrentLanguage()) == Data::Language::Viet;
    for (auto& label : labels)
        if (viet) label->SetFont(&Font::BuiltInLike(label->GetFont()));
}

void SetScrollText(const Ref<SceneObject>& frame, std::string_view text) {
    if (!frame) return;
    FitFaceToLanguage(frame);
    // A scrolling text takes precedence; the frame's first label is used only when there is none.
    if (auto marquee = frame->Get<NewScrollText>()) {
        marquee->SetText(text);
    } else if (auto label = frame->GetInChildren<Label>(true)) {
        label->SetText(text);
    }
}

}  // namespace

std::unique_ptr<IGamePlayDisplay> GamePlayDisplayUI::Make(GamePlaySysUI& view, GameType type) {
    if (!QGameCore::Exists()) return nullptr;
    // A Youtube run falls back to the common template when its own does not exist.
    std::string_view path =
        type == GameType::Youtube && Templates::Exists(PrefabPathYoutube) ? PrefabPathYoutube : PrefabPath;
    auto root = PubMethod::GetInstanceGObyPath(path, QGameCore::GetInstance().GetUIParentGO());
    if (!root) return nullptr;
    return std::make_unique<GamePlayDisplayUI>(root, view);
}

// The root must not be null, since the localised texts are gathered from it without a check; Make
// returns early in that case. The view is captured by reference for the start button, so it has to
// live as long as that button can call it.
GamePlayDisplayUI::GamePlayDisplayUI(Ref<SceneObject> root, GamePlaySysUI& view) : rootObject(root) {
    ResetRootCanvas();
    startBtn = Find("StartBtn");
    // The panel is taken as the button's direct parent, so the template must not put another
    // object between the two.
    startPanel = startBtn ? startBtn->Parent() : Ref<SceneObject>();
    startGroup = On<CanvasGroup>(startPanel);
    pausePanel = Find("PanelPause");
    pauseGroup = On<CanvasGroup>(pausePanel);
    pauseCard = On<RectTransform>(QGCommonFunc::GetGameObjectByName(pausePanel, "PauseCard"));
    songTitleText = Find("TitleValue");
    songArtText = Find("SongArt");
    highScoreText = On<Label>(Find("ScoreValue"));
    scoreText = On<Label>(Find("ScoreText"));
    auto combo = Find("ComboAnim");
    comboAnim = On<ClipPlayer>(combo);
    comboNumber = On<Label>(QGCommonFunc::GetGameObjectByName(combo, "ComboNumber"));
    endlessEff = Find("EndlessAnim");
    endlessAnim = On<ClipPlayer>(endlessEff);
    panelCoolDown = Find("PanelCountDown");
    coolDownAnim = On<ClipPlayer>(panelCoolDown);
    coolDownImg = On<Label>(QGCommonFunc::GetGameObjectByName(panelCoolDown, "CoolDownImg"));
    statusBar = On<UiImage>(Find("TopBarImage"));
    // The bar's slots and the best row's share names: each is looked for under its own parent.
    auto bar = Find("StatusBar");
    auto best = Find("HighStar");
    for (int i = 0; i < Slots; ++i) {
        // The bar counts its names from 1 and the best row from 0: index 0 is "Star1" in the bar
        // but "Star0" in the row.
        starList[i] = QGCommonFunc::GetGameObjectByName(bar, "Star" + std::to_string(i + 1));
        highStarList[i] = QGCommonFunc::GetGameObjectByName(best, "Star" + std::to_string(i));
        // Read now, before AddStar sets an icon's scale to zero; a value read in mid-flight would
        // bring the icon home at the wrong size.
        if (starList[i] && starList[i]->ChildCount() > 0) iconScales[i] = starList[i]->Child(0).LocalScale();
    }
    QGCommonFunc::AddButtonMsg(startBtn, false, Guard(this, [&view] { view.OnStart(); }));
    SetActive(panelCoolDown, false);
    SetActive(pausePanel, false);
    SetActive(endlessEff, false);
    SetActive(combo, false);
    SetStatusBar(0);
    std::vector<Ref<TextLocaliserUI>> localised;
    rootObject->GetAllInChildren<TextLocaliserUI>(localised);
    for (auto& text : localised) text->Reload();
}

GamePlayDisplayUI::~GamePlayDisplayUI() {
    Tweens::Kill(scorePunch);
    if (rootObject) rootObject->Destroy();
}

Ref<SceneObject> GamePlayDisplayUI::Find(std::string_view name) const {
    return QGCommonFunc::GetGameObjectByName(rootObject, name);
}

void GamePlayDisplayUI::ResetRootCanvas() {
    if (!rootObject) return;
    if (auto scaler = rootObject->GetInChildren<CanvasScaler>(true)) PubMethod::FixResolutionCanvas(*scaler);
}

void GamePlayDisplayUI::ShowStartPanel(bool show) {
    if (!startPanel) return;
    if (startGroup) {
        // A fade still running would otherwise hide the panel on completion, even if it had been
        // shown again meanwhile.
        Tweens::KillAll(startGroup->Object());
        // Needed both ways: a panel shown again may have been left at 0 by its last fade, and one
        // being hidden has to fade from full.
        startGroup->SetAlpha(1);
        startGroup->SetBlocksRaycasts(show);
    }
    // Without a group there is nothing to fade, so the panel is switched off at once.
    if (show || !startGroup) {
        startPanel->SetActive(show);
        return;
    }
    // The panel fades off the lanes as the countdown starts; the start button takes no second tap.
    Ref<SceneObject> panel = startPanel;
    Tweens::FadeGroup(startGroup, 0, StartFadeSeconds).SetEase(Ease::OutQuad).OnComplete([panel] {
        // The callback holds its own reference to the panel and not the display, so it does not
        // depend on the display still being there.
        if (panel) panel->SetActive(false);
    });
}

void GamePlayDisplayUI::ShowPausePanel(bool show, float tileAt) {
    if (!pausePanel) return;
    if (pauseGroup) Tweens::KillAll(pauseGroup->Object());
    pausePanel->SetActive(show);
    if (!show) return;
    if (pauseCard) {
        // A tile at 0.7 puts the note at 0.2 and one at 0.3 puts it at 0.86; exactly 0.5 counts as
        // the lower half.
        float at = tileAt > 0.5f ? PauseNoteLow : PauseNoteHigh;
        pauseCard->SetAnchors({0.5f, at}, {0.5f, at});
        pauseCard->SetAnchoredPosition({0, 0});
    }
    if (!pauseGroup) return;
    // Set after activation and before the fade, so each showing starts from clear, even when the
    // last one was cut short.
    pauseGroup->SetAlpha(0);
    Tweens::FadeGroup(pauseGroup, 1, PauseFadeSeconds).SetEase(Ease::OutQuad);
}

void GamePlayDisplayUI::ShowCountdown(bool show) {
    SetActive(panelCoolDown, show);
    // Clears the last number, so the next countdown does not open with it.
    if (!show && coolDownImg) coolDownImg->SetText("");
}

void GamePlayDisplayUI::ShowCountdownNumber(int number) {
    if (coolDownImg) coolDownImg->SetText(std::to_string(number));
    if (coolDownAnim) coolDownAnim->Play(0, "tick");
}

void GamePlayDisplayUI::SetSongInfo(std::string_view title, std::string_view artist, int highScore,
                                    int highStar) {
    std::string param[] = {std::string(title)};
    SetScrollText(songTitleText, LocalisedText::Of("gameplay_song", param));
    SetScrollText(songArtText, artist);
    if (highScoreText) highScoreText->SetText(PubMethod::FormatScore(highScore));
    // A best of 2 shows slots 0 to 2 with 0 and 1 filled. A best of 5 shows slots 3 to 5 with 3
    // and 4 filled.
    bool crowns = highStar > StarsInRow;
    for (int i = 0; i < Slots; ++i) {
        auto& slot = highStarList[i];
        if (!slot) continue;
        slot->SetActive(crowns ? i >= StarsInRow : i < StarsInRow);
        bool passed = i < highStar;
        SetActive(QGCommonFunc::GetGameObjectByName(slot, "Pass"), passed);
        SetActive(QGCommonFunc::GetGameObjectByName(slot, "NotPass"), !passed);
    }
}

void GamePlayDisplayUI::UpdateScore(int score) {
    if (!scoreText) return;
    scoreText->SetText(PubMethod::FormatScore(score));
    // A score of zero is written without the swell.
    if (score == 0) return;
    // Each point swells the number a little, so the score is felt as it climbs.
    Tweens::Kill(scorePunch);
    auto number = scoreText->ObjectRef();
    // The scale is set outright and not multiplied, so points in quick succession each start from
    // 1.12 and do not build up.
    number->SetLocalScale({ScorePunch, ScorePunch});
    scorePunch = Tweens::Scale(number, {1, 1}, ScoreSettleSeconds).SetEase(Ease::OutQuad).Id();
}

void GamePlayDisplayUI::UpdateCombo(TileTriggerState state, int count) {
    if (!comboAnim) return;
    SceneObject& label = comboAnim->Object();
    // Drops the previous judgement's clip before the next one is chosen, so the same judgement
    // twice running starts its clip afresh.
    comboAnim->ClearTracks();
    switch (state) {
        case TileTriggerState::Perfect:
            label.SetActive(true);
            SetComboNumber(count);
            comboAnim->Play(0, "perfect");
            break;
        case TileTriggerState::Greate:
            label.SetActive(true);
            comboAnim->Play(0, "great");
            break;
        default: label.SetActive(false); break;
    }
}

void GamePlayDisplayUI::SetComboNumber(int number) {
    // A count of zero or less leaves the label's text as it was.
    if (number <= 0 || !comboNumber) return;
    comboNumber->SetText("x" + std::to_string(number));
}

void GamePlayDisplayUI::AddStar(int index) {
    // An index outside 0 to 5 is ignored, as is a slot without an icon child.
    if (index < 0 || index >= Slots) return;
    auto slot = starList[index];
    if (!slot || slot->ChildCount() == 0) return;
    Ref<SceneObject> icon(&slot->Child(0));
    Vec2 own = iconScales[index];
    // It shows large under the combo label, in the slot's own units, and flies home from there.
    Vec2 from{0, -StarShowBelow};
    // The icon moves in its slot's local space, where {0, 0} is home, so the combo label's world
    // position is converted first. A label at {300, -900} in slot units gives a start at {300,
    // -1150}. Without a label the icon starts 250 below its own slot.
    if (comboAnim) {
        Vec3 combo = comboAnim->Object().WorldPosition();
        from = slot->ToLocal({combo.x, combo.y}) - Vec2{0, StarShowBelow};
    }
    // Stops an earlier flight of the same icon, so two sequences do not pull at its place and
    // scale at once.
    Tweens::KillAll(*icon);
    icon->SetLocalPosition({from.x, from.y, icon->LocalPosition().z});
    icon->SetLocalScale({0, 0});
    icon->SetActive(true);
    Vec2 big = own * StarShowScale;
    auto& flight = Tweens::Sequence(icon);
    // The pop takes 0.25 seconds and the pause the other 0.75 of StarWaitSeconds, so the flight
    // begins at 1 second. The move and the shrink then run together for 0.5 seconds, and the slot
    // swells at 1.5.
    flight.Append(Tweens::Scale(icon, big, StarPopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(StarWaitSeconds - StarPopSeconds)
        .Append(Tweens::Move(icon, {0, 0, icon->LocalPosition().z}, StarFlySeconds).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(icon, own, StarFlySeconds).SetEase(Ease::InQuad))
        .AppendCallback([slot] {
            // The slot may have been destroyed during the flight.
            if (!slot) return;
            Vec2 rest = slot->LocalScale();
            slot->SetLocalScale(rest * SlotLandScale);
            Tweens::Scale(slot, rest, SlotSettleSeconds).SetEase(Ease::OutBack);
        });
    // Names the icon as the target of the sequence as a whole, the same object that KillAll is
    // given when this star is added again.
    flight.SetTarget(icon.Get());
}

void GamePlayDisplayUI::SetStatusBar(float fillAmount) {
    // A share beyond the ends is clamped, so 1.2 shows a full bar.
    if (statusBar) statusBar->SetFillAmount(std::clamp(fillAmount, 0.0f, 1.0f));
}

void GamePlayDisplayUI::ShowEndlessEff() {
    if (!endlessEff) return;
    endlessEff->SetActive(true);
    if (!endlessAnim) return;
    // The burst stays active only for the length of its clip, whose end hides it again.
    endlessAnim->Play(0, "show", false, this, [this] { SetActive(endlessEff, false); });
}

}  // namespace Quenvar::Music
