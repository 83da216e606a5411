/*
 * Holds every routine's coroutine frame in one table and decides when to resume it. Creating a
 * routine enters it there unstarted; Start, or a co_await on it, gives it an owner and runs it to
 * its first wait. Each wait records its condition in the entry, and Resume tests those conditions
 * once a frame and runs what is due through RunStep. Frames are freed only in Destroy. A resumed
 * routine can remove entries, so they are looked up by id again afterwards.
 */
#include "engine/scene/Routine.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Quenvar {
namespace {

enum class Wake { Frame, GameTime, RealTime, Flag, Child, Done };

// `frame` serves the frame and timed waits, `time` the timed ones, `flag` only Flag. `parent` is
// the id of the waiting routine.
struct Entry {
    Routine::Handle handle;
    Owner owner;
    Wake wake = Wake::Frame;
    std::uint64_t frame = 0;
    double time = 0;
    const bool* flag = nullptr;
    std::uint64_t parent = 0;
    bool started = false;
};

struct Table {
    /// By id, so that routines due in one frame resume in the order they were started.
    std::map<std::uint64_t, Entry> entries;
    // Starts at 1, so 0 can mean no parent, nothing running or a failed Start.
    std::uint64_t nextId = 1;
    /// The routine being resumed, for waits and ends.
    std::uint64_t running = 0;
};

Table& Routines_() {
    static Table table;
    return table;
}

Entry* Find(std::uint64_t id) {
    auto& entries = Routines_().entries;
    auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

void Destroy(std::uint64_t id) {
    auto& entries = Routines_().entries;
    auto found = entries.find(id);
    if (found == entries.end()) return;
    Routine::Handle handle = found->second.handle;
    // Erased before the frame is destroyed, so destructors of the routine's locals that call back
    // in no longer find it.
    entries.erase(found);
    handle.destroy();
}

void RunStep(std::uint64_t id);

/// A routine that reached its end lets its waiter go on at once.
void Finish(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry) return;
    std::uint64_t parent = entry->parent;
    Destroy(id);
    if (Entry* waiter = Find(parent); waiter && waiter->wake == Wake::Child) RunStep(parent);
}

void RunStep(std::uint64_t id) {
    Table& table = Routines_();
    Entry* entry = Find(id);
    if (!entry) return;
    if (!entry->owner.IsAlive()) return Destroy(id);
    // Steps nest when a routine starts another, so the outer id is put back afterwards.
    std::uint64_t outer = std::exchange(table.running, id);
    // Set before resuming, because the wait the routine reaches next overwrites it.
    entry->wake = Wake::Frame;
    entry->frame = Time::FrameCount() + 1;
    Routine::Handle handle = entry->handle;
    handle.resume();
    table.running = outer;
    // The lookup comes first: `done()` must not be asked of a frame already destroyed.
    if (Entry* after = Find(id); after && (after->wake == Wake::Done || handle.done())) Finish(id);
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Table& table = Routines_();
    id = table.nextId++;
    auto handle = Handle::from_promise(*this);
    table.entries.emplace(id, Entry{handle, Owner(), Wake::Frame, 0, 0, nullptr, 0, false});
    return Routine(handle);
}

// Staying suspended at the end keeps the frame valid until Destroy frees it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    if (Entry* entry = Find(id)) entry->wake = Wake::Done;
    return {};
}

// Nothing is rethrown, so the routine goes on to its final suspend and its waiter resumes as after
// a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::CurrentFault("routine");
}

