#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Quenvar {
namespace {

Vec2 ClampUv(Vec2 uv) {
    return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
}

std::uint8_t Channel(float value) {
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

float EdgeFade::At(float x) const {
    if (width <= 0) return 1;
    return std::clamp((x - left) / width, 0.0f, 1.0f) * std::clamp((right - x) / width, 0.0f, 1.0f);
}

VertexColor VertexColor::Premultiplied(Color color) {
    float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {Channel(color.r * alpha), Channel(color.g * alpha), Channel(color.b * alpha), Channel(alpha)};
}

DrawList::DrawList() {
    SetBounds(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
}

void DrawList::SetBounds(int width, int height) {
    clips.clear();
    clipStack.clear();
    clips.push_back({0, 0, width, height});
    clipStack.push_back(0);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    PixelRect bounds = clips.front();
    clips.resize(1);
    clips.front() = bounds;
    clipStack.resize(1);
    sortKey = 0;
    edgeFade = {};
}

void DrawList::PushClip(PixelRect pixels) {
    PixelRect inside = pixels.Intersect(CurrentClip());
    // Reuse the clip just closed when it is the same, so that a clipped subtree drawn in pieces still
    // batches as one.
    if (clips.size() > 1 && clips.back() == inside && clipStack.back() != clips.size() - 1) {
        clipStack.push_back(std::uint32_t(clips.size() - 1));
        return;
    }
    clips.push_back(inside);
    clipStack.push_back(std::uint32_t(clips.size() - 1));
}

void DrawList::PopClip() {
    // The outermost entry is the whole output and stays.
    if (clipStack.size() > 1) clipStack.pop_back();
}

std::uint32_t DrawList::Begin(const Texture& texture, std::size_t indexCount) {
    std::uint32_t clip = clipStack.back();
    if (commands.empty() || commands.back().key != sortKey || commands.back().clip != clip ||
        !(commands.back().texture == texture)) {
        Command command;
        command.texture = texture;
        command.key = sortKey;
        command.clip = clip;
        command.sequence = std::uint32_t(commands.size());
        command.firstIndex = std::uint32_t(indices.size());
        commands.push_back(std::move(command));
    }
    commands.back().indexCount += std::uint32_t(indexCount);
    return std::uint32_t(vertices.size());
}

void DrawList::AddTriangles(const Texture& texture, std::span<const Vertex> added,
                            std::span<const std::uint32_t> addedIndices) {
    if (!texture || added.empty() || addedIndices.size() < 3 || CurrentClip().Empty()) return;
    std::size_t count = addedIndices.size() - addedIndices.size() % 3;
    for (std::size_t i = 0; i < count; ++i)
        if (addedIndices[i] >= added.size()) return;
    std::uint32_t first = Begin(texture, count);
    std::size_t start = vertices.size();
    vertices.insert(vertices.end(), added.begin(), added.end());
    // The renderer refuses a whole batch for one coordinate a rounding error past the picture's edge.
    for (std::size_t i = start; i < vertices.size(); ++i) vertices[i].uv = ClampUv(vertices[i].uv);
    for (std::size_t i = 0; i < count; ++i) indices.push_back(first + addedIndices[i]);
}

void DrawList::AddQuad(const Texture& texture, const Vec2 (&corners)[4], Rect uv, Color color) {
    if (!texture || color.a <= 0 || CurrentClip().Empty()) return;
    Vec2 from = ClampUv(uv.Min()), to = ClampUv(uv.Max());
    if (edgeFade.width > 0) return AddFadedQuad(texture, corners, from, to, color);
    VertexColor tint = VertexColor::Premultiplied(color);
    std::uint32_t first = Begin(texture, 6);
    // Corners go round the quad from the top left of the picture: (u0,v0) (u1,v0) (u1,v1) (u0,v1).
    float u0 = from.x, v0 = from.y, u1 = to.x, v1 = to.y;
    vertices.push_back({corners[0], tint, {u0, v0}});
    vertices.push_back({corners[1], tint, {u1, v0}});
    vertices.push_back({corners[2], tint, {u1, v1}});
    vertices.push_back({corners[3], tint, {u0, v1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

void DrawList::AddFadedQuad(const Texture& texture, const Vec2 (&corners)[4], Vec2 uvFrom, Vec2 uvTo,
                            Color color) {
    // The quad is cut into upright strips across its top edge (corner 0 to 1) and its bottom edge (corner 3
    // to 2), at every column where the fade's slope starts or ends: between cuts the fade is linear, as
    // the colours between two corners are.
    Vec2 top0 = corners[0], top1 = corners[1], bottom0 = corners[3], bottom1 = corners[2];
    float cuts[6] = {0, 1, 1, 1, 1, 1};
    int count = 1;
    float span = top1.x - top0.x;
    // Only an upright quad can be cut by columns; a turned one fades by its corners alone.
    bool upright = std::abs(span) > 1e-4f && std::abs(bottom1.x - bottom0.x - span) < 1e-3f &&
                   std::abs(bottom0.x - top0.x) < 1e-3f;
    if (upright) {
        float columns[4] = {edgeFade.left, edgeFade.left + edgeFade.width, edgeFade.right - edgeFade.width,
                            edgeFade.right};
        // Kept in order as they come, by insertion: there are four at most.
        for (float column : columns) {
            float t = (column - top0.x) / span;
            if (!(t > 0 && t < 1)) continue;
            int at = count++;
            for (; at > 1 && cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
            cuts[at] = t;
        }
    }
    cuts[count++] = 1;
    std::uint32_t first = Begin(texture, std::size_t(count - 1) * 6);
    for (int i = 0; i < count; ++i) {
        float t = cuts[i];
        Vec2 top = top0 + (top1 - top0) * t, bottom = bottom0 + (bottom1 - bottom0) * t;
        float u = uvFrom.x + (uvTo.x - uvFrom.x) * t;
        Color topColor = color, bottomColor = color;
        topColor.a *= edgeFade.At(top.x);
        bottomColor.a *= edgeFade.At(bottom.x);
        vertices.push_back({top, VertexColor::Premultiplied(topColor), {u, uvFrom.y}});
        vertices.push_back({bottom, VertexColor::Premultiplied(bottomColor), {u, uvTo.y}});
    }
    for (std::uint32_t i = 0; i + 1 < std::uint32_t(count); ++i) {
        std::uint32_t a = first + 2 * i;
        for (std::uint32_t corner : {a, a + 2, a + 3, a, a + 3, a + 1}) indices.push_back(corner);
    }
}

void DrawList::AddRect(const Texture& texture, const Transform2D& toPixels, Rect local, Rect uv,
                       Color color) {
    // The picture's top is the rectangle's top: Y grows upwards in local units.
    Vec2 corners[4] = {toPixels.Apply({local.x, local.y + local.height}),
                       toPixels.Apply({local.x + local.width, local.y + local.height}),
                       toPixels.Apply({local.x + local.width, local.y}), toPixels.Apply({local.x, local.y})};
    AddQuad(texture, corners, uv, color);
}

void DrawList::AddSolid(PixelRect pixels, Color color) {
    float left = float(pixels.x), top = float(pixels.y);
    float right = float(pixels.Right()), bottom = float(pixels.Bottom());
    Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    AddQuad(Texture::White(), corners, {0, 0, 1, 1}, color);
}

void DrawList::AddSolid(const Transform2D& toPixels, Rect local, Color color) {
    AddRect(Texture::White(), toPixels, local, {0, 0, 1, 1}, color);
}

std::span<const std::uint32_t> DrawList::SortedOrder() {
    order.resize(commands.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sequence numbers break ties, so std::sort keeps the order of equal keys without the buffer that a
    // stable sort would allocate.
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Command& x = commands[a];
        const Command& y = commands[b];
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });
    return order;
}

namespace SortKey {

std::uint64_t Make(int pass, int layer, int order, float depth) {
    // A float's bits, with the sign handled, order like the float itself.
    std::uint32_t bits = std::bit_cast<std::uint32_t>(depth == 0 ? 0.0f : depth);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    std::uint64_t farFirst = (~bits) >> 8;
    auto biased = [](int value) { return std::uint64_t(std::clamp(value, -32768, 32767) + 32768); };
    return PassStart(pass) | biased(layer) << 40 | biased(order) << 24 | farFirst;
}

}  // namespace SortKey
}  // namespace Quenvar
