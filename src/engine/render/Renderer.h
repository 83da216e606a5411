#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Quenvar {

/// Draws onto the host's window (or its offscreen frame). Each frame, cameras and canvases add to
/// `Frame()`; the host then clears, draws that list and presents it, so nothing is drawn mid-frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// This frame's list. Its bounds follow the output size.
    DrawList& Frame() { return frame; }

    /// Fills the whole output with one colour.
    virtual void Clear(Color color) = 0;
    /// Draws a list in sort-key order, in as few batches as its textures and clips allow.
    virtual void Draw(DrawList& list) = 0;
    /// What the output shows now, straight alpha, rows from the top.
    virtual Image ReadPixels() = 0;

    /// How many batches the last `Draw` sent, for tests and benchmarks.
    virtual int LastBatchCount() const = 0;

    /// Clears, draws `Frame()` and empties it for the next frame. The host calls it before presenting.
    void DrawFrame(Color background = {0, 0, 0, 1}) {
        Clear(background);
        Draw(frame);
        frame.Clear();
        frame.SetBounds(Width(), Height());
    }

protected:
    DrawList frame;
};

}  // namespace Quenvar
