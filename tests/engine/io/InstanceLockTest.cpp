/*
 * Checks that one lock at a time holds a folder, that the hold follows a move, and that a folder
 * which cannot be made is told apart from a busy one.
 */
#include "engine/io/InstanceLock.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempDir storage;
    auto first = std::make_unique<InstanceLock>(storage / "data");
    EXPECT_EQ(first->GetStatus(), InstanceLock::Status::Held);

    InstanceLock second(storage / "data");
    EXPECT_EQ(second.GetStatus(), InstanceLock::Status::Busy);
    InstanceLock elsewhere(storage / "other");
    EXPECT_TRUE(elsewhere.IsHeld());

    // Moved, it still holds the folder.
    InstanceLock moved = std::move(*first);
    // Ending the moved-from lock must not free the folder.
    first.reset();
    EXPECT_EQ(InstanceLock(storage / "data").GetStatus(), InstanceLock::Status::Busy);

    // Assigning over a lock gives up the folder it held before.
    moved = InstanceLock(storage / "elsewhere");
    EXPECT_TRUE(InstanceLock(storage / "data").IsHeld());
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockSaysSo) {
    TempDir storage;
    ASSERT_TRUE(Files::ReplaceWhole(storage / "file", "not a folder"));
    // The parent is a plain file, so no folder can be made there.
    EXPECT_EQ(InstanceLock(storage / "file" / "data").GetStatus(), InstanceLock::Status::Unavailable);
}

}  // namespace
}  // namespace Quenvar
