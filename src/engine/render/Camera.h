#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Transform2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

/// An orthographic view of the scene from its object's position (its turn is not applied). Cameras draw
/// in depth order, each into its viewport, and each only the drawables on the layers its culling mask
/// selects and in its view: the spatial index answers which, so off-screen objects cost nothing.
class Camera : public Component {
public:
    enum class Clearing : std::uint8_t {
        /// Fills the viewport with the background colour first.
        SolidColor,
        /// Draws over what earlier cameras drew.
        Nothing,
    };

    /// Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    Clearing ClearMode() const { return clearing; }
    void SetClearMode(Clearing mode) { clearing = mode; }
    /// Bit n selects drawables on layer n.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    /// Smaller depths draw first.
    float Depth() const { return depth; }
    void SetDepth(float newDepth);
    /// The part of the screen it draws on, 0 to 1 from the bottom left.
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect area) { viewport = area; }

    /// The camera that pointer picking and world-space effects use: the one marked main, else the live
    /// camera drawn first. Null when there is none.
    static Camera* Main();
    void MarkMain();

    // Conversions, for a screen of the host's size; pixels are from the top left.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    /// The world rectangle in view.
    Rect WorldView() const;
    PixelRect ViewportPixels() const;
    /// The same for a screen of a given size.
    Transform2D WorldToPixels(int width, int height) const;
    Rect WorldView(int width, int height) const;
    PixelRect ViewportPixels(int width, int height) const;

    /// Draws what it sees into `list` in pass `pass`; returns how many drawables it drew. The frame's
    /// drawing stage calls it for every camera.
    int Render(DrawList& list, int width, int height, int pass);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float orthographicSize = 5;
    Color background = Color::Hex(0x120B2E);
    Clearing clearing = Clearing::SolidColor;
    std::uint32_t cullingMask = ~0u;
    float depth = 0;
    Rect viewport{0, 0, 1, 1};
};

}  // namespace Quenvar
