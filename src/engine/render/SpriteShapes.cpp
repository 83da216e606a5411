/*
 * Builds the quads and triangles that show a sprite plain, nine-sliced, tiled or partly filled,
 * and adds them to a DrawList. Shapes are worked out in `local` with Y up; `toPixels` carries the
 * positions, and texture coordinates come from the sprite's Uv or UvOf. Sliced and SlicedPart
 * share SlicedCells, and cells, tiles and straight fills go through AddCell, which drops empty
 * ones. Radial fills build their own triangle fan. Nothing is kept between calls.
 */
#include "engine/render/SpriteShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/Template.h"

namespace Quenvar::SpriteShapes {
namespace {

/// No rectangle is tiled with more pictures than this; past it a tile is too small to see anyway.
constexpr int MaxTiles = 4096;

/// A point of `local` (fractions across it from the bottom left) to its texture coordinate.
Vec2 UvAt(const Rect& uv, float fx, float fy) {
    // Fraction 0 is the picture's bottom, which in texture coordinates is the larger y, `uv.y +
    // uv.height`.
    return {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height};
}

/// A grid quad: local rectangle and the part of the sprite it samples.
void AddCell(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Rect part,
             Color color) {
    if (local.width <= 0 || local.height <= 0) return;
    list.AddRect(sprite.texture, toPixels, local, sprite.UvOf(part), color);
}

/// The nine cells of a slice, each cut to `visible` with its texture coordinates cut alike.
void SlicedCells(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Rect visible,
                 Color color, float unitsPerBorderPixel, bool fillCenter) {
    const SpriteBorders& b = sprite.border;
    float width = float(sprite.rect.width), height = float(sprite.rect.height);
    float left = b.left * unitsPerBorderPixel, right = b.right * unitsPerBorderPixel;
    float bottom = b.bottom * unitsPerBorderPixel, top = b.top * unitsPerBorderPixel;
    // Too small for its corners: shrink them together rather than let them overlap.
    if (left + right > local.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column has no width left.
        float k = local.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > local.height && bottom + top > 0) {
        float k = local.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    std::array<float, 4> xs{local.x, local.x + left, local.x + local.width - right, local.x + local.width};
    std::array<float, 4> ys{local.y, local.y + bottom, local.y + local.height - top, local.y + local.height};
    // Taken from the border's own pixels, not the shrunk sizes, so a shrunken corner still shows
    // all of its picture. A 10 pixel border on a 40 pixel wide picture ends at 0.25.
    std::array<float, 4> us{0, b.left / width, 1 - b.right / width, 1};
    std::array<float, 4> vs{0, b.bottom / height, 1 - b.top / height, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) continue;
            Rect cell = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            Rect shown = cell.Intersect(visible);
            // A side without a border makes a cell of no width or height. Skipping it also keeps
            // the divisions below from dividing by zero.
            if (shown.width <= 0 || shown.height <= 0 || cell.width <= 0 || cell.height <= 0) continue;
            // Where the shown part lies across the cell, carried to the cell's part of the picture.
            float fx0 = (shown.x - cell.x) / cell.width, fx1 = (shown.x + shown.width - cell.x) / cell.width;
            float fy0 = (shown.y - cell.y) / cell.height,
                  fy1 = (shown.y + shown.height - cell.y) / cell.height;
            // If a cell runs from 10 to 30 and the visible part stops at 15, fx1 is 0.25, and a
            // column that samples 0.2 to 0.8 stops at 0.35. The picture is cut there, not
            // squeezed.
            float u0 = Lerp(us[column], us[column + 1], fx0), u1 = Lerp(us[column], us[column + 1], fx1);
            float v0 = Lerp(vs[row], vs[row + 1], fy0), v1 = Lerp(vs[row], vs[row + 1], fy1);
            AddCell(list, sprite, toPixels, shown, Rect::FromCorners({u0, v0}, {u1, v1}), color);
        }
    }
}

}  // namespace

void Simple(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color) {
    if (!sprite) return;
    list.AddRect(sprite.texture, toPixels, local, sprite.Uv(), color);
}

