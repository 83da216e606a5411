#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Pictures from the built content, by the path templates name them with ("Sprites/UI/button_magenta"):
/// Resources/<path>.png, or .jpg for photographs. A drawn picture also comes as "<path>@1x.png", rendered
/// at one pixel a reference unit, for windows no larger than the reference size (720 × 1280): such a
/// window gets that rendition, at a quarter of the memory or less, and a larger one the full picture.
/// Either is drawn at the full picture's size. A picture loads once while it is in use, and goes when
/// the last thing that shows or holds it lets it go.
namespace Quenvar::Sprites {

/// The picture's texture; empty (and logged once) when it is missing or damaged.
Texture LoadTexture(std::string_view path);
/// The whole picture as a sprite.
Sprite Load(std::string_view path, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

/// The window now has this size in pixels: the pictures in use take the rendition it wants. The engine
/// calls it when the window is resized.
void FitWindow(int width, int height);

}  // namespace Quenvar::Sprites
