/*
 * Checks how a Promise hands over its outcome: callbacks wait until it settles, run once, and run
 * at once when added later. An owner that has gone loses its callbacks, and a callback that throws
 * is logged without stopping the ones after it. Everything runs synchronously, so the expectations
 * can read the captured locals straight after each call.
 */
#include "engine/net/Promise.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace Quenvar {
namespace {

struct Screen : Tracked {};

TEST(Promise, RunsItsCallbacksOnceWhenSettledAndAtOnceAfter) {
    Promise<std::string> promise;
    std::vector<std::string> heard;
    promise.Then(Owner::Forever(), [&](const std::string& text) { heard.push_back("then " + text); })
        .Catch(Owner::Forever(),
               [&](const PromiseError& error) { heard.push_back("catch " + error.message); });
    EXPECT_TRUE(heard.empty());

    // Only the first call settles the promise; the two after it must leave no entry in `heard`.
    promise.Resolve("[]");
    promise.Resolve("again");
    promise.Reject({"too late"});
    EXPECT_FALSE(promise.IsPending());
    promise.Then(Owner::Forever(), [&](const std::string& text) { heard.push_back("late " + text); });
    EXPECT_EQ(heard, (std::vector<std::string>{"then []", "late []"}));

    Promise<void> put = Promise<void>::Rejected({"Network error", 0});
    int errors = 0;
    put.Then(Owner::Forever(), [&] { ADD_FAILURE() << "a rejected promise resolved"; })
        .Catch(Owner::Forever(),
               [&](const PromiseError& error) { errors += error.message == "Network error"; });
    EXPECT_EQ(errors, 1);
}

TEST(Promise, DropsTheCallbacksOfAGoneOwnerAndContainsAThrowingOne) {
    Promise<int> promise;
    auto screen = std::make_unique<Screen>();
    std::vector<int> heard;
    // Negated, so a call made for the destroyed screen would show up as -7 beside the expected 7.
    promise.Then(screen.get(), [&](int value) { heard.push_back(-value); });
    promise.Then(Owner::Forever(), [](int) { throw std::runtime_error("broken view"); });
    promise.Then(Owner::Forever(), [&](int value) { heard.push_back(value); });
    screen.reset();

    std::vector<std::string> faults;
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) faults.emplace_back(line);
    });
    promise.Resolve(7);
    // Put back before `faults` goes out of scope, since the temporary sink holds a reference to
    // it.
    Log::SetSink(std::move(previous));

    EXPECT_EQ(heard, std::vector<int>{7});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken view"), std::string::npos);
}

}  // namespace
}  // namespace Quenvar
