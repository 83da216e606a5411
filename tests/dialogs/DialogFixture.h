#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../engine/ui/UiFixture.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/WidgetComponents.h"
#include "dialogs/DialogView.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/host/Settings.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"

namespace Quenvar::Music {

/// The dialogs over an empty screen, built from the game's own templates in the built content, with
/// fingers that tap through hit testing as a player's would.
class Dialogs : public UiTest {
protected:
    Settings saved = Settings::Current();
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();

    Dialogs() {
        Templates::Forget();
        RegisterUiComponents();
        RegisterWidgetComponents();
    }
    ~Dialogs() override {
        Settings::Current() = saved;
        Templates::Forget();
    }

    template <class T>
    T& Dialog(DialogType type) {
        T* dialog = dialogs.GetInstanceDialog<T>(type);
        if (!dialog) throw std::logic_error("the manager holds no dialog of that class for that type");
        return *dialog;
    }

    /// What the player reads for `key` with its parameters.
    static std::string TextOf(std::string_view key, std::vector<std::string> params = {}) {
        return LocalisedText::Of(key, params);
    }
    /// The object of that name in the view, when it, or a part of it, shows on screen.
    static Ref<SceneObject> Showing(const DialogView* view, std::string_view name) {
        auto found = view && view->Root() ? view->Root()->Find(name) : Ref<SceneObject>();
        if (!found || !found->ActiveInHierarchy() || !Shows(*found)) return {};
        return found;
    }
    static bool Shows(const SceneObject& object) {
        if (OnScreen::Of(object)) return true;
        for (const SceneObject* child : object.Children())
            if (child->ActiveInHierarchy() && Shows(*child)) return true;
        return false;
    }
    /// The text of the label of that name in the view, shown or not.
    static std::string Text(const DialogView* view, std::string_view name) {
        auto found = view && view->Root() ? view->Root()->Find(name) : Ref<SceneObject>();
        if (!found || !found->Get<Label>()) return "(no label " + std::string(name) + ")";
        return found->Get<Label>()->Text();
    }
    /// Lets the dialog ease in and the last tap's debounce pass, then taps the middle of its button as a
    /// finger would. Fails when the button does not show.
    void TapButton(const DialogView* view, std::string_view name) {
        RunFor(0.55);
        auto button = Showing(view, name);
        ASSERT_TRUE(button) << name << " does not show";
        Tap(CentrePixel(*button));
    }
};

}  // namespace Quenvar::Music
