#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

namespace Quenvar {

/// A picture to draw from: a shared handle, cheap to copy, that may be empty. Its pixels are kept in
/// memory, premultiplied by alpha (or edges go dark where pictures are scaled), and the renderer uploads
/// them on first use, so a texture can be decoded on any thread. Textures made for text are written to
/// after they are made; the renderer uploads what changed.
class Texture {
public:
    /// An empty texture, which draws nothing.
    Texture() = default;

    /// A PNG or JPEG. A damaged or missing picture is logged, naming `name`, and gives an empty texture.
    static Texture Decode(std::span<const std::byte> bytes, std::string_view name);
    static Texture Load(const std::filesystem::path& file);
    /// Straight-alpha pixels; premultiplies them.
    static Texture FromImage(Image image, std::string name = {});
    /// Pixels that are already premultiplied.
    static Texture FromPremultiplied(Image image, std::string name = {});
    /// One opaque white pixel: what solid shapes are drawn with, so that every draw is textured.
    static const Texture& White();

    explicit operator bool() const { return data != nullptr; }
    int Width() const;
    int Height() const;
    const std::string& Name() const;
    /// Premultiplied pixels.
    const Image& Pixels() const;

    /// Copies premultiplied pixels into `area`; the renderer uploads them before the next draw.
    void Write(PixelRect area, const Image& source, int sourceX = 0, int sourceY = 0);
    /// Clears to transparent.
    void Erase();

    /// Unique to these pixels for the life of the program; the renderer files its uploads under it.
    std::uint64_t Id() const;
    /// Goes up whenever the pixels change.
    std::uint64_t Version() const;
    /// The band of rows written since the last call, for uploading only those; empty when none were.
    PixelRect TakeChanged();

    bool operator==(const Texture& o) const { return data == o.data; }

    /// The ids of textures whose last handle has gone, for the renderer to free their uploads. Any thread
    /// may let a texture go; the renderer collects on the main thread.
    static void TakeReleased(std::vector<std::uint64_t>& into);

private:
    struct Data;
    explicit Texture(std::shared_ptr<Data> data) : data(std::move(data)) {}
    std::shared_ptr<Data> data;
};

}  // namespace Quenvar
