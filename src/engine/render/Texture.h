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

/// A picture to draw from: a shared handle, cheap to copy, that may be empty. Its pixels are premultiplied
/// by alpha (or edges go dark where pictures are scaled), and the renderer uploads them on first use, so a
/// texture can be decoded on any thread. A decoded picture keeps its file's bytes, and once the renderer
/// holds it the decoded pixels are let go: a renderer that wants them again (a new one, or one that lost
/// its textures) decodes them afresh. Textures made for text or video are written to after they are made;
/// they keep their pixels, and the renderer uploads what changed.
///
/// A picture may be stored smaller than the size it is drawn as (a rendition for a small window): sprites,
/// borders and texture coordinates are measured in the drawn size, `Width` and `Height`.
class Texture {
    struct Data;

public:
    /// An empty texture, which draws nothing.
    Texture() = default;

    /// A PNG or JPEG. A damaged or missing picture is logged, naming `name`, and gives an empty texture.
    /// `drawnWidth` × `drawnHeight`, when given, is the size the picture stands for when the file holds a
    /// smaller rendition of it.
    static Texture Decode(std::span<const std::byte> bytes, std::string_view name, int drawnWidth = 0,
                          int drawnHeight = 0);
    static Texture Load(const std::filesystem::path& file);
    /// Straight-alpha pixels; premultiplies them.
    static Texture FromImage(Image image, std::string name = {});
    /// Pixels that are already premultiplied.
    static Texture FromPremultiplied(Image image, std::string name = {});
    /// One opaque white pixel: what solid shapes are drawn with, so that every draw is textured.
    static const Texture& White();

    explicit operator bool() const { return data != nullptr; }
    /// The size it is drawn as.
    int Width() const;
    int Height() const;
    const std::string& Name() const;
    /// Premultiplied pixels; empty while they are let go (see `RestorePixels`).
    const Image& Pixels() const;

    /// For the renderer: makes sure `Pixels` holds the picture, decoding it again when it was let go.
    /// False when there is nothing to draw.
    bool RestorePixels();
    /// For the renderer, once it holds the picture: lets the pixels go when they can be decoded again.
    void ReleasePixels();
    /// Takes another file of the same picture (a rendition for a new window size), keeping the drawn size;
    /// the renderer uploads it anew. False, and nothing changes, when the bytes do not decode.
    bool Redecode(std::span<const std::byte> bytes);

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

    /// A handle that does not keep the picture alive: for a cache of the pictures in use.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(const Texture& texture) : data(texture.data) {}
        /// The picture while any texture holds it; empty after.
        Texture Lock() const { return Texture(data.lock()); }

    private:
        std::weak_ptr<Data> data;
    };

    /// The ids of textures whose last handle has gone, for the renderer to free their uploads. Any thread
    /// may let a texture go; the renderer collects on the main thread.
    static void TakeReleased(std::vector<std::uint64_t>& into);

private:
    explicit Texture(std::shared_ptr<Data> data) : data(std::move(data)) {}
    std::shared_ptr<Data> data;
};

}  // namespace Quenvar
