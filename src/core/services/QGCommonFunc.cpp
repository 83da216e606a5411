#include "core/services/QGCommonFunc.h"

#include <algorithm>

#include "engine/scene/Template.h"

namespace Quenvar::Music::QGCommonFunc {
namespace {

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

float FloatLerp(float from, float to, float t) {
    return (to - from) * std::clamp(t, 0.0f, 1.0f) + from;
}

Ref<SceneObject> InstantiatePrefab(std::string_view prefabPath, Ref<SceneObject> parent) {
    auto made = Templates::Instantiate(prefabPath, parent);
    made->SetLocalPosition({});
    made->SetLocalRotation(0);
    made->SetLocalScale({1, 1});
    return made;
}

std::string RemoveBlankChar(std::string_view oldString) {
    std::string out;
    for (char c : oldString)
        if (c != '\r' && c != '\n' && c != '\t') out += c;
    return out;
}

}  // namespace Quenvar::Music::QGCommonFunc
