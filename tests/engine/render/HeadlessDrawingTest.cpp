#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAtlas.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Night = Color::Hex(0x120B2E);

/// A picture of `width` by `height` texels, each given by `at(x, y)` (from the top left).
template <class At>
Texture Picture(int width, int height, At at) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color c = at(x, y);
            std::uint8_t* p = image.Row(y) + 4 * x;
            p[0] = std::uint8_t(c.r * 255);
            p[1] = std::uint8_t(c.g * 255);
            p[2] = std::uint8_t(c.b * 255);
            p[3] = std::uint8_t(c.a * 255);
        }
    return Texture::FromImage(std::move(image));
}

/// The headless host at 720x1280 with one camera that shows 100 pixels a world unit, centred on the origin.
struct HeadlessDrawing : testing::Test {
    HeadlessHost host{Host::Size{720, 1280}};
    Ref<Camera> camera;

    HeadlessDrawing() {
        Engine::Start(host);
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackground(Night);
    }
    ~HeadlessDrawing() override { Engine::Stop(); }

    Ref<SpriteRenderer> Place(Sprite sprite, Vec2 at) {
        auto object = SceneObject::Create("Sprite");
        object->SetLocalPosition({at});
        return object->Add<SpriteRenderer>(std::move(sprite));
    }
};

void ExpectColor(const Image& image, int x, int y, Color expected) {
    Color c = image.At(x, y);
    EXPECT_NEAR(c.r, expected.r, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 0.02f) << "at " << x << "," << y;
}

TEST_F(HeadlessDrawing, ASpriteLandsWhereTheCameraPutsItInItsTint) {
    if (!host.ExactPixels()) GTEST_SKIP() << "the software renderer of sanitizer builds blends differently";
    Place(Sprite::Whole(Picture(4, 4, [](int, int) { return Red; }), 4), {0, 0});
    auto faded = Place(Sprite::Whole(Picture(4, 4, [](int, int) { return Color::White(); }), 4), {2, 3});
    faded->SetTint(Blue.WithAlpha(0.5f));
    host.Step();
    Image screen = host.Pixels();
    ASSERT_EQ(screen.width, 720);
    ExpectColor(screen, 360, 640, Red);
    ExpectColor(screen, 360 - 49, 640 + 49, Red);
    ExpectColor(screen, 360 - 60, 640, Night);
    // Half-transparent blue over the background, blended as premultiplied colour.
    ExpectColor(screen, 560, 340, {Night.r * 0.5f, Night.g * 0.5f, Night.b * 0.5f + 0.5f, 1});
    EXPECT_EQ(camera->WorldToScreen({2, 3}), (Vec2{560, 340}));
}

TEST_F(HeadlessDrawing, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
    if (!host.ExactPixels()) GTEST_SKIP() << "the software renderer of sanitizer builds blends differently";
    // Blue corners, green edges, a red middle; one texel each, borders of one texel.
    auto picture = Picture(3, 3, [](int x, int y) {
        bool edgeX = x != 1, edgeY = y != 1;
        return edgeX && edgeY ? Blue : edgeX || edgeY ? Green : Red;
    });
    Sprite sprite = Sprite::Whole(picture, 1);
    sprite.border = {1, 1, 1, 1};
    auto sliced = Place(sprite, {0, 0});
    sliced->SetMode(SpriteRenderer::DrawMode::Sliced);
    sliced->SetSize({5, 3});
    host.Step();
    Image screen = host.Pixels();
    // 500 by 300 pixels from (110, 490); corners stay 100 pixels square.
    ExpectColor(screen, 160, 540, Blue);
    ExpectColor(screen, 560, 740, Blue);
    ExpectColor(screen, 360, 540, Green);
    ExpectColor(screen, 160, 640, Green);
    ExpectColor(screen, 360, 640, Red);
    ExpectColor(screen, 100, 640, Night);
}

