#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"

/// Calls made later on the main thread, in game time or in real time. Each is tied to an owner and
/// dropped unrun once the owner is gone.
namespace Quenvar::Schedule {

using Id = std::uint64_t;

/// Calls `action` once, `seconds` from now.
Id After(Owner owner, double seconds, Action action, bool realTime = false);
/// Calls `action` `first` seconds from now, then every `period` seconds until cancelled.
Id Every(Owner owner, double first, double period, Action action, bool realTime = false);
/// Drops a pending call; an id that is not pending is ignored.
void Cancel(Id id);
bool IsPending(Id id);
/// How many calls are pending, for telling a leak of them.
std::size_t PendingCount();

/// Runs the calls that are due. The engine calls it once a frame, after the updates.
void RunDue();
void Reset();

}  // namespace Quenvar::Schedule
