#pragma once

#include <optional>

#include "data/tables/DailyRewardConfigData.h"
#include "dialogs/DailyRewardStatus.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class Button;
class ClipPlayer;
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

class IDailyDialogCallback;
class TextLocaliserUI;

/// One day's box of the daily reward: the day, the reward's icon and amount, and the marks of a day
/// taken ("Recieved") and of the day to take ("Anim"). The whole box is the button that takes it.
///
/// The last day's "Anim" always shows and plays "effect2" while it can be taken, "effect1" otherwise.
class DailyItemBoxUI {
public:
    static constexpr int LastDay = 7;

    DailyItemBoxUI(Ref<SceneObject> box, IDailyDialogCallback* callback);

    /// Shows the day's reward; the box then takes that reward when tapped.
    void SetData(const Data::DailyRewardConfigData& row);
    void RefreshStatus(DailyRewardStatus status);

    Ref<SceneObject> Box() const { return boxUI; }
    const std::optional<Data::DailyRewardConfigData>& Row() const { return data; }

private:
    Ref<SceneObject> boxUI;
    Ref<Button> button;
    Ref<TextLocaliserUI> dayText;
    Ref<UiImage> rewardIcon;
    Ref<Label> rewardValue;
    Ref<SceneObject> receivedObj;
    Ref<SceneObject> canGetAnim;
    Ref<ClipPlayer> lastDayAnim;
    IDailyDialogCallback* callback;
    std::optional<Data::DailyRewardConfigData> data;
};

}  // namespace Quenvar::Music
