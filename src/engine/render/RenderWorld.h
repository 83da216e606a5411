#pragma once

#include <vector>

#include "engine/render/SpatialIndex.h"

namespace Quenvar {

class Camera;
class Drawable;
class DrawList;

/// The scene as cameras see it, for one run of the game: the live cameras, the spatial index of
/// drawables, and the frame's drawing, which runs in the engine's drawing stage.
class RenderWorld {
public:
    RenderWorld();
    RenderWorld(const RenderWorld&) = delete;

    static RenderWorld& Current();

    SpatialIndex& Index() { return index; }
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    /// Live cameras in drawing order: by depth, then in the order they came.
    const std::vector<Camera*>& Cameras();

    /// Every camera draws into `list`, in order, for a screen of `width` by `height` pixels.
    void DrawCameras(DrawList& list, int width, int height);

    /// Scratch space for a camera's query, kept so that a steady frame allocates nothing.
    std::vector<Drawable*>& Found() { return found; }

private:
    SpatialIndex index;
    std::vector<Camera*> cameras;
    std::vector<Drawable*> found;
    bool sorted = true;
};

}  // namespace Quenvar
