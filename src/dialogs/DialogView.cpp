#include "dialogs/DialogView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace Quenvar::Music {

DialogView::DialogView(Ref<SceneObject> root, Fit fit) : root(root), fit(fit) {
    if (!root) return;
    popup = root->Find("Popup");
    group = root->Get<CanvasGroup>();
    scaler = root->Get<CanvasScaler>();
    if (scaler) {
        if (fit == Fit::Dialog)
            DialogParts::FitDialog(*scaler);
        else
            DialogParts::FitScreen(*scaler);
    }
    DialogParts::RefreshFixedTexts(*root);
}

DialogView::~DialogView() = default;

void DialogView::Show(bool show) {
    if (!root) return;
    if (!show) {
        root->SetActive(false);
        return;
    }
    if (fit == Fit::Dialog && scaler) DialogParts::FitDialog(*scaler);
    bool wasShowing = root->ActiveSelf();
    // The dialog opened last draws over those already open.
    root->SetAsLastSibling();
    root->SetActive(true);
    DialogParts::RefreshFixedTexts(*root);
    if (!wasShowing) EaseIn();
}

void DialogView::OnClick(std::string_view name, Action action) {
    DialogParts::BindButton(FindObject(name), this, std::move(action));
}

void DialogView::EaseIn() {
    // On real time: a dialog comes up the same over a paused game.
    if (group) {
        Tweens::KillAll(group->Object());
        group->SetAlpha(0);
        Tweens::Value(group, 0, 1, FadeSeconds, [group = group](float alpha) { group->SetAlpha(alpha); })
            .SetTarget(&group->Object())
            .SetEase(Ease::OutQuad)
            .SetRealTime();
    }
    if (popup) {
        Tweens::KillAll(*popup);
        popup->SetLocalScale({GrowFrom, GrowFrom});
        Tweens::Scale(popup, {1, 1}, GrowSeconds).SetEase(Ease::OutBack).SetRealTime();
    }
}

}  // namespace Quenvar::Music
