/*
 * Keeps the list of loaded scenes and carries out loads, at once or queued for a later frame. The
 * scene at the front of the list is the active one, and the kept scene sits outside the list, so a
 * load that replaces everything passes it by. Load takes only names from the build list, so
 * SetBuildList has to come first; without a builder a scene is made but left empty. LoadAsync just
 * queues a request, which Advance later hands to Load.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

struct Loaded {
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("Kept", -1);
    /// The active scene first, then those added beside it.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::string> buildList;
    Scenes::Builder builder;
    struct Request {
        std::shared_ptr<Scenes::Pending> pending;
        std::function<void()> done;
    };
    std::vector<Request> requests;
};

Loaded& State() {
    static Loaded state;
    return state;
}

}  // namespace

Scene::~Scene() {
    DestroyAll();
}

Scene& Scene::Active() {
    auto& scenes = State().scenes;
    // Before any load, objects go into an unnamed first scene.
    if (scenes.empty()) scenes.push_back(std::make_unique<Scene>("", 0));
    return *scenes.front();
}

Scene& Scene::Kept() {
    return *State().kept;
}

std::vector<Scene*> Scene::All() {
    std::vector<Scene*> all{State().kept.get()};
    for (auto& scene : State().scenes) all.push_back(scene.get());
    return all;
}

void Scene::AddRoot(SceneObject* object) {
    roots.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object) {
    std::erase(roots, object);
}

// Reading back() afresh on each turn copes with OnDestroy hooks that add or destroy other roots.
// Roots go last first: A, B, C are destroyed as C, B, A.
void Scene::DestroyAll() {
    // Destroying a root removes it from the list.
    while (!roots.empty()) roots.back()->Destroy();
}

void Scenes::SetBuildList(std::vector<std::string> names) {
    State().buildList = std::move(names);
}

void Scenes::SetBuilder(Builder builder) {
    State().builder = std::move(builder);
}

bool Scenes::Has(std::string_view name) {
    auto& list = State().buildList;
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string Scenes::NameOf(int buildIndex) {
    auto& list = State().buildList;
    if (buildIndex < 0 || std::size_t(buildIndex) >= list.size())
        throw std::out_of_range(fmt::format("there is no scene of build index {}", buildIndex));
    return list[std::size_t(buildIndex)];
}

void Scenes::Load(std::string_view name, bool additive) {
    Loaded& state = State();
    // Checked before anything is torn down, so an unknown name leaves the current scenes as they
    // were.
    if (!Has(name)) throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", name));
    auto& list = state.buildList;
    int index = int(std::find(list.begin(), list.end(), name) - list.begin());
    auto scene = std::make_unique<Scene>(std::string(name), index);
    Scene* made = scene.get();
    if (additive) {
        // Called for its side effect: with no scene loaded yet it makes the unnamed first one, so
        // the added scene does not land at the front and become active.
        Scene::Active();
        state.scenes.push_back(std::move(scene));
    } else {
        // The old scenes go first, so that their objects' OnDestroy runs before the new ones wake.
        auto old = std::move(state.scenes);
        state.scenes.clear();
        for (auto& gone : old) gone->DestroyAll();
        state.scenes.push_back(std::move(scene));
    }
    if (!state.builder) return;
    // Builders make top-level objects in the active scene; an additive scene is made active meanwhile.
    if (additive) std::swap(state.scenes.front(), state.scenes.back());
    // With scenes A and B loaded and C added, the list reads C, B, A during the build and A, B, C
    // again after it, even when the builder throws.
    try {
        state.builder(*made);
    } catch (...) {
        if (additive) std::swap(state.scenes.front(), state.scenes.back());
        throw;
    }
    if (additive) std::swap(state.scenes.front(), state.scenes.back());
}

std::shared_ptr<Scenes::Pending> Scenes::LoadAsync(std::string_view name, bool additive,
                                                   std::function<void()> done) {
    auto pending = std::make_shared<Pending>();
    pending->name = name;
    pending->additive = additive;
    State().requests.push_back({pending, std::move(done)});
    return pending;
}

void Scenes::Advance() {
    auto& requests = State().requests;
    if (requests.empty()) return;
    // Loads complete in the order asked for; one held back holds back those after it.
    std::size_t finished = 0;
    while (finished < requests.size() && requests[finished].pending->allowActivation) ++finished;
    // Taken out of the queue before any of them runs, as a builder or callback may call LoadAsync
    // and grow the queue. With three requests and the second held back, only the first is due.
    std::vector<Loaded::Request> due(std::make_move_iterator(requests.begin()),
                                     std::make_move_iterator(requests.begin() + std::ptrdiff_t(finished)));
    requests.erase(requests.begin(), requests.begin() + std::ptrdiff_t(finished));
    for (auto& request : due) {
        Contain("scene load", [&] { Load(request.pending->name, request.pending->additive); });
        request.pending->done = true;
        if (request.done) Contain("scene loaded", request.done);
    }
}

// Requests still queued are dropped without their callbacks. The kept scene is emptied but not
// replaced, so references from Kept() stay valid; the build list and builder stay too.
void Scenes::Reset() {
    Loaded& state = State();
    state.requests.clear();
    for (auto& scene : state.scenes) scene->DestroyAll();
    state.scenes.clear();
    state.kept->DestroyAll();
}

}  // namespace Quenvar
