/*
 * Checks how GameEventMgr delivers an event to the handlers registered for its kind, and how its
 * lists behave when they are changed, even in the middle of a delivery. Three listeners write into
 * one shared log, so the order of calls across handlers can be compared as a plain list of names.
 * A test registers listeners, sends through Send and compares the log, which grows until it is
 * cleared between phases.
 */
#include <gtest/gtest.h>

#include "core/services/GameEventMgr.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

/// Writes its name into a shared log for each event, and answers as told.
struct Listener : IEventHandler {
    std::string name;
    std::vector<std::string>* log;
    bool answer = true;
    std::function<void()> during;
    Listener(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    bool HandleMessage(GameEvent&) override {
        log->push_back(name);
        // Runs while SendEvent is still going through the handlers, which lets a test change the
        // registrations in the middle of a delivery.
        if (during) during();
        return answer;
    }
    bool IsHasHandler(const GameEvent&) override { return answer; }
};

struct Events : EngineFixture, testing::Test {
    std::vector<std::string> log;
    GameEventMgr events;
    // The listeners keep the address of log, so log has to be declared before them: members are
    // destroyed in reverse order.
    Listener first{"first", &log}, second{"second", &log}, third{"third", &log};

    bool Send(EventMainType type) {
        GameEvent event(type, nullptr);
        return events.SendEvent(event);
    }
};

TEST_F(Events, EveryHandlerOfTheKindIsCalledOnceInRegistrationOrder) {
    events.RegisterHandler(EventMainType::ChangeSys, &second);
    events.RegisterHandler(&first, {EventMainType::ChangeSys, EventMainType::CommonEvent});
    // Registering second again must neither add a second call nor move it behind first, and the
    // null handler below must be skipped when the event is sent.
    events.RegisterHandler(EventMainType::ChangeSys, &second);
    events.RegisterHandler(EventMainType::ChangeSys, nullptr);
    // second is called first and answers false, first then answers true: a true result rules out
    // that all handlers have to agree.
    second.answer = false;
    EXPECT_TRUE(Send(EventMainType::ChangeSys)) << "the last handler called decides";
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

    log.clear();
    EXPECT_TRUE(Send(EventMainType::CommonEvent));
    EXPECT_FALSE(Send(EventMainType::SystemMessageEvent));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST_F(Events, HandlersMayChangeTheListsWhileAnEventIsDelivered) {
    events.RegisterHandler(EventMainType::ChangeSys, &first);
    events.RegisterHandler(EventMainType::ChangeSys, &second);
    // third joins while first is being called and is still reached by the same delivery, so the
    // list is not a copy taken at the start.
    first.during = [&] { events.RegisterHandler(EventMainType::ChangeSys, &third); };
    Send(EventMainType::ChangeSys);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));

    log.clear();
    first.during = [&] { events.ClearAll(); };
    // ClearAll takes second out before its turn, yet the true answer that first gives afterwards
    // is still the result.
    EXPECT_TRUE(Send(EventMainType::ChangeSys));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    EXPECT_FALSE(Send(EventMainType::ChangeSys)) << "after ClearAll nothing is registered";
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, UnregisteringRemovesFromTheKindsNamedOrFromAll) {
    events.RegisterHandler(&first, {EventMainType::ChangeSys, EventMainType::CommonEvent});
    events.RegisterHandler(&second, {EventMainType::ChangeSys, EventMainType::CommonEvent});
    events.UnregisterHandler(&first, {EventMainType::CommonEvent});
    // With no kinds named, second leaves both of its lists, while first, removed from CommonEvent
    // alone, stays under ChangeSys.
    events.UnregisterHandler(&second);
    Send(EventMainType::ChangeSys);
    Send(EventMainType::CommonEvent);
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    GameEvent common(EventMainType::CommonEvent, nullptr);
    EXPECT_FALSE(events.isHasHandler(common));
    GameEvent change(EventMainType::ChangeSys, nullptr);
    EXPECT_TRUE(events.isHasHandler(change));
}

TEST_F(Events, TokenIdsCountFromZeroAcrossAllKinds) {
    GameEvent a(EventMainType::ChangeSys, nullptr);
    GameEvent b;
    GameEvent c(EventMainType::CommonEvent, nullptr);
    // The default-constructed event takes an id as well. Expecting 0 here means that no event may
    // have advanced the count before this test's first one.
    EXPECT_EQ(a.TokenId(), 0);
    EXPECT_EQ(b.TokenId(), 1);
    EXPECT_EQ(c.TokenId(), 2);
}

}  // namespace
}  // namespace Quenvar::Music
