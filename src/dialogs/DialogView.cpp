/*
 * Finds the shared pieces of a dialog's view once, at construction, and then drives its showing
 * and hiding. Show refits the canvas, brings the root to the front, activates it and starts the
 * ease-in. A root without a popup, canvas group or scaler just goes without that step.
 */
#include "dialogs/DialogView.h"

#include "core/services/PubMethodCanvas.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music {

DialogView::DialogView(Ref<SceneObject> root, Fit fit) : root(root), fit(fit) {
    if (!root) return;
    popup = root->Find("Popup");
    group = root->Get<CanvasGroup>();
    scaler = root->Get<CanvasScaler>();
    if (scaler) {
        if (fit == Fit::Dialog)
            PubMethod::FixResolutionCanvasDialog(*scaler);
        else if (fit == Fit::Screen)
            PubMethod::FixResolutionCanvas(*scaler);
    }
}

DialogView::~DialogView() = default;

void DialogView::Show(bool show) {
    if (!root) return;
    if (!show) {
        root->SetActive(false);
        return;
    }
    if (fit == Fit::Dialog && scaler) PubMethod::FixResolutionCanvasDialog(*scaler);
    // Read before the root is activated: showing a view that is already up raises it without
    // replaying the ease.
    bool wasShowing = root->ActiveSelf();
    // The dialog opened last draws over those already open.
    root->SetAsLastSibling();
    root->SetActive(true);
    if (!wasShowing) EaseIn();
}

Ref<TextLocaliserUI> DialogView::TextIn(Ref<SceneObject> parent, std::string_view name) {
    auto label = QGCommonFunc::GetComponentByName<Label>(parent, name);
    return label ? QGCommonFunc::AddSingleComponent<TextLocaliserUI>(label->ObjectRef())
                 : Ref<TextLocaliserUI>();
}

void DialogView::OnClick(std::string_view name, Action action) {
    QGCommonFunc::AddButtonMsg(FindObject(name), true, std::move(action), 0, QGCommonFunc::ButtonClickSound);
}

void DialogView::EaseIn() {
    // On real time: a dialog comes up the same over a paused game.
    if (group) {
        // A fade left over from an earlier showing would go on writing the alpha against the new
        // one.
        Tweens::KillAll(group->Object());
        group->SetAlpha(0);
        // The lambda holds its own reference to the group, not to the view, so the fade does not
        // depend on the view object.
        Tweens::Value(group, 0, 1, FadeSeconds, [group = group](float alpha) { group->SetAlpha(alpha); })
            .SetTarget(&group->Object())
            .SetEase(Ease::OutQuad)
            .SetRealTime();
    }
    if (popup) {
        Tweens::KillAll(*popup);
        // The panel grows from 0.86 to 1, and OutBack carries it slightly past 1 before it
        // settles.
        popup->SetLocalScale({GrowFrom, GrowFrom});
        Tweens::Scale(popup, {1, 1}, GrowSeconds).SetEase(Ease::OutBack).SetRealTime();
    }
}

}  // namespace Quenvar::Music
