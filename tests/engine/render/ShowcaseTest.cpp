/*
 * Draws one showpiece scene with sliced sprites, wrapped text and a particle burst, runs it for a
 * quarter of a second on a headless host and saves the frame as a picture. The card texture is
 * computed pixel by pixel rather than loaded. The only thing asserted is that the picture could be
 * saved, so the result has to be judged by eye.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

/// A picture of a rounded card, white with soft edges, for nine-slicing.
Texture Card() {
    constexpr int Size = 48, Radius = 16;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Distance from the pixel's centre to the inner square from 16 to 32, zero inside it.
            // Column 0 gives 16 - 0 - 0.5 = 15.5, and column 47 gives 47 - 31 - 0.5 = 15.5, so
            // both sides match.
            float dx = std::max({0.0f, float(Radius - x) - 0.5f, float(x - (Size - 1 - Radius)) - 0.5f});
            float dy = std::max({0.0f, float(Radius - y) - 0.5f, float(y - (Size - 1 - Radius)) - 0.5f});
            // Coverage falls from 1 to 0 across the last pixel of the radius. Halfway down the
            // left edge the distance is 15.5, so alpha is 0.5 and is stored as 127; in the corner
            // pixel it is about 21.9, which clamps to 0.
            float alpha = std::clamp(float(Radius) - std::hypot(dx, dy), 0.0f, 1.0f);
            std::uint8_t* p = image.Row(y) + 4 * x;
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(alpha * 255);
        }
    return Texture::FromImage(std::move(image), "card");
}

/// Not a check but a picture to look at: a camera, lanes of tiles, a card, a Vietnamese title and a
/// burst of stars, drawn on the headless host and saved as showcase.png in the temporary folder.
TEST(Showcase, DISABLED_DrawsASceneToLookAt) {
    HeadlessHost host{Host::Size{720, 1280}};
    Engine::Start(host);
    {
        auto camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetOrthographicSize(6.4f);

        Sprite card = Sprite::Whole(Card(), 48);
        // The border equals the card's corner radius, so slicing stretches the straight parts and
        // leaves the round corners alone.
        card.border = {16, 16, 16, 16};
        auto panel = SceneObject::Create("Panel")->Add<SpriteRenderer>(card);
        // Depth 1 puts the panel behind the text at depth 0, since farther things are drawn first.
        panel->Object().SetLocalPosition({0, 3.2f, 1});
        panel->SetMode(SpriteRenderer::DrawMode::Sliced);
        panel->SetSize({6.6f, 2.6f});
        panel->SetTint(Color::White().WithAlpha(0.07f));

        Sprite tile = Sprite::Whole(Texture::White(), 1);
        for (int row = 0; row < 6; ++row) {
            auto object = SceneObject::Create("Tile");
            // The lane is row * 3 % 4, so rows 0 to 5 take lanes 0, 3, 2, 1, 0, 3. Lanes are 1.8
            // apart and tiles 1.7 wide, which leaves a gap of 0.1.
            object->SetLocalPosition({-2.7f + float((row * 3) % 4) * 1.8f, -5.0f + float(row) * 1.4f});
            auto sprite = object->Add<SpriteRenderer>(tile);
            sprite->SetMode(SpriteRenderer::DrawMode::Sliced);
            sprite->SetSize({1.7f, 1.3f});
            sprite->SetTint(row == 2 ? Color::Hex(0x35E0FF) : Color::Hex(0x2C1260).WithAlpha(0.95f));
        }
        auto bar = SceneObject::Create("Bar")->Add<SpriteRenderer>(card);
        bar->Object().SetLocalPosition({0, 1.2f});
        bar->SetMode(SpriteRenderer::DrawMode::Sliced);
        bar->SetSize({6, 0.4f});
        bar->SetTint(Color::Hex(0xFFC53D));
        bar->SetFill(SpriteShapes::Fill{SpriteShapes::FillMethod::Horizontal, 0.65f});

        auto title = SceneObject::Create("Title");
        title->SetLocalPosition({0, 3.6f});
        auto text = title->Add<TextRenderer>();
        TextStyle style;
        style.size = 0.56f;
        style.align = TextAlign::Center;
        style.verticalAlign = TextVerticalAlign::Middle;
        text->SetStyle(style);
        text->SetBox({6.2f, 1.2f});
        text->SetText("Tiếng Việt: Ẳ Ầ Ữ ự đ ★ ♪ ♥");
        auto subtitle = SceneObject::Create("Subtitle");
        subtitle->SetLocalPosition({0, 2.6f});
        auto quiet = subtitle->Add<TextRenderer>();
        // Only the size and the font change here; the centred alignment set for the title carries
        // over.
        style.size = 0.3f;
        style.font = Font::Find("Quicksand-Bold");
        quiet->SetStyle(style);
        quiet->SetBox({6.2f, 1.2f});
        quiet->SetText("Chạm vào các ô theo nhịp nhạc, một câu dài để xuống dòng gọn gàng");
        quiet->SetTint(Color::Hex(0xB3A6E0));

        ParticleSystem::Settings stars;
        stars.bursts = {{0, 40}};
        stars.lifetime = {0.8f, 1.2f};
        stars.speed = {1.5f, 3.5f};
        stars.size = {0.15f, 0.4f};
        stars.gravity = {0, -2};
        stars.startColor = Color::Hex(0xFFC53D);
        stars.startColorOther = Color::Hex(0xD24BF4);
        stars.colorAtDeath = Color::White().WithAlpha(0);
        auto burst = SceneObject::Create("Burst");
        burst->SetLocalPosition({0, -2.2f});
        burst->Add<ParticleSystem>(stars);

        // Stars live at least 0.8 s, so after 0.25 s all 40 are still alive and part of the way to
        // their fading colour.
        host.Run(0.25);
        auto file = std::filesystem::temp_directory_path() / "showcase.png";
        ASSERT_TRUE(host.Shot(file));
        std::printf("saved %s\n", file.c_str());
    }
    // The block above has closed by now, so its sprites and object handles are released before the
    // engine stops.
    Engine::Stop();
}

}  // namespace
}  // namespace Quenvar
