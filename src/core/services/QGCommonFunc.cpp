/*
 * Searches object trees by name and wires buttons so that one click at a time is handled. The
 * searches are plain walks that keep nothing. Wired buttons all meet in one click handler and
 * share one flag: a handled click sets it, a real-time call clears it half a second later, and
 * clicks in between are dropped.
 */
#include "core/services/QGCommonFunc.h"

#include <algorithm>

#include "engine/Shared.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace Quenvar::Music::QGCommonFunc {
namespace {

/// Shared by every wired button, for this run of the game.
struct ButtonState {
    bool buttonHandled = false;
    ButtonSound sound;
};

ButtonState& Buttons() {
    return Shared<ButtonState>();
}

void OnButtonClick(Ref<SceneObject> obj, const Action& function, float delayCall,
                   const std::string& audioPath) {
    ButtonState& state = Buttons();
    if (state.buttonHandled) return;
    // Set, with its reset already scheduled, before the sound and the function run, so a click
    // raised from inside the function is ignored too. The half second counts from the click: with
    // a `delayCall` of 0.8, buttons answer again at 0.5 s, before the function has run.
    state.buttonHandled = true;
    // On real time, and tied to nothing, so that neither a stopped game clock nor a closed view can leave
    // every button dead.
    Tweens::Call(Owner::Forever(), ButtonDebounceSeconds, [] {
        Buttons().buttonHandled = false;
    }).SetRealTime();
    if (!audioPath.empty() && state.sound) state.sound(audioPath);
    if (!function) return;
    if (delayCall <= 0) {
        function();
    } else {
        // The view may be gone by then; its button's object is.
        Tweens::Call(obj, delayCall, function).SetRealTime();
    }
}

// Appends parents before their children. An empty `part` is found in every name, so it collects
// the whole tree.
void CollectContaining(SceneObject& object, std::string_view part, std::vector<Ref<SceneObject>>& found) {
    if (object.Name().find(part) != std::string::npos) found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectContaining(*child, part, found);
}

}  // namespace

Ref<SceneObject> GetGameObjectByName(Ref<SceneObject> objInput, std::string_view strFindName) {
    if (!objInput) return {};
    if (objInput->Name() == strFindName) return objInput;
    return objInput->Find(strFindName);
}

std::vector<Ref<SceneObject>> GetGameObjectsByName(Ref<SceneObject> objInput, std::string_view strFindName) {
    std::vector<Ref<SceneObject>> found;
    if (objInput) CollectContaining(*objInput, strFindName, found);
    return found;
}

int GetChildCount(Ref<SceneObject> obj, std::string_view filter) {
    if (!obj) return 0;
    const auto& children = obj->Children();
    if (filter.empty()) return int(children.size());
    return int(std::count_if(children.begin(), children.end(), [filter](SceneObject* child) {
        return child->Name().find(filter) != std::string::npos;
    }));
}

// From 10 to 20, a `t` of 0.25 gives 12.5, and a `t` of 1.5 is held to 1 and gives 20.
float FloatLerp(float from, float to, float t) {
    return (to - from) * std::clamp(t, 0.0f, 1.0f) + from;
}

Ref<SceneObject> InstantiatePrefab(std::string_view prefabPath, Ref<SceneObject> parent) {
    auto made = Templates::Instantiate(prefabPath, parent);
    // The template's own placement is overwritten here, whereas `GetInstanceGObyPath` keeps it.
    made->SetLocalPosition({});
    made->SetLocalRotation(0);
    made->SetLocalScale({1, 1});
    return made;
}

// Spaces stay and nothing replaces what is dropped, so "a b\tc\r\n" becomes "a bc".
std::string RemoveBlankChar(std::string_view oldString) {
    std::string out;
    for (char c : oldString)
        if (c != '\r' && c != '\n' && c != '\t') out += c;
    return out;
}

void AddButtonMsg(Ref<SceneObject> obj, bool /*isDialog*/, Action function, float delayCall,
                  std::string_view audioPath) {
    if (!obj) return;
    auto button = AddSingleComponent<Button>(obj);
    // Wiring a button again replaces its action instead of adding a second one; click listeners
    // added by other code go as well.
    button->onClick.RemoveAllListeners();
    // The click comes long after this call, so the sound's path is copied into a string of its
    // own: the view passed in may no longer point at live text by then.
    button->onClick.AddListener(
        obj, [obj, function = std::move(function), delayCall, audioPath = std::string(audioPath)] {
            OnButtonClick(obj, function, delayCall, audioPath);
        });
}

void AddButtonMsgYoutube(Ref<SceneObject>, bool, Action, std::string_view) {}

bool ButtonHandled() {
    return Buttons().buttonHandled;
}

// Replaces the sound for buttons already wired too, since it is looked up at each click. An empty
// function makes them silent.
void SetButtonSound(ButtonSound play) {
    Buttons().sound = std::move(play);
}

}  // namespace Quenvar::Music::QGCommonFunc
