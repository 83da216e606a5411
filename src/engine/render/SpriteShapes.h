#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Transform2D.h"

/// The ways a sprite fills a rectangle, shared by scene sprites and interface images. Each draws into
/// `local` (a rectangle in the shape's own units, Y up), carried to pixels by `toPixels`.
namespace Quenvar {
class TemplateNode;
}  // namespace Quenvar

namespace Quenvar::SpriteShapes {

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };

/// A partly drawn picture, as for bars and timers.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    /// 0 draws nothing, 1 the whole picture.
    float amount = 1;
    /// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    /// 1 right, 2 top, 3 left.
    int origin = 0;
    /// For radial fills, the direction of the sweep.
    bool clockwise = true;
    constexpr bool operator==(const Fill&) const = default;
};

/// The fill a template's sprite or image asks for: "fill" (horizontal, vertical or radial),
/// "fillAmount", "fillOrigin" and "clockwise". Nothing when it names no "fill".
std::optional<Fill> FillOf(const TemplateNode& node);

/// The picture stretched over `local`.
void Simple(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color);
/// Nine-slice: the corners keep their size (border pixels × `unitsPerBorderPixel`, shrunk alike when
/// `local` is too small for them), edges stretch one way and the centre both.
void Sliced(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
            float unitsPerBorderPixel, bool fillCenter = true);
/// The part of a nine-slice inside `visible` (in the same units as `local`): how a sliced bar fills.
void SlicedPart(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Rect visible,
                Color color, float unitsPerBorderPixel);
/// The rectangle a horizontal or vertical fill leaves visible; all of `local` for a radial one.
Rect FilledPart(Rect local, const Fill& fill);
/// The picture repeated at its own size (its pixels × `unitsPerPixel`) from the bottom left, the last row
/// and column cut to fit.
void Tiled(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
           float unitsPerPixel);
/// Part of the picture, stretched over `local` as `Simple` draws it.
void Filled(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
            const Fill& fill);

}  // namespace Quenvar::SpriteShapes
