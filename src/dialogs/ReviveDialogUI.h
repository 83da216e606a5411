#pragma once

#include <vector>

#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The revive offer's view: the run's stars or crowns ("Star0" and on, one for each child of
/// "StarGrid": three stars, then the crowns), the notes played ("TextResult", from the format that
/// "TextValueResult" holds), the seconds left ("AdsCoolDown"), the free revive ("WatchAdsButton"),
/// the revive for a price ("ConditionPlay") and the button that turns both down ("CloseBtn").
class ReviveDialogUI : public DialogView {
public:
    static constexpr int StarCount = 3;
    /// Seconds after a star lands before it starts to shine.
    static constexpr float IdleDelay = 2;

    ReviveDialogUI(Ref<SceneObject> root, Action watch, Action close, Action condition);

    void Show(int secondsLeft);
    using DialogView::Show;
    void SetCoolDown(int secondsLeft);
    /// The price of a revive for the revives already bought in this run (`lifePlay`): 1 costs 200 gold,
    /// 2 costs 10 diamonds, 3 costs 15; any other number offers none.
    void SetCondition(int lifePlay);
    void SetData(int iStar, int iNodeCount, bool isCrown);

    /// The grid's entry of that index, or null.
    Ref<SceneObject> StarEntry(int index) const;

private:
    Ref<Label> coolDownText;
    Ref<SceneObject> watchAdsBtn;
    Ref<SceneObject> closeBtn;
    std::vector<Ref<SceneObject>> starList;
    Ref<Label> nodeText;
    Ref<Label> textResult;
    Ref<SceneObject> conditionBtn;
    Ref<UiImage> conditionIcon;
    Ref<Label> conditionText;
};

}  // namespace Quenvar::Music