void Sliced(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
            float unitsPerBorderPixel, bool fillCenter) {
    if (!sprite) return;
    if (!sprite.border.Any()) return Simple(list, sprite, toPixels, local, color);
    SlicedCells(list, sprite, toPixels, local, local, color, unitsPerBorderPixel, fillCenter);
}

void SlicedPart(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Rect visible,
                Color color, float unitsPerBorderPixel) {
    if (!sprite) return;
    SlicedCells(list, sprite, toPixels, local, visible, color, unitsPerBorderPixel, true);
}

// Cuts the rectangle by the clamped amount, from the far side when the origin is 1 and from the
// left or bottom for any other value. An amount of 0.25 with origin 1 on a rectangle 8 wide at x 0
// leaves x 6 to 8.
Rect FilledPart(Rect local, const Fill& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (fill.method == FillMethod::Horizontal) {
        float from = fill.origin == 1 ? 1 - amount : 0;
        return {local.x + from * local.width, local.y, amount * local.width, local.height};
    }
    if (fill.method == FillMethod::Vertical) {
        float from = fill.origin == 1 ? 1 - amount : 0;
        return {local.x, local.y + from * local.height, local.width, amount * local.height};
    }
    return local;
}

void Tiled(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
           float unitsPerPixel) {
    if (!sprite || local.width <= 0 || local.height <= 0) return;
    float tileWidth = float(sprite.rect.width) * unitsPerPixel;
    float tileHeight = float(sprite.rect.height) * unitsPerPixel;
    // The loops below step by these sizes, so a step of zero would never end.
    if (tileWidth <= 0 || tileHeight <= 0) return;
    float columns = std::ceil(local.width / tileWidth), rows = std::ceil(local.height / tileHeight);
    // Counted in floats, so that a huge area over tiny tiles cannot overflow an integer before
    // this test.
    if (columns * rows > MaxTiles) return Simple(list, sprite, toPixels, local, color);
    for (float y = 0; y < local.height; y += tileHeight) {
        float h = std::min(tileHeight, local.height - y);
        for (float x = 0; x < local.width; x += tileWidth) {
            // A width of 10 with tiles of 4 gives pieces of 4, 4 and 2; the last samples the left
            // half of the picture.
            float w = std::min(tileWidth, local.width - x);
            AddCell(list, sprite, toPixels, {local.x + x, local.y + y, w, h},
                    {0, 0, w / tileWidth, h / tileHeight}, color);
        }
    }
}