TEST_F(HeadlessDrawing, ALabelDrawsItsTextAndTallCapitalsAreNotCut) {
    // Two labels side by side at the same height: a plain capital and a stacked one.
    TextStyle style;
    style.size = 100;
    TextBlock plain, stacked;
    for (TextBlock* label : {&plain, &stacked}) {
        label->SetStyle(style);
        label->SetBox({300, 200});
    }
    plain.SetText("A");
    stacked.SetText("Ẳ");
    DrawList& list = host.Graphics().Frame();
    list.SetSortKey(SortKey::Overlay(0));
    plain.Draw(list, Transform2D::Translation({50, 300}), Color::White());
    stacked.Draw(list, Transform2D::Translation({350, 300}), Color::White());
    host.Present();
    Image screen = host.Pixels();

    // The first and last lit rows between two columns.
    auto litRows = [&](int from, int to) {
        std::pair<int, int> rows{-1, -1};
        for (int y = 0; y < screen.height; ++y)
            for (int x = from; x < to; ++x)
                if (screen.At(x, y).g > 0.5f) {
                    if (rows.first < 0) rows.first = y;
                    rows.second = y;
                    break;
                }
        return rows;
    };
    auto [aTop, aBottom] = litRows(50, 350);
    auto [stackedTop, stackedBottom] = litRows(350, 650);
    ASSERT_GE(aTop, 0);
    ASSERT_GE(stackedTop, 0);
    // Both sit on one baseline; the stacked marks rise well above the plain capital, and all of them show.
    const Font& font = Font::Default();
    EXPECT_GT(font.Overshoot("Ẳ", 100), 5);
    EXPECT_NEAR(stackedBottom, aBottom, 1);
    EXPECT_LT(stackedTop, aTop - 30);
    EXPECT_GE(stackedTop, 300 - font.Overshoot("Ẳ", 100));
}

TEST_F(HeadlessDrawing, TextInTheSceneIsSharpAtAnySize) {
    auto object = SceneObject::Create("Title");
    auto text = object->Add<TextRenderer>();
    TextStyle style;
    style.size = 0.8f;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    text->SetStyle(style);
    text->SetBox({7, 2});
    text->SetText("Tiếng Việt ★");
    host.Step();
    Image screen = host.Pixels();
    int lit = 0;
    for (int y = 540; y < 740; ++y)
        for (int x = 10; x < 710; ++x) lit += screen.At(x, y).r > 0.9f;
    EXPECT_GT(lit, 2000);
    // Rasterised at the size it shows (0.8 units are 80 pixels here), once for the whole line's runs.
    EXPECT_EQ(TextAtlas::Current().PageCount(), 1u);
    // Two runs: the words in the game's face, the star in its fallback.
    EXPECT_EQ(TextAtlas::Current().EntryCount(), 2u);
    EXPECT_NE(TextAtlas::Current().Get(Font::Default(), 80, "Tiếng Việt "), nullptr);
    EXPECT_EQ(TextAtlas::Current().EntryCount(), 2u);
}

TEST_F(HeadlessDrawing, SpritesSharingATextureGoOutInOneBatch) {
    Texture shared = Picture(2, 2, [](int, int) { return Color::White(); });
    for (int i = 0; i < 200; ++i)
        Place(Sprite::Whole(shared, 20), {float(i % 20) * 0.3f - 3, float(i / 20) * 0.5f - 3});
    host.Step();
    // The camera's clear, then every sprite.
    EXPECT_EQ(host.Graphics().LastBatchCount(), 2);
}

TEST_F(HeadlessDrawing, PointsRoundTripBetweenScreenAndWorld) {
    camera->Object().SetLocalPosition({1, 20});
    for (Vec2 world : {Vec2{1, 20}, Vec2{-2.5f, 17}, Vec2{4, 26.4f}}) {
        Vec2 back = camera->ScreenToWorld(camera->WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    EXPECT_EQ(camera->WorldToScreen({1, 20}), (Vec2{360, 640}));
    EXPECT_EQ(camera->WorldToScreen({1 - 3.6f, 20 + 6.4f}), (Vec2{0, 0}));
}

// The driver holds a drawn picture, so the game need not: its pixels go once it is uploaded, and a renderer
// that has not got it (another window, or one that lost its textures) decodes it again from its file.
TEST(HeadlessPictures, ADrawnPictureLetsItsPixelsGoAndANewRendererDecodesItAgain) {
    TempDir folder;
    Image red(4, 4);
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    ASSERT_TRUE(red.SavePng(folder / "red.png"));
    Texture picture = Texture::Load(folder / "red.png");
    ASSERT_EQ(picture.Pixels().width, 4);

    for (int window = 0; window < 2; ++window) {
        HeadlessHost host{Host::Size{720, 1280}};
        Engine::Start(host);
        auto camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetOrthographicSize(6.4f);
        // Four texels a world unit: the picture covers the middle hundred pixels.
        SceneObject::Create("Sprite")->Add<SpriteRenderer>(Sprite::Whole(picture, 4));
        host.Step();
        EXPECT_TRUE(picture.Pixels().Empty()) << "window " << window << " kept the decoded pixels";
        if (host.ExactPixels()) ExpectColor(host.Pixels(), 360, 640, Red);
        Engine::Stop();
    }
}

}  // namespace
}  // namespace Quenvar
