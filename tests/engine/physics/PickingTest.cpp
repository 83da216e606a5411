#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerListener.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

/// Writes "down 0 Name" and the like into a shared log; the name is of the collider under the finger.
struct Touchable : Component, PointerListener {
    std::vector<std::string>* log;
    explicit Touchable(std::vector<std::string>* log) : log(log) {}
    void Write(const char* what, const PointerHit& hit) {
        log->push_back(fmt::format("{} {} {}{}{}", what, hit.finger, Object().Name(),
                                   hit.cancelled ? " cancelled" : "", hit.collider ? "" : " off"));
    }
    void OnPointerDown(const PointerHit& hit) override { Write("down", hit); }
    void OnPointerUp(const PointerHit& hit) override { Write("up", hit); }
};

/// Stands for the interface: it claims the presses that land in the top tenth of the window.
struct Toolbar : Component {
    Toolbar() { WantUpdates(UpdatePhase); }
    void Update(float) override {
        for (const PointerEvent& event : Input::Pointers())
            if (event.kind == PointerEvent::Kind::Down && event.pixel.y < 128)
                Physics::ClaimFinger(event.finger);
    }
};

/// Tiles on a 720 x 1280 window, where 100 pixels make a world unit and the world's y grows upwards
/// from the window's bottom.
struct Picking : EngineFixture, testing::Test {
    std::vector<std::string> log;

    Picking() {
        Physics::SetPixelToWorld([](Vec2 pixel) -> std::optional<Vec2> {
            return Vec2{pixel.x / 100, (1280 - pixel.y) / 100};
        });
    }

    Ref<SceneObject> Tile(std::string name, Vec2 at, float z = 0, Vec2 size = {1.8f, 2}) {
        auto tile = SceneObject::Create(std::move(name));
        tile->SetLocalPosition({at, z});
        tile->Add<BoxCollider>(size);
        tile->Add<Touchable>(&log);
        return tile;
    }
    void Finger(HostEvent::Kind kind, int finger, Vec2 world = {}) {
        host.events.push_back({kind, finger, world.x * 100, 1280 - world.y * 100});
    }
    void Frame() { Engine::RunFrame(1.0 / 60); }
};

TEST_F(Picking, TwoFingersPressTwoTilesAndEachLiftGoesWhereItsPressWent) {
    Tile("Left", {1, 3});
    Tile("Right", {5, 3});
    Finger(HostEvent::Kind::PointerDown, 0, {1.2f, 3.5f});
    Finger(HostEvent::Kind::PointerDown, 1, {4.5f, 2.5f});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 Left", "down 1 Right"}));
    // The second finger slides off its tile before lifting; the first lifts where it is.
    log.clear();
    Finger(HostEvent::Kind::PointerMove, 1, {3, 8});
    Finger(HostEvent::Kind::PointerUp, 1, {3, 8});
    Frame();
    Finger(HostEvent::Kind::PointerUp, 0, {1.2f, 3.5f});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"up 1 Right off", "up 0 Left"}));
}

TEST_F(Picking, TheNearestThenTheLatestColliderIsOnTop) {
    auto parent = Tile("Gift", {3, 3}, 0.5f);
    // Below the tile, nearer the camera, with no listener of its own: its presses go to the tile.
    auto lid = SceneObject::Create("Lid", parent);
    lid->SetLocalPosition({0, 0, -1});
    lid->Add<CircleCollider>(0.5f);
    Tile("Far", {3, 3}, 2);
    Tile("Early", {3, 6});
    Tile("Late", {3, 6});
    auto hidden = Tile("Hidden", {3, 9});
    Tile("Behind", {3, 9}, 1);
    hidden->Get<BoxCollider>()->SetPickable(false);
    EXPECT_EQ(&Physics::Pick({3, 3})->Object(), lid.Get());
    EXPECT_EQ(Physics::Pick({3.6f, 3.6f})->Object().Name(), "Gift");
    EXPECT_EQ(Physics::Pick({3, 6})->Object().Name(), "Late");
    EXPECT_EQ(Physics::Pick({3, 9})->Object().Name(), "Behind");
    EXPECT_EQ(Physics::Pick({7, 1}), nullptr);
    Finger(HostEvent::Kind::PointerDown, 0, {3, 3});
    Finger(HostEvent::Kind::PointerUp, 0, {3, 3});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 Gift", "up 0 Gift"}));
}

TEST_F(Picking, APressTheInterfaceClaimedNeverReachesTheWorld) {
    SceneObject::Create("Interface")->Add<Toolbar>();
    // A tile under the toolbar, at the window's top.
    Tile("Covered", {3, 12});
    Finger(HostEvent::Kind::PointerDown, 0, {3, 12.5f});
    Frame();
    EXPECT_TRUE(Physics::IsClaimed(0));
    Finger(HostEvent::Kind::PointerMove, 0, {3, 12});
    Finger(HostEvent::Kind::PointerUp, 0, {3, 12});
    Frame();
    EXPECT_TRUE(log.empty()) << log.front();
    // The claim ended with the lift: the next press of the finger below the toolbar is the world's.
    EXPECT_FALSE(Physics::IsClaimed(0));
    Finger(HostEvent::Kind::PointerDown, 0, {3, 11.5f});
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"down 0 Covered"});
}

TEST_F(Picking, PausingLiftsEveryPress) {
    Tile("Held", {3, 3});
    Finger(HostEvent::Kind::PointerDown, 2, {3, 3});
    Frame();
    host.events.push_back({HostEvent::Kind::Pause});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 Held", "up 2 Held cancelled off"}));
}

}  // namespace
}  // namespace Quenvar
