#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

class TextLocaliserUI;

/// The full-screen overlay over everything while songs, levels and data load: the night background, the
/// logo, a turning spinner, the word "Loading" with dots that come and go, an optional percentage and a
/// tip line. The same overlay also serves as a blank screen while a screen builds: its background fades
/// to black and back. It is built on first use under the interface root and kept for the rest of the run.
class LoadingUIMgr : public Tracked {
public:
    static constexpr std::string_view Prefab = "Prefabs/LoadingSys/Loading";
    static constexpr std::string_view LoadingWord = "Loading";
    static constexpr std::string_view FullDots = "Loading...";
    /// The animation's step.
    static constexpr float TimerPeriod = 0.1f;
    /// Seconds between one dot and the next.
    static constexpr float TextStepSeconds = 2.0f;
    /// Degrees the spinner turns, clockwise, about each step.
    static constexpr float IconTurn = 3;
    /// The sort order that callers give it.
    static constexpr int DefaultOrder = 100;

    /// The overlay of this run of the game.
    static LoadingUIMgr& GetInstance();

    /// Shows the overlay at sort order `order`, or hides it. A show while it is up only restarts its
    /// animation and moves it to `order`. A hide keeps it on screen for two more frames, so the screen
    /// behind has drawn once, unless `force`d; a show meanwhile keeps it up.
    void ShowLoading(bool active, int order = DefaultOrder, bool force = false);
    /// Shows the overlay as a blank background that fades to black and back (with no spinner, word or tip),
    /// or hides it at once.
    void ShowBlankBg(bool active, int order = DefaultOrder);
    /// Shows the tip of `tipKey` with its parameters while the overlay is up; otherwise does nothing.
    void SetLoadingTips(std::string_view tipKey, std::vector<std::string> param = {});
    /// Shows the percentage, at `progress` (0 to 1), at once.
    void SetLoadingProgress(float progress);
    /// Whether the overlay is meant to be up.
    bool GetLoadingActive() const { return active; }

    /// One step of the animation: the spinner turns, the dots move on every two seconds, and the
    /// percentage follows the progress.
    void UpdateLoading();
    void KillTimer();
    /// Builds the overlay from its template.
    void CreateUI();
    /// Takes the overlay down for good; the next show builds it again.
    void RealDestroy();

    /// The overlay's root, when it is built.
    Ref<SceneObject> Root() const { return loadingUI; }

private:
    static Routine HideAfterTwoFrames(LoadingUIMgr* self);
    /// Builds the overlay if it has none, cancels a hide still waiting, and shows it with or without its
    /// tip and words, its background's fade stopped. False when it could not be built.
    bool RaiseOverlay(bool withInfo);
    void CancelPendingHide();
    void StartTimer();

    Ref<SceneObject> loadingUI;
    Ref<UiImage> background;
    Ref<SceneObject> loadingInfo;
    Ref<Label> loadingText;
    Ref<TextLocaliserUI> loadingTips;
    Ref<Canvas> canvas;
    Ref<Label> loadingPercent;
    Ref<SceneObject> loadingIcon;

    bool active = false;
    int timerID = -1;
    float curProgress = 0;
    float changeLoadingTextTime = 0;
    /// The hide that waits its two frames, or 0.
    Routines::Id pendingHide = 0;
};

}  // namespace Quenvar::Music
