/*
 * Runs tweens frame by frame on scene objects and compares positions, scales, colours and callback
 * logs with values worked out by hand. A test creates its tweens through Tweens, steps time with
 * Frames, then reads the objects back. The figures rest on 60 frames to the second, so 30 frames
 * are half of a one-second tween. Tweens::Count() serves to show that finished or dropped tweens
 * are really gone.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "support/AllocationCounter.h"

namespace Quenvar {
namespace {

using Tweening = AnimTest;

TEST_F(Tweening, AMoveEasesToItsTargetAndCompletesOnce) {
    auto star = SceneObject::Create("Star");
    star->SetLocalPosition({0, 0, 3});
    int completed = 0;
    // InQuad at half time gives 0.25, so x is 2.5 and y is 1 after 30 frames. The 40 frames after
    // that run past the end, where the position must be exact and the callback must not repeat.
    Tweens::Move(star, {10, 4, 3}, 1).SetEase(Ease::InQuad).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(star->LocalPosition().x, 2.5f, 1e-3);
    EXPECT_NEAR(star->LocalPosition().y, 1, 1e-3);
    Frames(40);
    EXPECT_EQ(star->LocalPosition(), Vec3(10, 4, 3));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, ADelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    auto star = SceneObject::Create("Star");
    Tweens::MoveX(star, 10, 1).SetDelay(0.5f);
    Frames(15);
    // Moved by someone else during the delay: the tween starts from there.
    star->SetLocalPosition({4, 7});
    // Sixty frames in total, less the 30 of delay, leave half the move: from 4 towards 10 that is
    // 7. A start taken at creation would give 5.
    Frames(45);
    EXPECT_NEAR(star->LocalPosition().x, 7, 1e-3);
    EXPECT_EQ(star->LocalPosition().y, 7);
}

TEST_F(Tweening, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
    auto game = SceneObject::Create("Game");
    auto menu = SceneObject::Create("Menu");
    Tweens::ScaleY(game, 0, 1);
    Tweens::ScaleY(menu, 0, 1).SetRealTime();
    // The scale drops to 0 before the first frame, so the game tween never advances while the
    // menu's covers half its way.
    Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(game->LocalScale().y, 1);
    EXPECT_NEAR(menu->LocalScale().y, 0.5f, 1e-3);
    EXPECT_EQ(menu->LocalScale().x, 1);
}

TEST_F(Tweening, ATweenWhoseTargetOrOwnerGoesIsDroppedUnrun) {
    auto star = SceneObject::Create("Star");
    auto view = SceneObject::Create("View");
    auto label = view->Add<Swatch>();
    std::vector<std::string> completed;
    float value = 0;
    Tweens::Move(star, {10, 0}, 1).OnComplete([&] { completed.push_back("star move"); });
    Tweens::Fade(label, 0, 1).OnComplete([&] { completed.push_back("label fade"); });
    // The first argument is the owner whose life bounds the tween, since a plain value has no
    // target object to watch.
    Tweens::Value(view, 0, 1, 1, [&](float v) { value = v; }).OnComplete([&] {
        completed.push_back("value");
    });
    // Due after 48 frames, but the view is destroyed at 30, so the call must never come.
    Tweens::Call(view, 0.8f, [&] { completed.push_back("call"); });
    // A tween of the star whose callbacks reach into the view.
    Tweens::ScaleX(star, 2, 1).TieTo(view).OnComplete([&] { completed.push_back("star scale"); });
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    view->Destroy();
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    // The star lives on, yet its scale stays at the halfway 1.5 because TieTo bound that tween to
    // the view. The untied move goes on to 45 frames, 7.5 of 10, and is the one tween still
    // counted.
    EXPECT_NEAR(star->LocalScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(star->LocalPosition().x, 7.5f, 1e-3);
    EXPECT_EQ(Tweens::Count(), 1u);
    star->Destroy();
    Frames(60);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(completed.empty()) << completed.front();
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, AYoyoGoesThereAndBackAndEndsWhereItsLastLoopEnds) {
    auto owner = SceneObject::Create("Owner");
    float value = -1;
    int completed = 0;
    Tweens::Value(owner, 0, 1, 1, [&](float v) { value = v; }).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    // Frame counts are steps from the previous sample, not totals: the value peaks at frame 60, is
    // back at 0 at 120 and ends at 1 at 180. An even number of loops would end at 0.
    const std::pair<int, float> samples[] = {{30, 0.5f}, {30, 1}, {30, 0.5f}, {30, 0}, {30, 0.5f}, {30, 1}};
    for (auto [frames, expected] : samples) {
        Frames(frames);
        EXPECT_NEAR(value, expected, 1e-3) << "at frame " << Time::FrameCount();
    }
    // Checked right at frame 180, so completion has to come in the same frame as the last value.
    EXPECT_EQ(completed, 1);
    Frames(30);
    EXPECT_EQ(value, 1);
}

TEST_F(Tweening, ALongFrameFinishesTheLoopItCrosses) {
    auto owner = SceneObject::Create("Owner");
    std::vector<float> seen;
    Tweens::Value(owner, 0, 1, 1, [&](float v) { seen.push_back(v); }).SetLoops(-1);
    // One ordinary frame gives the first value, 1/60. The 1.2 second frame after it then crosses
    // the loop's end and must report twice.
    Frames(1);
    Engine::RunFrame(1.2);
    // The end of the first loop shows before the second begins.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], 1);
    EXPECT_NEAR(seen[2], 1.2 + 1.0 / 60 - 1, 1e-3);
}

// The move takes 0 to 1 s with the scale joined at its start, the gap runs to 1.5 s, the callback
// fires there, and the rise takes 1.5 to 2.5 s. The parts belong to the sequence once added, so
// one tween is counted.
TEST_F(Tweening, ASequenceLaysItsPartsOutInTime) {
    auto star = SceneObject::Create("Star");
    std::vector<std::string> log;
    auto& sequence = Tweens::Sequence(star);
    sequence.Append(Tweens::MoveX(star, 10, 1))
        .Join(Tweens::ScaleX(star, 2, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("halfway"); })
        .Append(Tweens::MoveY(star, 5, 1).OnComplete([&] { log.push_back("raised"); }));
    sequence.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(Tweens::Count(), 1u);

    Frames(30);
    EXPECT_NEAR(star->LocalPosition().x, 5, 1e-3);
    EXPECT_NEAR(star->LocalScale().x, 2, 1e-3);
    // 75 frames are 1.25 s, inside the gap: the move is over, the callback is not yet due.
    Frames(45);
    EXPECT_NEAR(star->LocalPosition().x, 10, 1e-3);
    EXPECT_EQ(star->LocalPosition().y, 0);
    EXPECT_TRUE(log.empty());
    // At 121 frames, about 2.017 s, the rise stands near 2.58, which the tolerance of 0.1 allows
    // for.
    Frames(46);
    EXPECT_NEAR(star->LocalPosition().y, 2.5f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"halfway"});
    Frames(30);
    EXPECT_EQ(star->LocalPosition().y, 5);
    // The part's own callback comes before the sequence's, though both fall due at the same
    // moment.
    EXPECT_EQ(log, (std::vector<std::string>{"halfway", "raised", "done"}));
}

TEST_F(Tweening, ARestartingSequenceRunsItsCallsAndStartValuesEachLoop) {
    auto star = SceneObject::Create("Star");
    int calls = 0;
    std::vector<float> turns;
    auto& sequence = Tweens::Sequence(star);
    sequence.AppendCallback([&] { ++calls; }).Append(Tweens::Rotate(star, 90, 0.5f)).AppendCallback([&] {
        turns.push_back(star->LocalRotation());
    });
    sequence.SetLoops(2);
    // 0.75 s is halfway through the second half-second loop, so the opening callback has run twice
    // and the turn is at 45 again. Had the second loop taken 90 as its start, the star would not
    // move.
    Frames(45);
    // The second loop starts the turn again from where the first began.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(star->LocalRotation(), 45, 1);
    Frames(30);
    EXPECT_EQ(turns, (std::vector<float>{90, 90}));
}

TEST_F(Tweening, KillingByTargetStopsThatObjectsTweensOnly) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    auto aLabel = a->Add<Swatch>();
    Tweens::MoveX(a, 10, 1);
    // The fade targets a component of the object, and KillAll on the object must stop it as well.
    Tweens::Fade(aLabel, 0, 1);
    Tweens::MoveX(b, 10, 1);
    TweenId grow = Tweens::ScaleX(b, 3, 1).OnComplete([&] { b->SetName("Grown"); }).Id();
    Frames(30);
    Tweens::KillAll(*a);
    // Completing jumps to the end value and runs the callback at once, with no frame in between.
    Tweens::Complete(grow);
    EXPECT_EQ(b->LocalScale().x, 3);
    EXPECT_EQ(b->Name(), "Grown");
    EXPECT_FALSE(Tweens::IsRunning(grow));
    Frames(30);
    EXPECT_NEAR(a->LocalPosition().x, 5, 1e-3);
    EXPECT_NEAR(aLabel->colour.a, 0.5f, 1e-3);
    EXPECT_NEAR(b->LocalPosition().x, 10, 1e-3);
    // Killing with completion puts the object where its tweens end.
    Tweens::MoveX(a, -1, 1);
    Tweens::KillAll(*a, true);
    EXPECT_EQ(a->LocalPosition().x, -1);
}

TEST_F(Tweening, ColoursGroupsAndValuesBlend) {
    auto star = SceneObject::Create("Star");
    auto swatch = star->Add<Swatch>();
    auto panel = star->Add<Panel>();
    Tweens::Colour(swatch, Color{0, 0, 1, 0}, 1);
    Tweens::FadeGroup(panel, 0, 1).SetEase(Ease::OutQuad);
    // Halfway, red has gone from 1 to 0.5 while blue, 1 at both ends, keeps still. OutQuad is at
    // 0.75 by then, leaving the panel a quarter of its alpha.
    Frames(30);
    EXPECT_NEAR(swatch->colour.r, 0.5f, 1e-3);
    EXPECT_NEAR(swatch->colour.b, 1, 1e-3);
    EXPECT_NEAR(swatch->colour.a, 0.5f, 1e-3);
    EXPECT_NEAR(panel->alpha, 0.25f, 1e-3);
}

// A sequence refuses a tween that already has a parent, one that loops without end and so has no
// length to lay out, and one that has begun to run.
TEST_F(Tweening, ASequenceTakesOnlyFreshTweens) {
    auto star = SceneObject::Create("Star");
    auto& first = Tweens::Sequence(star);
    auto& move = Tweens::MoveX(star, 1, 1);
    first.Append(move);
    EXPECT_THROW(Tweens::Sequence(star).Append(move), std::logic_error);
    EXPECT_THROW(Tweens::Sequence(star).Append(Tweens::MoveY(star, 1, 1).SetLoops(-1)), std::logic_error);
    auto& started = Tweens::MoveY(star, 1, 1);
    // Stepping frames is what makes the tween count as started; before that it could still be
    // appended.
    Frames(2);
    EXPECT_THROW(Tweens::Sequence(star).Append(started), std::logic_error);
}

TEST_F(Tweening, FramesWithTweensRunningAllocateNothing) {
    auto star = SceneObject::Create("Star");
    auto swatch = star->Add<Swatch>();
    // The long durations and endless loops keep these tweens alive while allocations are counted.
    // The one-second sequence restarts within the 120 frames, so looping and its callback are
    // covered too.
    Tweens::Move(star, {100, 100}, 100);
    Tweens::Fade(swatch, 0, 100).SetLoops(-1, LoopType::Yoyo);
    auto& sequence = Tweens::Sequence(star);
    sequence.Append(Tweens::Rotate(star, 360, 1)).AppendCallback([] {}).SetLoops(-1);
    // Leaves the first frames, where tweens start and may still set themselves up, out of the
    // count.
    Frames(3);
    EXPECT_EQ(AllocationsDuring([&] { Frames(120); }), 0);
}

}  // namespace
}  // namespace Quenvar
