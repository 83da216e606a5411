/*
 * Keeps the live cameras in depth order and has each draw into the frame's list. The drawing stage
 * asks for the current world when it runs instead of holding on to the one that added it. Adding a
 * camera only marks the order as stale, and sorting waits until the order is asked for.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Quenvar {

RenderWorld::RenderWorld() {
    // Made on first use in a run, and ended with it, so the drawing stage is added once a run.
    if (Engine::IsRunning()) {
        Engine::AddSystem(Engine::Stage::Draw, [] {
            Renderer& renderer = Engine::CurrentHost().Graphics();
            Current().DrawCameras(renderer.Frame(), renderer.Width(), renderer.Height());
        });
    }
}

RenderWorld& RenderWorld::Current() {
    return Shared<RenderWorld>();
}

void RenderWorld::AddCamera(Camera& camera) {
    if (std::find(cameras.begin(), cameras.end(), &camera) != cameras.end()) return;
    cameras.push_back(&camera);
    sorted = false;
}

void RenderWorld::RemoveCamera(Camera& camera) {
    std::erase(cameras, &camera);
}

const std::vector<Camera*>& RenderWorld::Cameras() {
    if (!sorted) {
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        sorted = true;
    }
    return cameras;
}

void RenderWorld::DrawCameras(DrawList& list, int width, int height) {
    // Only `AddCamera` clears the flag, so a depth changed since the last sort has to be found
    // here. The check is one pass over the cameras, and a sort follows only when it fails.
    sorted = sorted && std::is_sorted(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
                 return a->Depth() < b->Depth();
             });
    const auto& inOrder = Cameras();
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        inOrder[i]->Render(list, width, height, std::min(int(i), SortKey::OverlayPass - 1));
}

}  // namespace Quenvar
