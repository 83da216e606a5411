#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Sprites.h"

namespace Quenvar {
namespace {

/// A play background: drawn 1080 × 1920, with a rendition of 720 × 1280 for windows of the reference size.
constexpr std::string_view Background = "Sprites/Game/background/bg_1";

struct SpritesTest : testing::Test {
    HeadlessHost host{Host::Size{720, 1280}};
    SpritesTest() { Engine::Start(host); }
    ~SpritesTest() override { Engine::Stop(); }
};

TEST_F(SpritesTest, AReferenceSizeWindowGetsTheSmallRenditionAndALargerOneTheFullPicture) {
    Texture picture = Sprites::LoadTexture(Background);
    ASSERT_TRUE(picture);
    // Measured at the full picture's size either way, so sprites and borders do not change.
    EXPECT_EQ(picture.Width(), 1080);
    EXPECT_EQ(picture.Height(), 1920);
    EXPECT_EQ(picture.Pixels().width, 720);
    EXPECT_EQ(picture.Pixels().height, 1280);

    host.Resize({1080, 1920});
    host.Step();
    ASSERT_TRUE(picture.RestorePixels());
    EXPECT_EQ(picture.Pixels().width, 1080);
    EXPECT_EQ(picture.Width(), 1080);

    host.Resize({720, 1280});
    host.Step();
    ASSERT_TRUE(picture.RestorePixels());
    EXPECT_EQ(picture.Pixels().width, 720);
}

TEST_F(SpritesTest, APictureStaysWhileItIsHeldAndGoesWithItsLastHolder) {
    std::uint64_t first = Sprites::LoadTexture(Background).Id();
    Texture held = Sprites::LoadTexture(Background);
    EXPECT_NE(held.Id(), first) << "a picture that nothing held was kept";
    EXPECT_EQ(Sprites::LoadTexture(Background).Id(), held.Id()) << "a picture in use was loaded twice";
    EXPECT_FALSE(Sprites::LoadTexture("Sprites/UI/no_such_picture"));
}

}  // namespace
}  // namespace Quenvar
