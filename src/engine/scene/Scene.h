#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// A set of top-level objects loaded together. One scene is active at a time; the objects kept across
/// loads live in a scene of their own that is never unloaded.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

    /// The scene that new top-level objects join.
    static Scene& Active();
    /// The scene of objects kept across loads.
    static Scene& Kept();
    /// Every live scene, the kept one first.
    static std::vector<Scene*> All();

private:
    friend class SceneObject;
    friend class Scenes;

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void DestroyAll();

    std::string name;
    int buildIndex;
    std::vector<SceneObject*> roots;
};

/// Loads scenes by name or build index, at once or over later frames. What a scene holds comes from its
/// builder, which the template loader installs; the engine itself knows no scene's content.
class Scenes {
public:
    /// Fills a freshly made, empty, active scene. Throws when there is no scene of that name.
    using Builder = std::function<void(Scene& scene)>;

    /// The names of the scenes in build order, so that they can be loaded by index too.
    static void SetBuildList(std::vector<std::string> names);
    static void SetBuilder(Builder builder);
    /// Whether a scene of this name can be loaded.
    static bool Has(std::string_view name);
    static std::string NameOf(int buildIndex);

    /// Replaces the active scene (or, with `additive`, adds one beside it) now.
    static void Load(std::string_view name, bool additive = false);

    /// A load that completes on a later frame. Until `allowActivation` is set the new scene is held back.
    class Pending {
    public:
        bool Done() const { return done; }
        float Progress() const { return done ? 1.0f : 0.9f; }
        bool allowActivation = true;

    private:
        friend class Scenes;
        std::string name;
        bool additive = false;
        bool done = false;
    };
    /// Starts a load on the next frame; `done` is called once the scene is in place.
    static std::shared_ptr<Pending> LoadAsync(std::string_view name, bool additive = false,
                                              std::function<void()> done = {});

    /// Completes the loads that are due. The engine calls it once a frame.
    static void Advance();
    /// Drops every scene, kept ones too, for a fresh start in the same process.
    static void Reset();
};

}  // namespace Quenvar
