#pragma once

#include <string_view>

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/TextLocaliserUI.h"
#include "dialogs/DialogParts.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class CanvasGroup;
class CanvasScaler;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The common part of every dialog's view: the root object built from the dialog's template, found
/// controls, bound buttons, and showing and hiding. A view eases in over its dimmed screen each time it
/// comes up; it goes at once, so that a button's action may bring the same view straight back with new
/// texts.
///
/// A template's root carries a canvas, its scaler and a canvas group; the panel that eases in is the
/// child "Popup", over the full-screen "Dim".
class DialogView : public Tracked {
public:
    /// How the view's canvas follows the screen.
    enum class Fit {
        /// The dialog match, applied when built and on every showing.
        Dialog,
        /// The screen rule, once when built.
        Screen,
        /// The template's own match, untouched.
        None,
    };

    /// Seconds to fade in, and to grow the panel to its size.
    static constexpr float FadeSeconds = 0.18f;
    static constexpr float GrowSeconds = 0.28f;
    /// The panel's scale as it starts to grow.
    static constexpr float GrowFrom = 0.86f;

    explicit DialogView(Ref<SceneObject> root, Fit fit = Fit::Dialog);
    DialogView(const DialogView&) = delete;
    ~DialogView() override;

    Ref<SceneObject> Root() const { return root; }
    /// Whether the template's objects still exist: a view whose root was destroyed must be built again.
    bool IsBuilt() const { return bool(root); }
    /// The root's own active flag, whatever its parents do.
    bool IsShowing() const { return root && root->ActiveSelf(); }
    void Show(bool show);

    /// Builds `view` from the template at `prefab` under the interface root unless it is already built,
    /// passing `args` to its constructor after the root; it starts hidden. Leaves it empty when the
    /// template is missing.
    template <class View, class... Args>
    static void Build(Owned<View>& view, std::string_view prefab, Args&&... args) {
        if (view && view->IsBuilt()) return;
        view.reset();
        if (auto root = PubMethod::GetInstanceGObyPath(prefab, DialogParts::UiParent())) {
            // Built hidden: a view shows when its dialog shows it, and eases in the first time too.
            root->SetActive(false);
            view = MakeOwned<View>(root, std::forward<Args>(args)...);
        }
    }

protected:
    /// The first object under the root of that name, hidden ones included.
    Ref<SceneObject> FindObject(std::string_view name) const {
        return QGCommonFunc::GetGameObjectByName(root, name);
    }
    template <class T>
    Ref<T> Find(std::string_view name) const {
        return QGCommonFunc::GetComponentByName<T>(root, name);
    }
    /// The first T on an object of that name under `parent`.
    template <class T>
    static Ref<T> FindIn(Ref<SceneObject> parent, std::string_view name) {
        return QGCommonFunc::GetComponentByName<T>(parent, name);
    }
    /// The localised label of that name, made localised when its template left it plain.
    Ref<TextLocaliserUI> FindText(std::string_view name) const { return TextIn(root, name); }
    static Ref<TextLocaliserUI> TextIn(Ref<SceneObject> parent, std::string_view name);
    /// Wires the button of that name, with the click sound and the debounce shared by every button.
    void OnClick(std::string_view name, Action action);
    static void SetShown(Ref<SceneObject> object, bool shown) {
        if (object) object->SetActive(shown);
    }

private:
    void EaseIn();

    Ref<SceneObject> root;
    Ref<SceneObject> popup;
    Ref<CanvasGroup> group;
    Ref<CanvasScaler> scaler;
    Fit fit;
};

}  // namespace Quenvar::Music
