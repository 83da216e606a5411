#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Quenvar {

/// Pixels in memory: rows from the top, four bytes a pixel in R, G, B, A order. Whether the colour is
/// premultiplied by alpha is up to the one who holds it; `Texture` keeps its pixels premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int width, int height) : width(width), height(height), rgba(std::size_t(width) * height * 4) {}

    /// Decodes a PNG or JPEG. A damaged or unknown picture gives nothing, and `error` says why.
    static std::optional<Image> Decode(std::span<const std::byte> bytes, std::string* error = nullptr);
    static std::optional<Image> Load(const std::filesystem::path& file, std::string* error = nullptr);
    /// Writes a PNG; false when it could not.
    bool SavePng(const std::filesystem::path& file) const;

    bool Empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    std::uint8_t* Row(int y) { return rgba.data() + std::size_t(y) * width * 4; }
    const std::uint8_t* Row(int y) const { return rgba.data() + std::size_t(y) * width * 4; }

    /// Multiplies each colour by its alpha, as drawing with premultiplied blending wants.
    void Premultiply();
    /// The opposite, for saving what the screen shows as a picture.
    void Unpremultiply();
};

}  // namespace Quenvar
