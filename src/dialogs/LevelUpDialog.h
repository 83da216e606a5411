#pragma once

#include <deque>
#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/LevelUpData.h"
#include "dialogs/LevelUpDialogUI.h"
#include "engine/scene/Routine.h"

namespace Quenvar::Music {

/// Celebrates new player levels, one after another: each level, half a second after it is asked for,
/// grants its reward (2 diamonds and 200 gold) and shows the songs it unlocks; its claim goes on to the
/// next level of the queue, and after the last asks for a rating. Opened by type with the queue of levels
/// under "levelUpQueue"; a map without one, or with an empty one, shows nothing.
///
/// No advertisement is shown in this game: the bonus button grants the level's reward once more and goes,
/// leaving the claim.
class LevelUpDialog : public DialogBase, public Tracked {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/LevelUpDialog/LevelUpDialog";
    static constexpr std::string_view QueueKey = "levelUpQueue";
    /// Seconds from the asking to the level's showing.
    static constexpr float ShowDelay = 0.5f;
    static constexpr int LevelDiamonds = 2;
    static constexpr int LevelGold = 200;

    LevelUpDialog();
    ~LevelUpDialog() override;

    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;

    /// The level's songs that unlock by level, in table order, and its reward, which is granted now.
    static LevelUpData GetLevelUpData(int level);
    /// The next level of the queue, or, after the last, the panel goes and a rating is asked for.
    void ContinueShow();
    /// The bonus: the level's reward once more, flying from `button`, which then hides.
    void OnWatchAdsClick(Ref<SceneObject> button, const LevelUpData& data);

    LevelUpDialogUI* View() const { return dialogUI.get(); }
    const std::deque<int>& Queue() const { return levelUpQueue; }

private:
    static Routine ShowLater(LevelUpDialog* self, std::deque<int> queue);
    void ShowNext(std::deque<int> queue);

    Owned<LevelUpDialogUI> dialogUI;
    std::deque<int> levelUpQueue;
    Routines::Id showing = 0;
};

}  // namespace Quenvar::Music
