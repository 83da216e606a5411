/*
 * Checks which renderers a camera draws, in what order and inside which clip, by rendering a small
 * scene into a draw list and counting what lands there. The fixture holds the camera and the list;
 * tests place objects, render, change the scene and render again. An orthographic size of 6.4
 * shows x from -3.6 to 3.6 and y from -6.4 to 6.4 at 100 pixels to the unit, and the expected
 * numbers follow from that.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectClip.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

/// A camera 7.2 by 12.8 units wide around the origin, over the fake host's 720x1280 screen.
struct SceneDrawing : EngineFixture, testing::Test {
    Ref<Camera> camera;
    DrawList list;
    Sprite square = Sprite::Whole(Texture::White(), 1);

    // EngineFixture stands first in the base list, so it is built before these members and torn
    // down after them.
    SceneDrawing() {
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetClearMode(Camera::Clearing::Nothing);
    }

    Ref<SpriteRenderer> Place(Vec2 at, Ref<SceneObject> parent = {}) {
        auto object = SceneObject::Create("Sprite", parent);
        object->SetLocalPosition({at});
        return object->Add<SpriteRenderer>(square);
    }

    // Returns how many renderers were drawn. The list is emptied first, so its triangles and
    // commands belong to this pass alone and a test may render repeatedly.
    int Render() {
        list.Clear();
        list.SetBounds(720, 1280);
        return camera->Render(list, 720, 1280, 0);
    }
};

TEST_F(SceneDrawing, OnlyWhatTheCameraSeesIsDrawn) {
    Place({0, 0});
    auto away = Place({0, 40});
    auto hidden = Place({1, 1});
    hidden->SetLayer(3);
    EXPECT_EQ(Render(), 2);
    EXPECT_EQ(list.TriangleCount(), 4u);

    camera->SetCullingMask(~(1u << 3));
    EXPECT_EQ(Render(), 1);
    EXPECT_EQ(list.TriangleCount(), 2u);

    // Moving into view, by itself or by its camera, refiles it in the index.
    away->Object().SetLocalPosition({2, 5});
    EXPECT_EQ(Render(), 2);
    camera->Object().SetLocalPosition({0, 40});
    EXPECT_EQ(Render(), 0);
    away->Object().SetLocalPosition({0, 40});
    EXPECT_EQ(Render(), 1);
    away->Object().SetActive(false);
    EXPECT_EQ(Render(), 0);
    // Masked and off-screen renderers stay in the index, an inactive one leaves it: three placed,
    // one inactive, 2 left.
    EXPECT_EQ(RenderWorld::Current().Index().Count(), 2u);
}

TEST_F(SceneDrawing, ChildrenFollowTheirParentsIntoViewAndLargeThingsAreAlwaysFound) {
    auto row = SceneObject::Create("Row");
    row->SetLocalPosition({0, 100});
    for (int lane = 0; lane < 4; ++lane) Place({float(lane) - 1.5f, 0}, row);
    auto background = Place({0, 0});
    background->SetMode(SpriteRenderer::DrawMode::Sliced);
    background->SetSize({200, 200});
    EXPECT_EQ(Render(), 1);
    row->SetLocalPosition({0, 3});
    EXPECT_EQ(Render(), 5);
    row->SetLocalScale({0.5f, 0.5f});
    EXPECT_EQ(Render(), 5);
    EXPECT_NEAR(background->WorldBounds().width, 200, 1e-3f);
}

TEST_F(SceneDrawing, DrawsInSortingLayerThenOrderThenDepth) {
    auto front = Place({0, 0});
    auto back = Place({0, 0});
    auto top = Place({0, 0});
    back->Object().SetLocalPosition({0, 0, 5});
    front->SetTint(Color::Hex(0xFF0000));
    back->SetTint(Color::Hex(0x00FF00));
    top->SetTint(Color::Hex(0x0000FF));
    top->SetSortingLayer(1);
    // An order of -10 would put this sprite first if order were compared before the sorting layer.
    top->SetOrderInLayer(-10);
    Render();
    std::vector<std::uint8_t> reds;
    for (std::uint32_t index : list.SortedOrder()) {
        const auto& command = list.Commands()[index];
        // Red plus half of blue tells the tints apart in one number: 0 for green, 255 for red, 255
        // / 2 = 127 for blue.
        reds.push_back(list.Vertices()[list.Indices()[command.firstIndex]].color.r);
        reds.back() += list.Vertices()[list.Indices()[command.firstIndex]].color.b / 2;
    }
    // Farther first (green, 0), then nearer (red, 255), then the higher sorting layer (blue, 127).
    EXPECT_EQ(reds, (std::vector<std::uint8_t>{0, 255, 127}));
}

TEST_F(SceneDrawing, AClipCutsItsSubtreeAndCullsWhatFallsOutside) {
    auto strip = SceneObject::Create("Strip");
    auto clip = strip->Add<RectClip>();
    clip->SetArea({-1, -1, 2, 2});
    Place({0, 0}, strip);
    Place({3, 0}, strip);
    Place({3, 3});
    EXPECT_EQ(Render(), 2);
    ASSERT_EQ(list.Commands().size(), 2u);
    std::vector<PixelRect> clips;
    for (const auto& command : list.Commands()) clips.push_back(list.Clip(command.clip));
    // Both sprites share layer, order and depth, so the clipped command is picked by its width,
    // not its place. The area from -1 to 1 starts at x 360 - 100 = 260 and y 640 - 100 = 540.
    EXPECT_EQ(clips[0].width == 200 ? clips[0] : clips[1], (PixelRect{260, 540, 200, 200}));
    clip->SetEnabled(false);
    EXPECT_EQ(Render(), 3);
}

TEST_F(SceneDrawing, ParticlesBurstFadeAndDie) {
    ParticleSystem::Settings settings;
    settings.bursts = {{0, 12}, {0.5f, 5}};
    settings.duration = 1;
    settings.lifetime = {0.3f, 0.3f};
    settings.speed = {2, 4};
    settings.gravity = {0, -10};
    settings.colorAtDeath = Color::White().WithAlpha(0);
    auto effect = SceneObject::Create("Burst")->Add<ParticleSystem>(settings);
    EXPECT_EQ(effect->ParticleCount(), 12);
    RunFor(0.1);
    EXPECT_EQ(Render(), 1);
    EXPECT_EQ(list.TriangleCount(), 24u);
    // At 0.4 s the first twelve have outlived their 0.3 s, but the system plays on until its
    // duration of 1 s. At 0.6 s the second burst is 0.1 s old.
    RunFor(0.3);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(0.2);
    EXPECT_EQ(effect->ParticleCount(), 5);
    RunFor(0.6);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(Render(), 0);

    effect->Play();
    effect->Stop(true);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(SceneDrawing, ASteadyRateAndWorldSpaceParticlesStayBehindAMovingSystem) {
    ParticleSystem::Settings settings;
    settings.looping = true;
    settings.rate = 30;
    settings.lifetime = {10, 10};
    settings.speed = {0, 0};
    settings.maxParticles = 25;
    auto effect = SceneObject::Create("Shimmer")->Add<ParticleSystem>(settings);
    RunFor(0.5);
    // 30 a second for 0.5 s gives 15, and one either way for where the frames fall. After 1.5 s it
    // would be 45, but maxParticles holds it at 25; none die within their 10 s.
    EXPECT_NEAR(effect->ParticleCount(), 15, 1);
    RunFor(1);
    EXPECT_EQ(effect->ParticleCount(), 25);
    effect->Object().SetLocalPosition({0, 50});
    // Particles thrown at the origin are still on screen, though the system has left.
    EXPECT_EQ(Render(), 1);
}

}  // namespace
}  // namespace Quenvar
