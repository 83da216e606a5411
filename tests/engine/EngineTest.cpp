/*
 * Steps the engine loop on a fake host whose clock the test moves by hand, and checks that a pause
 * stops game time while the loop waits for events.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

class EngineLoop : public EngineFixture, public testing::Test {};

TEST_F(EngineLoop, APausedGameSleepsOnItsEventsAndNoTimePasses) {
    host.seconds = 1;
    Engine::RunFrame();
    double before = Time::Now();
    Engine::SetPaused(true);
    for (int i = 0; i < 3; ++i) {
        host.seconds += 0.5;
        Engine::RunFrame();
    }
    EXPECT_GT(host.waited, 0.0) << "a paused game must block on its events, not spin on empty frames";
    EXPECT_EQ(Time::Now(), before);

    Engine::SetPaused(false);
    // The pause has already added to host.waited, so the running frame is compared with this
    // reading and not with zero.
    double waited = host.waited;
    host.seconds += 1.0 / 60;
    Engine::RunFrame();
    EXPECT_EQ(host.waited, waited);
    EXPECT_GT(Time::Now(), before);
}

}  // namespace
}  // namespace Quenvar
