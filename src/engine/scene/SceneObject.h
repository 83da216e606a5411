#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class Scene;

/// A node of the scene tree: a name, a place (position, turn and scale relative to its parent), children
/// and components. Objects are made with `Create` and reached through `Ref`s; `Destroy` takes one out of
/// the scene at once, and its memory goes at the end of the frame.
///
/// Positions are in world units, Y up. `z` orders what overlaps: smaller is nearer the camera.
class SceneObject : public Tracked {
public:
    /// A new active object under `parent`, or at the top of the active scene when there is none.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    /// The first active object of that name anywhere in the live scenes. Walks everything: not for frames.
    static Ref<SceneObject> FindAnywhere(std::string_view name);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Destroys the object, its children and their components, now.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Keeps the object (and its children) across scene loads. Only for objects at the top.
    void KeepAcrossLoads();

    // The tree.
    Ref<SceneObject> Parent() const { return parent; }
    /// Moves the object under `newParent` (the top of the active scene when null). With `keepWorld` it
    /// stays where it is in the world; otherwise its local place is kept.
    void SetParent(Ref<SceneObject> newParent, bool keepWorld = false);
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children[index]; }
    const std::vector<SceneObject*>& Children() const { return children; }
    /// This object's index among its parent's children, which is also its drawing order among them.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    /// The first object of that name below this one, depth first, active or not.
    Ref<SceneObject> Find(std::string_view childName) const;
    /// Names joined by '/', each a direct child of the one before, as in "Panel/OKButton".
    Ref<SceneObject> FindPath(std::string_view path) const;
    bool IsBelow(const SceneObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return Ref<T>(component);
    }
    template <class T>
    Ref<T> Get() const {
        for (auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed) return found;
        return {};
    }
    /// On this object or below it, depth first; `includeInactive` also looks in inactive objects.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return {};
        if (auto found = Get<T>()) return found;
        for (auto* child : children)
            if (auto found = child->GetInChildren<T>(includeInactive)) return found;
        return {};
    }
    template <class T>
    void GetAllInChildren(std::vector<Ref<T>>& found, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed)
                found.push_back(typed);
        for (auto* child : children) child->GetAllInChildren<T>(found, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Place.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    /// Degrees, anticlockwise.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    /// Local to world, for a point in this object's own units.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    /// The scene that this object belongs to.
    Scene& OwningScene() const;

private:
    friend class Scene;
    friend class Component;

    /// Local to world: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    };

    SceneObject(std::string name, Scene* scene);
    static SceneObject* New(std::string name, Scene* scene);
    void Attach(Component* component);
    void RemoveComponent(Component* component);
    void UpdateLive(bool parentActive);
    void MarkMoved();
    const Affine& World() const;
    void DestroyBelow();
    void Detach();

    std::string name;
    Scene* scene;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;

    Vec3 localPosition;
    float localRotation = 0;
    Vec2 localScale{1, 1};
    mutable Affine world;
    mutable bool worldDirty = true;
    /// How many components below want move notices, so moving a plain subtree costs no walk.
    std::uint32_t moveWatchers = 0;
};

template <class T>
Ref<T> Component::Get() const {
    return object->Get<T>();
}

}  // namespace Quenvar
