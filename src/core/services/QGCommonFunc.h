#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// How views find their parts: by object name under their root, since a view built from a template holds
/// no references of its own. "Under" an object means the object itself and everything below it, hidden
/// objects included, depth first with the object first.
namespace Quenvar::Music::QGCommonFunc {

/// The first object under `objInput` named exactly `strFindName`; null when there is none.
Ref<SceneObject> GetGameObjectByName(Ref<SceneObject> objInput, std::string_view strFindName);
/// Every object under `objInput` whose name contains `strFindName`.
std::vector<Ref<SceneObject>> GetGameObjectsByName(Ref<SceneObject> objInput, std::string_view strFindName);

/// The first component of type T under `go` on an object named exactly `name`.
template <class T>
Ref<T> GetComponentByName(Ref<SceneObject> go, std::string_view name) {
    if (!go) return {};
    if (go->Name() == name)
        if (auto found = go->Get<T>()) return found;
    for (SceneObject* child : go->Children())
        if (auto found = GetComponentByName<T>(child, name)) return found;
    return {};
}

/// Every component of type T under `go`.
template <class T>
std::vector<Ref<T>> GetComponentsByName(Ref<SceneObject> go) {
    std::vector<Ref<T>> found;
    if (go) go->GetAllInChildren<T>(found, true);
    return found;
}

/// The component T of `go`, added first when it has none.
template <class T>
Ref<T> AddSingleComponent(Ref<SceneObject> go) {
    if (auto found = go->Get<T>()) return found;
    return go->Add<T>();
}

/// The direct children of `obj`; with a `filter`, only those whose names contain it.
int GetChildCount(Ref<SceneObject> obj, std::string_view filter = {});
/// From `from` towards `to` by `t`, held to 0..1.
float FloatLerp(float from, float to, float t);
/// A copy of the template under `parent`, reset to the parent's origin with no turn and a scale of 1.
Ref<SceneObject> InstantiatePrefab(std::string_view prefabPath, Ref<SceneObject> parent = {});
/// The text without carriage returns, line feeds and tabs.
std::string RemoveBlankChar(std::string_view oldString);

/// The sound that a wired button plays when clicked.
constexpr std::string_view ButtonClickSound = "Sounds/button_click";
/// Seconds after a handled click during which every wired button ignores clicks.
constexpr float ButtonDebounceSeconds = 0.5f;

/// Wires the button of `obj` (added when it has none): its old click listeners go, and a click then plays
/// `audioPath` (nothing for an empty path) and runs `function`, at once or `delayCall` seconds later.
/// After a handled click every button wired here ignores clicks for half a second, so a double tap, or a
/// tap on a second button while the first one's dialog opens, does nothing. `isDialog` changes nothing.
void AddButtonMsg(Ref<SceneObject> obj, bool isDialog, Action function, float delayCall = 0,
                  std::string_view audioPath = ButtonClickSound);
/// Does nothing: the video site's buttons are not wired this way.
void AddButtonMsgYoutube(Ref<SceneObject> obj, bool isDialog, Action function,
                         std::string_view audioPath = ButtonClickSound);
/// Whether a click was handled less than half a second ago.
bool ButtonHandled();

/// Plays a sound by its resource path. The audio manager installs one once it exists; until then wired
/// buttons are silent.
using ButtonSound = std::function<void(const std::string& audioPath)>;
void SetButtonSound(ButtonSound play);

}  // namespace Quenvar::Music::QGCommonFunc
