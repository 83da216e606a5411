#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Pictures from the built content, by the path templates name them with ("Sprites/UI/button_magenta"):
/// Resources/<path>.png, or .jpg for photographs. Each file loads once a run.
namespace Quenvar::Sprites {

/// The picture's texture; empty (and logged once) when it is missing or damaged.
Texture LoadTexture(std::string_view path);
/// The whole picture as a sprite.
Sprite Load(std::string_view path, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

}  // namespace Quenvar::Sprites
