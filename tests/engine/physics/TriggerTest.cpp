#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

/// Writes "+Name" and "-Name" into a shared log as colliders enter and leave its object's.
struct Zone : Component, TriggerListener {
    std::vector<std::string>* log;
    explicit Zone(std::vector<std::string>* log) : log(log) {}
    void OnTriggerEnter(Collider& other) override { log->push_back("+" + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { log->push_back("-" + other.Object().Name()); }
};

/// A play camera with a thin trigger zone across the screen at its bottom, and tiles to climb past.
struct Triggers : EngineFixture, testing::Test {
    std::vector<std::string> log;
    Ref<SceneObject> camera = SceneObject::Create("Camera");
    Ref<SceneObject> zone = SceneObject::Create("ComboCheck", camera);

    Triggers() {
        zone->SetLocalPosition({0, -5});
        zone->Add<BoxCollider>(Vec2{7.2f, 0.5f})->SetTrigger(true);
        zone->Add<Zone>(&log);
    }

    Ref<SceneObject> Tile(std::string name, Vec2 at, Vec2 size = {1.8f, 2}) {
        auto tile = SceneObject::Create(std::move(name));
        tile->SetLocalPosition({at});
        tile->Add<BoxCollider>(size);
        return tile;
    }
};

TEST_F(Triggers, OneLongMoveReportsEveryZoneCrossedInOrder) {
    // Made out of order, and in different lanes: the report follows the climb.
    Tile("Row3", {-2.7f, 10});
    Tile("Row1", {0.9f, 2});
    Tile("Row0", {-0.9f, -5});
    Tile("Row2", {2.7f, 6});
    Tile("Beside", {9, 4});
    Physics::Translate(*camera, {0, 14.5f});
    EXPECT_EQ(log, (std::vector<std::string>{"-Row0", "+Row1", "-Row1", "+Row2", "-Row2", "+Row3"}));
    EXPECT_FLOAT_EQ(zone->WorldPosition().y, 9.5f);
}

TEST_F(Triggers, BothObjectsHearAndCollidersMovingTogetherDoNot) {
    std::vector<std::string> tileLog;
    auto tile = Tile("Tile", {0, 0});
    tile->Add<Zone>(&tileLog);
    // A second zone on the camera, and a plain collider that rides along: neither reports the zone.
    auto rider = SceneObject::Create("Rider", camera);
    rider->SetLocalPosition({0, -5});
    rider->Add<BoxCollider>();
    Physics::Translate(*camera, {0, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"+Tile", "-Tile"}));
    EXPECT_EQ(tileLog, (std::vector<std::string>{"+ComboCheck", "-ComboCheck"}));
}

TEST_F(Triggers, AJumpCrossesNothingButItsOverlapsCount) {
    auto inside = Tile("Inside", {0, 3});
    Tile("Passed", {0, 0});
    camera->SetWorldPosition({0, 8});
    EXPECT_TRUE(log.empty());
    // Known to overlap since the jump: leaving it is reported.
    Physics::Translate(*camera, {0, 2});
    EXPECT_EQ(log, std::vector<std::string>{"-Inside"});
    // Nor does moving a tile into the zone, or making one there, report an entry.
    log.clear();
    inside->SetWorldPosition({0, 5});
    Tile("New", {1, 5});
    Physics::Translate(*camera, {0, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"-Inside", "-New"}));
}

TEST_F(Triggers, SwitchingAColliderOffEndsItsOverlapsSilently) {
    auto tile = Tile("Tile", {0, -5});
    auto destroyed = Tile("Destroyed", {2, -5});
    Physics::Translate(*camera, {0, 0.1f});
    tile->Get<BoxCollider>()->SetEnabled(false);
    destroyed->Destroy();
    Physics::Translate(*camera, {0, 10});
    EXPECT_TRUE(log.empty()) << log.front();
    // Switched on again where it overlaps nothing, it is a fresh collider.
    tile->Get<BoxCollider>()->SetEnabled(true);
    Physics::Translate(*camera, {0, -20});
    EXPECT_EQ(log, (std::vector<std::string>{"+Tile", "-Tile"}));
}

TEST_F(Triggers, OnlyPairsWithATriggerReportAndEdgesDoNotOverlap) {
    auto a = Tile("A", {0, 0});
    Tile("B", {0, 2});
    std::vector<std::string> aLog;
    a->Add<Zone>(&aLog);
    // Two plain colliders that pass through each other say nothing.
    Physics::Translate(*a, {0, 2});
    EXPECT_TRUE(aLog.empty());
    // The zone stops exactly on a tile's lower edge: touching is not overlapping.
    Tile("Above", {5, -3.5f});
    camera->SetWorldPosition({5, 0});
    Physics::Translate(*camera, {0, 0.25f});
    EXPECT_TRUE(log.empty());
    Physics::Translate(*camera, {0, 0.5f});
    EXPECT_EQ(log, std::vector<std::string>{"+Above"});
}

TEST_F(Triggers, CirclesSweepAsCirclesNotAsTheirBounds) {
    auto ball = SceneObject::Create("Ball");
    ball->SetLocalPosition({-3, -3});
    ball->Add<CircleCollider>(1.0f)->SetTrigger(true);
    std::vector<std::string> ballLog;
    ball->Add<Zone>(&ballLog);
    // On the ball's diagonal run its bounds would clip this box's corner; the ball itself passes 1.27 off.
    Tile("Corner", {1.9f, -1.9f}, {2, 2});
    Tile("Square", {4, 4}, {2, 2});
    auto small = SceneObject::Create("SmallBall");
    small->SetLocalPosition({0.5f, -0.5f});
    small->Add<CircleCollider>(0.25f);
    // 1.3 off the ball's path: a box of that ball's bounds would be reached, the ball itself is not.
    auto aside = SceneObject::Create("Aside");
    aside->SetLocalPosition({2 + 1.3f / std::sqrt(2.0f), 2 - 1.3f / std::sqrt(2.0f)});
    aside->Add<CircleCollider>(0.25f);
    Physics::Translate(*ball, {10, 10});
    EXPECT_EQ(ballLog, (std::vector<std::string>{"+SmallBall", "-SmallBall", "+Square", "-Square"}));

    // A box running diagonally past the still ball: its corner passes 1.2 off the centre, then 0.7.
    ballLog.clear();
    auto box = Tile("Box", {7 - 10 - 1.35f, 7 - 10 + 1.35f}, {1, 1});
    Physics::Translate(*box, {20, 20});
    EXPECT_TRUE(ballLog.empty()) << ballLog.front();
    box->SetWorldPosition({7 - 10 - 1.0f, 7 - 10 + 1.0f});
    Physics::Translate(*box, {20, 20});
    EXPECT_EQ(ballLog, (std::vector<std::string>{"+Box", "-Box"}));
}

}  // namespace
}  // namespace Quenvar