void Filled(DrawList& list, const Sprite& sprite, const Transform2D& toPixels, Rect local, Color color,
            const Fill& fill) {
    if (!sprite) return;
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fill.method == FillMethod::Horizontal) {
        float from = fill.origin == 1 ? 1 - amount : 0;
        // The rectangle and the part sampled are cut by the same fractions, so filling uncovers
        // the picture without stretching it.
        return AddCell(list, sprite, toPixels,
                       {local.x + from * local.width, local.y, amount * local.width, local.height},
                       {from, 0, amount, 1}, color);
    }
    if (fill.method == FillMethod::Vertical) {
        float from = fill.origin == 1 ? 1 - amount : 0;
        return AddCell(list, sprite, toPixels,
                       {local.x, local.y + from * local.height, local.width, amount * local.height},
                       {0, from, 1, amount}, color);
    }
    // A full radial turn would start and end at the same point; one plain quad covers it.
    if (amount >= 1) return Simple(list, sprite, toPixels, local, color);

    // Radial: a fan from the centre through the rectangle's edge, from the start angle round the sweep,
    // taking in each corner passed.
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Turn = 2 * Pi;
    float halfWidth = local.width / 2, halfHeight = local.height / 2;
    if (halfWidth <= 0 || halfHeight <= 0) return;
    Vec2 centre = local.Center();
    // Angles run anticlockwise from the right, as Y is up, so the bottom is a quarter turn below
    // zero. The clamp keeps any origin inside the array.
    float start = std::array<float, 4>{-Pi / 2, 0, Pi / 2, Pi}[std::clamp(fill.origin, 0, 3)];
    float direction = fill.clockwise ? -1.0f : 1.0f;
    float sweep = amount * Turn;
    // Finds where a ray from the centre leaves the rectangle: the nearer of its crossings with a
    // vertical and a horizontal side. With half sizes 2 and 1 at 45 degrees these are about 2.83
    // and 1.41 away, so it leaves through the top at (1, 1) from the centre. A ray nearly parallel
    // to a side gets a huge distance there, which the minimum ignores.
    auto edgeAt = [&](float angle) {
        float cos = std::cos(angle), sin = std::sin(angle);
        float tx = std::abs(cos) > 1e-6f ? halfWidth / std::abs(cos) : 1e30f;
        float ty = std::abs(sin) > 1e-6f ? halfHeight / std::abs(sin) : 1e30f;
        float t = std::min(tx, ty);
        return Vec2{centre.x + cos * t, centre.y + sin * t};
    };
    // The start, up to four corners and the end make at most six points, hence seven vertices and
    // five triangles (15 indices), which fit the arrays here and below.
    std::array<Vec2, 7> points;
    std::size_t count = 0;
    points[count++] = edgeAt(start);
    std::array<float, 4> corners{};
    std::size_t cornerCount = 0;
    for (Vec2 corner : {Vec2{halfWidth, halfHeight}, Vec2{-halfWidth, halfHeight},
                        Vec2{-halfWidth, -halfHeight}, Vec2{halfWidth, -halfHeight}}) {
        // How far round the sweep the corner lies, in the direction of filling. fmod keeps the
        // sign of its input, so two turns are added to make it positive. On a square filled
        // clockwise from the bottom, the bottom left corner is at 45 degrees and the top left at
        // 135, so a quarter fill takes in only the first.
        float along = std::fmod(direction * (std::atan2(corner.y, corner.x) - start) + 2 * Turn, Turn);
        // Strict at both ends, because the start and end points are added on their own.
        if (along > 0 && along < sweep) corners[cornerCount++] = along;
    }
    // At most four: sorted by hand, as std::sort on so short a range trips a false bounds warning.
    for (std::size_t i = 1; i < cornerCount; ++i)
        for (std::size_t j = i; j > 0 && corners[j] < corners[j - 1]; --j)
            std::swap(corners[j], corners[j - 1]);
    // Corners must follow in sweep order, or the fan's triangles would cross each other.
    for (std::size_t i = 0; i < cornerCount; ++i) points[count++] = edgeAt(start + direction * corners[i]);
    points[count++] = edgeAt(start + direction * sweep);

    Rect uv = sprite.Uv();
    VertexColor tint = VertexColor::Premultiplied(color);
    // Texture coordinates follow from where the point lies in `local`, so each bit of the picture
    // stays where Simple would put it.
    auto vertexAt = [&](Vec2 p) {
        return Vertex{toPixels.Apply(p), tint,
                      UvAt(uv, (p.x - local.x) / local.width, (p.y - local.y) / local.height)};
    };
    std::array<Vertex, 8> vertices;
    std::array<std::uint32_t, 18> indices;
    vertices[0] = vertexAt(centre);
    for (std::size_t i = 0; i < count; ++i) vertices[i + 1] = vertexAt(points[i]);
    std::size_t indexCount = 0;
    // Each triangle joins the centre, vertex 0, to two neighbouring edge points: 0 1 2, then 0 2
    // 3, up to vertex `count`.
    for (std::uint32_t i = 1; i < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    list.AddTriangles(sprite.texture, std::span(vertices.data(), count + 1),
                      std::span(indices.data(), indexCount));
}

std::optional<Fill> FillOf(const TemplateNode& node) {
    if (!node.Attribute("fill")) return std::nullopt;
    Fill fill;
    fill.method = node.Choice("fill",
                              {{"horizontal", FillMethod::Horizontal},
                               {"vertical", FillMethod::Vertical},
                               {"radial", FillMethod::Radial}},
                              FillMethod::Horizontal);
    // Stored as given; FilledPart and Filled clamp the amount when they use it.
    fill.amount = node.Float("fillAmount", 1);
    fill.origin = node.Int("fillOrigin", 0);
    fill.clockwise = node.Bool("clockwise", true);
    return fill;
}

}  // namespace Quenvar::SpriteShapes
