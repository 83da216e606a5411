#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform2D.h"

namespace Quenvar {

/// A colour as a vertex carries it: 8 bits a channel, premultiplied by alpha.
struct VertexColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static VertexColor Premultiplied(Color color);
    constexpr bool operator==(const VertexColor&) const = default;
};

/// One corner of a triangle: where it is in pixels (from the top left), its colour, and where it samples
/// its texture (0 to 1 across the whole texture). Laid out as the drawing library wants it, so a list goes
/// to it without a copy.
struct Vertex {
    Vec2 position;
    VertexColor color;
    Vec2 uv;
};

/// Pixel columns towards whose edges drawing fades out: fully drawn from `left + width` to `right - width`,
/// fading linearly to nothing at `left` and at `right`. A width of 0 fades nothing.
struct EdgeFade {
    float left = 0;
    float right = 0;
    float width = 0;

    /// How much of a colour at pixel column `x` is drawn, from 0 to 1.
    float At(float x) const;
    constexpr bool operator==(const EdgeFade&) const = default;
};

/// What to draw this frame: textured, coloured triangles, each under a clip rectangle and a sort key.
/// Drawing sorts by key (keeping the order of equal keys) and sends runs that share a texture and a clip
/// as one batch. Cleared lists keep their memory, so a steady frame allocates nothing.
class DrawList {
public:
    DrawList();

    void Clear();

    /// Triangles added from now on sort by `key`; see `SortKey`.
    void SetSortKey(std::uint64_t key) { sortKey = key; }
    std::uint64_t CurrentSortKey() const { return sortKey; }

    /// Limits what follows to `pixels`, inside any clip already in force.
    void PushClip(PixelRect pixels);
    void PopClip();
    /// The clip in force; the whole output when none is pushed.
    PixelRect CurrentClip() const { return clips[clipStack.back()]; }
    /// The output's size, which bounds every clip. The renderer sets it before each frame.
    void SetBounds(int width, int height);
    /// Quads added from now on fade out towards the fade's edges: each is cut where the fade's slopes
    /// begin and end, so that its corners carry the fade exactly. Other triangles are drawn as given.
    void SetEdgeFade(EdgeFade fade) { edgeFade = fade; }

    /// Triangles by index into `vertices`, three indices each. Indices out of range drop the whole call.
    void AddTriangles(const Texture& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// A quad from four corners in order around it (any winding), sampling `uv` (0 to 1, from the top left).
    void AddQuad(const Texture& texture, const Vec2 (&corners)[4], Rect uv, Color color);
    /// `local` (a rectangle in a shape's own units, Y up) carried to pixels by `toPixels`; `uv` as above.
    void AddRect(const Texture& texture, const Transform2D& toPixels, Rect local, Rect uv, Color color);
    /// A solid rectangle in pixels.
    void AddSolid(PixelRect pixels, Color color);
    void AddSolid(const Transform2D& toPixels, Rect local, Color color);

    // Reading back, for the renderer and for tests.
    struct Command {
        Texture texture;
        std::uint64_t key = 0;
        std::uint32_t clip = 0;
        std::uint32_t sequence = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Command> Commands() const { return commands; }
    const PixelRect& Clip(std::uint32_t index) const { return clips[index]; }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }

    /// The commands in drawing order: by key, then in the order they were added. Reuses its memory.
    std::span<const std::uint32_t> SortedOrder();

private:
    /// Starts or extends the command for `texture` under the current key and clip; returns the index of
    /// the first new vertex.
    std::uint32_t Begin(const Texture& texture, std::size_t indexCount);
    /// `AddQuad` under the edge fade.
    void AddFadedQuad(const Texture& texture, const Vec2 (&corners)[4], Vec2 uvFrom, Vec2 uvTo, Color color);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Command> commands;
    std::vector<PixelRect> clips;
    std::vector<std::uint32_t> clipStack;
    std::vector<std::uint32_t> order;
    std::uint64_t sortKey = 0;
    EdgeFade edgeFade;
};

/// Sort keys: what draws first has the smaller key. A camera's pass holds its sprites, ordered by sorting
/// layer, then order in layer, then depth (farther first); interface canvases draw in passes of their own
/// above the cameras'.
namespace SortKey {

/// Passes 0 to 127 are the cameras', by depth; 128 to 255 are for screen-space overlays.
constexpr int OverlayPass = 128;

/// `layer` and `order` are signed 16-bit values; `depth` is the world z, farther (larger) first.
std::uint64_t Make(int pass, int layer, int order, float depth);
/// The first key of a pass, for what must come before everything in it (a camera's clear).
constexpr std::uint64_t PassStart(int pass) {
    return std::uint64_t(pass & 0xFF) << 56;
}
/// Keys for overlays, in the order given (0 to 127, then by `order`).
constexpr std::uint64_t Overlay(int overlay, std::uint32_t order = 0) {
    return PassStart(OverlayPass + (overlay & 0x7F)) | order;
}

}  // namespace SortKey
}  // namespace Quenvar
