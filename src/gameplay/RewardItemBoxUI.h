#pragma once

#include "data/tables/RewardData.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// One reward's box: the reward's icon and its count, with the bonus for experience as "2(+15)".
/// Parts: "Icon" (else the box's own image) and "RewardCount".
class RewardItemBoxUI {
public:
    explicit RewardItemBoxUI(Ref<SceneObject> boxGO);

    /// Shows the box with the reward; with `showBonus`, the count and the bonus.
    void Show(const Data::RewardData& data, bool showBonus);
    void Hide();
    /// Destroys the box's object.
    void Destroy();

    Ref<SceneObject> Box() const { return boxGO; }
    Ref<UiImage> Icon() const { return rewardIcon; }

private:
    Ref<SceneObject> boxGO;
    Ref<UiImage> rewardIcon;
    Ref<Label> rewardCount;
};

}  // namespace Quenvar::Music
