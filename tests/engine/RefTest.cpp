/*
 * Checks that handles and guarded callbacks notice when the object they point to is gone.
 */
#include "engine/scene/Ref.h"

#include <gtest/gtest.h>

namespace Quenvar {
namespace {

struct Thing : Tracked {
    int value = 7;
};

TEST(Ref, StaysNullWhenItsTargetsPlaceIsReused) {
    auto first = std::make_unique<Thing>();
    Ref<Thing> handle = first.get();
    EXPECT_EQ(handle->value, 7);

    first.reset();
    Thing second;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->value = 1, std::logic_error);
}

TEST(Ref, ARetiredViewDropsItsCallbacksButKeepsItsMemoryForTheFrame) {
    auto view = MakeOwned<Thing>();
    Thing* running = view.get();
    auto callback = Guard(running, [running](int value) { running->value = value; });
    callback(1);

    view.reset();
    callback(2);
    // Reading through `running` works only until FreeRetired() releases the memory. The 1 comes
    // from the first call; the dropped second call would have left 2.
    EXPECT_EQ(running->value, 1);
    FreeRetired();
}

}  // namespace
}  // namespace Quenvar
