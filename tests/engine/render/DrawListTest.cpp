/*
 * Checks the geometry a frame is built from and the pictures it samples. Quads and triangles go
 * into a DrawList under the sort key, clip and edge fade in force at that moment; the list groups
 * them into commands and gives the order to draw those in. Sprite fills add their cut shapes to
 * the same list. No renderer takes part: the expectations read counts, positions and colours from
 * the list itself. The last test loads textures through a temporary folder and feeds the decoder
 * damaged data.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShapes.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

Texture Blank(int size) {
    return Texture::FromPremultiplied(Image(size, size));
}

TEST(DrawListTest, SortsByKeyKeepsOrderOfEqualKeysAndMergesRuns) {
    DrawList list;
    Texture a = Blank(2), b = Blank(2);
    list.SetSortKey(5);
    list.AddSolid(PixelRect{0, 0, 1, 1}, Color::White());
    list.AddRect(a, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    list.AddRect(a, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    list.SetSortKey(1);
    list.AddRect(b, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    list.SetSortKey(5);
    list.AddRect(b, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    // Two quads of `a` in a row under one key make one command.
    ASSERT_EQ(list.Commands().size(), 4u);
    // Two quads of two triangles each: 2 * 6 = 12 indices.
    EXPECT_EQ(list.Commands()[1].indexCount, 12u);
    std::vector<std::uint32_t> order(list.SortedOrder().begin(), list.SortedOrder().end());
    // Command 2 has key 1 and goes first. Commands 0, 1 and 3 share key 5 and stay in the order
    // they were added, so later drawing still covers earlier.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 0, 1, 3}));
}

TEST(DrawListTest, ClipsNestAndNothingIsAddedUnderAnEmptyClip) {
    DrawList list;
    list.SetBounds(100, 100);
    list.PushClip({10, 10, 50, 50});
    list.PushClip({40, 40, 50, 50});
    // A nested clip is the overlap of both: 10..60 and 40..90 leave 40..60 on each axis.
    EXPECT_EQ(list.CurrentClip(), (PixelRect{40, 40, 20, 20}));
    // Shares nothing with 40..60, so the clip becomes empty and the solid below adds no command.
    list.PushClip({0, 0, 5, 5});
    list.AddSolid(PixelRect{0, 0, 5, 5}, Color::White());
    EXPECT_TRUE(list.Empty());
    list.PopClip();
    list.PopClip();
    list.PopClip();
    // One pop more than there were pushes: the bounds stay as the outermost clip.
    list.PopClip();
    EXPECT_EQ(list.CurrentClip(), (PixelRect{0, 0, 100, 100}));

    // Reopening the clip just closed reuses it, so its contents still batch together.
    list.PushClip({10, 10, 20, 20});
    list.AddSolid(PixelRect{10, 10, 5, 5}, Color::White());
    list.PopClip();
    list.PushClip({10, 10, 20, 20});
    list.AddSolid(PixelRect{15, 10, 5, 5}, Color::White());
    EXPECT_EQ(list.Commands().size(), 1u);

    Vertex corners[3];
    // Index 3 points past the three corners, so the triangle is refused and the count stays at the
    // two solids' 2 * 2 = 4.
    std::uint32_t outOfRange[3] = {0, 1, 3};
    list.AddTriangles(Texture::White(), corners, outOfRange);
    EXPECT_EQ(list.TriangleCount(), 4u);
}

TEST(DrawListTest, SortKeysOrderPassLayerOrderThenFartherFirst) {
    using SortKey::Make;
    EXPECT_LT(Make(0, 5, 5, 0), Make(1, -5, -5, 0));
    EXPECT_LT(Make(0, -1, 9, 0), Make(0, 0, -9, 0));
    // The order within a layer outweighs depth: -1 goes first although it is nearer (-10 against
    // 10).
    EXPECT_LT(Make(0, 0, -1, -10), Make(0, 0, 0, 10));
    EXPECT_LT(Make(0, 0, 0, 10), Make(0, 0, 0, 2));
    // Depths on both sides of zero must compare correctly too, the negative one being nearer.
    EXPECT_LT(Make(0, 0, 0, 0.5f), Make(0, 0, 0, -0.5f));
    // Even the last pass before the overlay, with a high layer and order and a near depth, stays
    // beneath the overlay's lowest key.
    EXPECT_LT(Make(SortKey::OverlayPass - 1, 99, 99, -99), SortKey::Overlay(0));
}

TEST(DrawListTest, ColoursArePremultipliedAndFillsCoverTheirShare) {
    // Green is 0.5 * 0.5 * 255 = 63.75, rounded to 64; alpha is 127.5, rounded to 128.
    EXPECT_EQ(VertexColor::Premultiplied({1, 0.5f, 0, 0.5f}), (VertexColor{128, 64, 0, 128}));
    Sprite sprite = Sprite::Whole(Blank(10), 10);
    DrawList list;
    SpriteShapes::Filled(list, sprite, {}, {0, 0, 10, 2}, Color::White(),
                         {SpriteShapes::FillMethod::Horizontal, 0.25f, 1});
    ASSERT_EQ(list.Vertices().size(), 4u);
    // A quarter filled from the right: the left edge moves to 10 * 0.75 = 7.5, and the texture
    // coordinate moves with it, so the picture is cropped and not squeezed.
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, 7.5f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].uv.x, 0.75f);
    list.Clear();
    // 0.375 of a turn is 135 degrees: 45 from the top to the top-right corner, then 90 more to the
    // bottom-right one.
    SpriteShapes::Fill radial{SpriteShapes::FillMethod::Radial, 0.375f, 2, true};
    SpriteShapes::Filled(list, sprite, {}, {-1, -1, 2, 2}, Color::White(), radial);
    // A fan from the top, clockwise through the top-right corner, to the bottom-right one.
    EXPECT_EQ(list.TriangleCount(), 2u);
    Vec2 last = list.Vertices().back().position;
    EXPECT_NEAR(last.x, 1, 1e-4f);
    EXPECT_NEAR(last.y, -1, 1e-4f);
    list.Clear();
    radial.amount = 0;
    SpriteShapes::Filled(list, sprite, {}, {-1, -1, 2, 2}, Color::White(), radial);
    EXPECT_TRUE(list.Empty());
}

TEST(DrawListTest, AQuadUnderAnEdgeFadeIsCutWhereTheFadeTurnsAndFadesToNothingAtTheEdges) {
    DrawList list;
    Texture texture = Blank(4);
    list.SetEdgeFade({100, 300, 20});
    // From 90 (outside) to 200: cut at 100 and 120, where the left slope starts and ends.
    Vec2 corners[4] = {{90, 0}, {200, 0}, {200, 10}, {90, 10}};
    list.AddQuad(texture, corners, {0, 0, 1, 1}, Color::White());
    auto vertices = list.Vertices();
    // Four columns of two vertices make three strips, or six triangles. The right slope begins at
    // 300 - 20 = 280, beyond the quad, and cuts nothing.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(list.TriangleCount(), 6u);
    const float columns[] = {90, 100, 120, 200};
    const std::uint8_t alphas[] = {0, 0, 255, 255};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t row : {0u, 1u}) {
            const Vertex& vertex = vertices[2 * i + row];
            EXPECT_FLOAT_EQ(vertex.position.x, columns[i]);
            EXPECT_EQ(vertex.color.a, alphas[i]) << "at " << columns[i];
            // Texture coordinates follow position across the cuts: the column at 100 gets (100 -
            // 90) / 110, about 0.09.
            EXPECT_NEAR(vertex.uv.x, (columns[i] - 90) / 110, 1e-5f);
        }
    }
    // On the right slope: (300 - 290) / 20 = 0.5.
    EXPECT_FLOAT_EQ(EdgeFade({100, 300, 20}).At(290), 0.5f);
    // With no fade a quad is one quad again.
    list.Clear();
    // Clear dropped the fade along with the geometry, so the same corners are no longer cut.
    list.AddQuad(texture, corners, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(list.Vertices().size(), 4u);
}
TEST(TextureTest, PicturesDecodePremultipliedAndDamagedOnesFailQuietly) {
    TempDir folder;
    Image image(2, 1);
    std::uint8_t pixels[8] = {255, 0, 0, 255, 255, 255, 255, 128};
    std::copy(pixels, pixels + 8, image.rgba.begin());
    ASSERT_TRUE(image.SavePng(folder / "two.png"));
    Texture loaded = Texture::Load(folder / "two.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Width(), 2);
    // White at alpha 128 is stored as 255 * 128 / 255 = 128 once premultiplied.
    EXPECT_EQ(loaded.Pixels().At(1, 0).r, 128 / 255.0f);

    auto bytes = std::filesystem::file_size(folder / "two.png");
    std::string png(bytes, '\0');
    FILE* file = std::fopen((folder / "two.png").c_str(), "rb");
    ASSERT_EQ(std::fread(png.data(), 1, png.size(), file), png.size());
    std::fclose(file);
    // Nothing at all, the eight-byte PNG signature alone, and a file broken off halfway: each must
    // give an empty texture and not throw.
    for (std::size_t keep : {std::size_t(0), std::size_t(8), png.size() / 2}) {
        std::string cut = png.substr(0, keep);
        EXPECT_FALSE(Texture::Decode(std::as_bytes(std::span(cut)), "cut.png")) << keep;
    }
    std::string garbage = "\xFF\xD8\xFF\xE0 not really a JPEG";
    EXPECT_FALSE(Texture::Decode(std::as_bytes(std::span(garbage)), "bad.jpg"));
    EXPECT_FALSE(Texture::Load(folder / "missing.png"));
}

}  // namespace
}  // namespace Quenvar
