#include "engine/scene/Schedule.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Quenvar::Schedule {
namespace {

struct Call {
    Owner owner;
    double due;
    double period;  // 0 for a single call
    bool realTime;
    Action action;
    bool running = false;
    bool cancelled = false;
};

/// Ids grow, so walking in id order runs calls due in the same frame in the order they were made.
std::map<Id, Call> calls;
Id nextId = 1;

double Clock(bool realTime) {
    return realTime ? Time::Unscaled() : Time::Now();
}

}  // namespace

Id After(Owner owner, double seconds, Action action, bool realTime) {
    Id id = nextId++;
    calls.emplace(id, Call{owner, Clock(realTime) + seconds, 0, realTime, std::move(action)});
    return id;
}

Id Every(Owner owner, double first, double period, Action action, bool realTime) {
    Id id = nextId++;
    // A period of 0 would call every frame: treat it as one frame at least.
    calls.emplace(id,
                  Call{owner, Clock(realTime) + first, std::max(period, 1e-6), realTime, std::move(action)});
    return id;
}

void Cancel(Id id) {
    auto found = calls.find(id);
    if (found == calls.end()) return;
    // A repeating call that cancels itself is still running: it goes once it returns.
    if (found->second.running) {
        found->second.cancelled = true;
    } else {
        calls.erase(found);
    }
}

bool IsPending(Id id) {
    auto found = calls.find(id);
    return found != calls.end() && !found->second.cancelled;
}

std::size_t PendingCount() {
    return std::size_t(
        std::count_if(calls.begin(), calls.end(), [](const auto& call) { return !call.second.cancelled; }));
}

void RunDue() {
    if (calls.empty()) return;
    // Calls made while running wait for the next frame.
    Id last = nextId;
    for (auto at = calls.begin(); at != calls.end() && at->first < last;) {
        Id id = at->first;
        Call& call = at->second;
        if (!call.owner.IsAlive()) {
            at = calls.erase(at);
            continue;
        }
        if (Clock(call.realTime) < call.due) {
            ++at;
            continue;
        }
        if (call.period > 0) {
            // A long frame runs a repeating call once, not once per period missed.
            call.due = std::max(call.due + call.period, Clock(call.realTime));
            call.running = true;
            Contain("scheduled call", call.action);
            // The map's nodes stay put while others come and go, so `call` is still this call.
            call.running = false;
            if (call.cancelled) calls.erase(id);
        } else {
            Action action = std::move(call.action);
            calls.erase(at);
            Contain("scheduled call", action);
        }
        at = calls.upper_bound(id);
    }
}

void Reset() {
    calls.clear();
}

}  // namespace Quenvar::Schedule
