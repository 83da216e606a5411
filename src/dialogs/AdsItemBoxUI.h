#pragma once

#include "data/tables/AdsRewardConfigData.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

class TextLocaliserUI;

/// One step of the daily reward ladder: its reward's icon and amount, the step's caption ("TimeText")
/// and the mark of a step received today ("Received").
class AdsItemBoxUI {
public:
    explicit AdsItemBoxUI(Ref<SceneObject> box);

    void SetData(const Data::AdsRewardConfigData& row, bool received);

    Ref<SceneObject> Box() const { return boxObj; }

private:
    Ref<SceneObject> boxObj;
    Ref<UiImage> rewardIcon;
    Ref<Label> rewardValue;
    Ref<TextLocaliserUI> timeText;
    Ref<SceneObject> receivedObj;
};

}  // namespace Quenvar::Music