// Returning false lets the waiter carry on at once, as it does when the child has already been
// started.
bool Routine::await_suspend(Handle waiter) {
    Entry* child = Find(handle.promise().id);
    Entry* parent = Find(waiter.promise().id);
    if (!child || !parent || child->started) return false;
    parent->wake = Wake::Child;
    child->owner = parent->owner;
    child->parent = waiter.promise().id;
    child->started = true;
    std::uint64_t childId = handle.promise().id;
    // Run the child's first step in place; if it ends at once, the waiter simply goes on.
    Table& table = Routines_();
    std::uint64_t outer = std::exchange(table.running, childId);
    // Resumed directly, not by RunStep, whose Finish would resume the waiter while it is still
    // inside this call.
    handle.resume();
    table.running = outer;
    Entry* after = Find(childId);
    if (after && after->wake != Wake::Done && !handle.done()) return true;
    Destroy(childId);
    if (Entry* back = Find(waiter.promise().id)) back->wake = Wake::Frame;
    return false;
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    if (Entry* entry = Find(routine.promise().id)) {
        entry->wake = Wake::Frame;
        entry->frame = Time::FrameCount() + 1;
    }
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    if (Entry* entry = Find(routine.promise().id)) {
        entry->wake = realTime ? Wake::RealTime : Wake::GameTime;
        entry->time = (realTime ? Time::Unscaled() : Time::Now()) + seconds;
        // Makes a wait of 0 take a frame: begun on frame 10, it is not due before 11 whatever the
        // clock says.
        entry->frame = Time::FrameCount() + 1;
    }
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    if (Entry* entry = Find(routine.promise().id)) {
        // No frame is set, so a flag raised later in this frame can be seen by this frame's
        // Resume.
        entry->wake = Wake::Flag;
        entry->flag = flag;
    }
}

Routines::Id Routines::Start(Owner owner, Routine routine) {
    std::uint64_t id = routine.handle.promise().id;
    Entry* entry = Find(id);
    if (!entry || entry->started) return 0;
    entry->owner = owner;
    entry->started = true;
    RunStep(id);
    // Gives 0 if the routine ended in its first step or the owner was already gone.
    return Find(id) ? id : 0;
}

void Routines::Stop(Id id) {
    Entry* entry = Find(id);
    if (!entry || !entry->started) return;
    // A routine that stops itself is freed once it next waits.
    if (Routines_().running == id) {
        // An empty owner is never alive, so the next Resume passes the routine to RunStep, which
        // destroys it.
        entry->owner = Owner();
        return;
    }
    Destroy(id);
}

void Routines::StopAll(Owner owner) {
    // Collected first, since Stop may erase entries from the map being walked.
    std::vector<Id> ids;
    for (auto& [id, entry] : Routines_().entries)
        if (entry.started && entry.owner == owner) ids.push_back(id);
    for (Id id : ids) Stop(id);
}

bool Routines::IsRunning(Id id) {
    Entry* entry = Find(id);
    return entry && entry->started && entry->owner.IsAlive();
}

std::size_t Routines::Count() {
    return Routines_().entries.size();
}

void Routines::Resume() {
    Table& table = Routines_();
    if (table.entries.empty()) return;
    std::uint64_t frame = Time::FrameCount();
    // With `nextId` at 8, only ids up to 7 are visited; routines made during the walk wait for the
    // next call.
    std::uint64_t last = table.nextId;
    for (auto at = table.entries.begin(); at != table.entries.end() && at->first < last;) {
        std::uint64_t id = at->first;
        Entry& entry = at->second;
        bool due = false;
        if (!entry.started) {
            // Made this frame and never started: nothing else can start it now.
            ++at;
            Destroy(id);
            at = table.entries.upper_bound(id);
            continue;
        }
        if (!entry.owner.IsAlive()) {
            // Due only so that RunStep frees it. Testing the owner first also avoids reading a
            // flag that went with it.
            due = true;
        } else {
            switch (entry.wake) {
                case Wake::Frame: due = frame >= entry.frame; break;
                case Wake::GameTime: due = frame >= entry.frame && Time::Now() >= entry.time; break;
                case Wake::RealTime: due = frame >= entry.frame && Time::Unscaled() >= entry.time; break;
                case Wake::Flag: due = *entry.flag; break;
                // Finish wakes a waiter on a child, not this walk.
                case Wake::Child:
                case Wake::Done: break;
            }
        }
        if (due) RunStep(id);
        // Searched by number, because the step may have erased this entry or its neighbours.
        at = table.entries.upper_bound(id);
    }
}

void Routines::Reset() {
    Table& table = Routines_();
    while (!table.entries.empty()) Destroy(table.entries.begin()->first);
}

}  // namespace Quenvar
