#pragma once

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

}  // namespace Quenvar::Music::QGCommonFunc
