/*
 * Implements the scene tree's nodes: making and destroying them, moving them between parents and
 * scenes, searching them and working out their place in the world. A parent holds raw pointers to
 * its children and frees them in its destructor, while a root is listed by its scene. Liveness
 * flows down through UpdateLive, and so do moves through MarkMoved, which flags the cached world
 * transform as stale; World rebuilds it when next read, asking the parent first. The moveWatchers
 * counts flow up instead, so Detach and SetParent have to keep the ancestors' counts in step.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace Quenvar {

SceneObject::SceneObject(std::string name, Scene* scene) : name(std::move(name)), scene(scene) {}

SceneObject* SceneObject::New(std::string name, Scene* scene) {
    return new SceneObject(std::move(name), scene);
}

// Objects start with activeInHierarchy false, so the first UpdateLive is what turns a new one
// live, and only under a live parent. A child joins its parent's scene, which need not be the
// active one.
Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    if (parent) {
        SceneObject* object = New(std::move(name), parent->scene);
        object->parent = parent.Get();
        parent->children.push_back(object);
        object->UpdateLive(parent->activeInHierarchy);
        return object;
    }
    Scene& scene = Scene::Active();
    SceneObject* object = New(std::move(name), &scene);
    scene.AddRoot(object);
    object->UpdateLive(true);
    return object;
}

SceneObject::~SceneObject() {
    // Children were destroyed with this object and are freed with it.
    for (SceneObject* child : children) delete child;
}

Ref<SceneObject> SceneObject::FindAnywhere(std::string_view wanted) {
    struct Walk {
        static SceneObject* Below(SceneObject* object, std::string_view wanted) {
            if (!object->activeInHierarchy) return nullptr;
            if (object->name == wanted) return object;
            for (SceneObject* child : object->children)
                if (SceneObject* found = Below(child, wanted)) return found;
            return nullptr;
        }
    };
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots())
            if (SceneObject* found = Walk::Below(root, wanted)) return found;
    return {};
}

// Detach comes after DestroyBelow because the hooks run there may still walk up through parent.
// Only the top object is retired; those below stay in its children list and go with it.
void SceneObject::Destroy() {
    if (destroyed) return;
    DestroyBelow();
    Detach();
    Retire(this);
}

void SceneObject::DestroyBelow() {
    // Set before any hook runs, so a hook that calls Destroy on this object again returns at once.
    destroyed = true;
    // Children first, as their components may still reach up to their parents' while they go.
    for (SceneObject* child : children) child->DestroyBelow();
    for (auto& component : components) {
        if (component->destroyed) continue;
        component->SetLive(false);
        component->destroyed = true;
        Contain("OnDestroy", [&] { component->OnDestroy(); });
        component->Expire();
    }
    activeInHierarchy = false;
    Expire();
}

void SceneObject::Detach() {
    // The counts come off the ancestors first, as the loop needs the parent link that is cleared
    // at the end.
    if (moveWatchers)
        for (SceneObject* at = parent; at; at = at->parent) at->moveWatchers -= moveWatchers;
    if (parent) {
        std::erase(parent->children, this);
    } else {
        scene->RemoveRoot(this);
    }
    parent = nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active || destroyed) return;
    activeSelf = active;
    UpdateLive(!parent || parent->activeInHierarchy);
}

// An object is live when it and every ancestor are active. A node whose state does not change
// stops the walk: switching on a parent leaves a child that is itself inactive, and all below it,
// untouched.
void SceneObject::UpdateLive(bool parentActive) {
    bool nowActive = parentActive && activeSelf;
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    // By index, and re-checked: a hook may add or destroy components and children.
    for (std::size_t i = 0; i < components.size() && !destroyed; ++i) {
        Component* component = components[i].get();
        component->SetLive(nowActive && component->enabled);
    }
    for (std::size_t i = 0; i < children.size() && !destroyed; ++i)
        children[i]->UpdateLive(activeInHierarchy);
}

void SceneObject::KeepAcrossLoads() {
    if (parent) {
        Log::Warning("only a top-level object can be kept across loads, not {}", name);
        return;
    }
    if (scene == &Scene::Kept()) return;
    // The scene pointer still names the old scene here; the walk below changes it, so the AddRoot
    // at the end goes to the kept scene.
    scene->RemoveRoot(this);
    struct Walk {
        static void Move(SceneObject* object, Scene* to) {
            object->scene = to;
            for (SceneObject* child : object->children) Move(child, to);
        }
    };
    Walk::Move(this, &Scene::Kept());
    scene->AddRoot(this);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorld) {
    SceneObject* target = newParent.Get();
    if (target == parent || destroyed) return;
    // Walking up from the target catches both the object itself and anything below it, before the
    // tree is touched, so a refused move changes nothing.
    for (SceneObject* at = target; at; at = at->parent) {
        if (at == this) throw std::logic_error(fmt::format("{} cannot become a child of itself", name));
    }
    // Read while the old parent is still linked, as the world transform is worked out through it.
    Vec3 worldPosition = WorldPosition();
    float worldRotation = WorldRotation();
    Vec2 worldScale = WorldScale();
    Detach();
    if (target) {
        parent = target;
        target->children.push_back(this);
        for (SceneObject* at = target; at; at = at->parent) at->moveWatchers += moveWatchers;
    } else {
        Scene::Active().AddRoot(this);
    }
    Scene* newScene = target ? target->scene : &Scene::Active();
    if (newScene != scene) {
        struct Walk {
            static void Move(SceneObject* object, Scene* to) {
                object->scene = to;
                for (SceneObject* child : object->children) Move(child, to);
            }
        };
        Walk::Move(this, newScene);
    }
    if (keepWorld) {
        // The local place is the world place with the parent's taken out: turned 90 degrees under
        // a parent at 30 gives 60, and scale 2 under a parent of scale 4 gives 0.5. A parent scale
        // of 0 gives 0 instead of dividing by it.
        Vec2 parentScale = target ? target->WorldScale() : Vec2{1, 1};
        float parentRotation = target ? target->WorldRotation() : 0;
        Vec2 local = target ? target->ToLocal(worldPosition.XY()) : worldPosition.XY();
        float parentZ = target ? target->WorldPosition().z : 0;
        localPosition = {local, worldPosition.z - parentZ};
        localRotation = worldRotation - parentRotation;
        localScale = {parentScale.x ? worldScale.x / parentScale.x : 0,
                      parentScale.y ? worldScale.y / parentScale.y : 0};
    }
    MarkMoved();
    UpdateLive(!parent || parent->activeInHierarchy);
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : scene->roots;
    return std::size_t(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent ? parent->children : scene->roots;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    siblings.erase(at);
    // The index counts places after the object is taken out: in A, B, C, moving A to 1 gives B, A,
    // C. Anything past the end is clamped to the end, which SetAsLastSibling relies on.
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(~std::size_t(0));
}

Ref<SceneObject> SceneObject::Find(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
        if (auto found = child->Find(childName)) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindPath(std::string_view path) const {
    const SceneObject* at = this;
    // An empty path gives this object itself. Each step takes the first child of that name and
    // never tries a second one, so with two children called Panel only the first is searched for
    // OKButton.
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == path.npos ? std::string_view() : path.substr(slash + 1);
        auto next = std::find_if(at->children.begin(), at->children.end(),
                                 [step](SceneObject* child) { return child->name == step; });
        at = next == at->children.end() ? nullptr : *next;
    }
    return const_cast<SceneObject*>(at);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    for (SceneObject* at = parent; at; at = at->parent)
        if (at == &ancestor) return true;
    return false;
}

void SceneObject::Attach(Component* component) {
    if (destroyed) {
        delete component;
        throw std::logic_error(fmt::format("added a component to {} after it was destroyed", name));
    }
    component->object = this;
    components.emplace_back(component);
    component->SetLive(activeInHierarchy);
}

void SceneObject::RemoveComponent(Component* component) {
    if (component->movesNoticed)
        for (SceneObject* at = this; at; at = at->parent) --at->moveWatchers;
    auto found = std::find_if(components.begin(), components.end(),
                              [component](auto& owned) { return owned.get() == component; });
    if (found == components.end()) return;
    // Ownership is given up before the erase, which would otherwise delete the component before
    // Retire gets it.
    found->release();
    components.erase(found);
    Retire(component);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation) return;
    localRotation = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

// A stale object has a stale subtree, because World on a child brings its parent up to date first.
// That is why the walk may stop at a node that is already stale, unless a watcher at or below it
// still wants its notice.
void SceneObject::MarkMoved() {
    // A subtree that is already dirty and watched by no one needs no walk.
    if (worldDirty && !moveWatchers) return;
    worldDirty = true;
    if (moveWatchers) {
        for (auto& component : components)
            if (component->movesNoticed && component->live) Contain("OnMoved", [&] { component->OnMoved(); });
    }
    for (SceneObject* child : children) child->MarkMoved();
}

const SceneObject::Affine& SceneObject::World() const {
    if (!worldDirty) return world;
    float radians = localRotation * std::numbers::pi_v<float> / 180;
    float cos = std::cos(radians), sin = std::sin(radians);
    // Scale applies first, then the turn: 90 degrees with scale (2, 1) takes the point (1, 0) to
    // (0, 2). The z value is only added up, never turned or scaled.
    Affine local{cos * localScale.x, sin * localScale.x, -sin * localScale.y, cos * localScale.y,
                 localPosition.x,    localPosition.y,    localPosition.z};
    if (!parent) {
        world = local;
    } else {
        const Affine& p = parent->World();
        world = {p.a * local.a + p.c * local.b,
                 p.b * local.a + p.d * local.b,
                 p.a * local.c + p.c * local.d,
                 p.b * local.c + p.d * local.d,
                 p.a * local.tx + p.c * local.ty + p.tx,
                 p.b * local.tx + p.d * local.ty + p.ty,
                 p.z + local.z};
    }
    worldDirty = false;
    return world;
}

Vec3 SceneObject::WorldPosition() const {
    const Affine& w = World();
    return {w.tx, w.ty, w.z};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    Vec2 local = parent->ToLocal(position.XY());
    SetLocalPosition({local, position.z - parent->WorldPosition().z});
}

Vec2 SceneObject::WorldScale() const {
    const Affine& w = World();
    // The x scale is the length of the x axis and so never negative; a mirror shows up in y. Scale
    // (-2, 3) reads back as (2, -3), with WorldRotation giving the matching half turn.
    float determinant = w.a * w.d - w.b * w.c;
    float sx = std::hypot(w.a, w.b);
    return {sx, sx > 0 ? determinant / sx : std::hypot(w.c, w.d)};
}

float SceneObject::WorldRotation() const {
    const Affine& w = World();
    return std::atan2(w.b, w.a) * 180 / std::numbers::pi_v<float>;
}

Vec2 SceneObject::ToWorld(Vec2 p) const {
    const Affine& w = World();
    return {w.a * p.x + w.c * p.y + w.tx, w.b * p.x + w.d * p.y + w.ty};
}

Vec2 SceneObject::ToLocal(Vec2 p) const {
    const Affine& w = World();
    float determinant = w.a * w.d - w.b * w.c;
    // A scale of 0 on either axis has no inverse, so the point cannot be mapped back. Otherwise an
    // object at (10, 0) with scale 2 takes world (14, 0) to local (2, 0).
    if (determinant == 0) return {};
    float x = p.x - w.tx, y = p.y - w.ty;
    return {(w.d * x - w.c * y) / determinant, (-w.b * x + w.a * y) / determinant};
}

Scene& SceneObject::OwningScene() const {
    return *scene;
}

}  // namespace Quenvar
