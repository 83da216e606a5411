/*
 * Plays its parts from one clock: the eased share that `Tween::Goto` hands to `Apply` becomes a
 * time on the timeline, and parts are put at their own local time from it. Adding a part takes it
 * from the runner and stretches `end` and `duration`. A part's `local` remembers where it stood,
 * which decides whether it needs moving and whether its completion is due.
 */
#include "engine/anim/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/TweenRunner.h"

namespace Quenvar {
namespace {

/// A zero-length part that only calls.
class CallPart final : public Tween {
public:
    CallPart(Action action) : Tween(Owner::Forever(), nullptr, 0) { OnComplete(std::move(action)); }

private:
    void Apply(float) override {}
};

}  // namespace

TweenSequence::TweenSequence(Owner owner) : Tween(owner, nullptr, 0) {}

TweenSequence& TweenSequence::Append(Tween& tween) {
    return Insert(float(end), tween);
}

// After parts of 1 and 2 seconds are appended, this starts at 1, beside the second. An interval
// does not move `lastStart`, but a callback does.
TweenSequence& TweenSequence::Join(Tween& tween) {
    double at = lastStart;
    Place(at, TweenRunner::Current().Adopt(tween));
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween& tween) {
    Place(std::max(at, 0.0f), TweenRunner::Current().Adopt(tween));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    end += std::max(seconds, 0.0f);
    duration = float(std::max(double(duration), end));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Action action) {
    return InsertCallback(float(end), std::move(action));
}

TweenSequence& TweenSequence::InsertCallback(float at, Action action) {
    Place(std::max(at, 0.0f), std::make_unique<CallPart>(std::move(action)));
    return *this;
}

void TweenSequence::Place(double at, std::unique_ptr<Tween> tween) {
    if (tween.get() == this) throw std::logic_error("a sequence cannot be a part of itself");
    if (tween->loops < 0)
        throw std::logic_error("a tween that loops for ever cannot be a part of a sequence");
    // The length is measured here, so the part's delay and loops must be set before it is added.
    double partEnd = at + tween->TotalLength();
    parts.push_back({std::move(tween), at});
    lastStart = at;
    end = std::max(end, partEnd);
    duration = float(std::max(double(duration), end));
}

void TweenSequence::Apply(float eased) {
    double time = double(eased) * duration;
    for (Part& part : parts) {
        Tween& tween = *part.tween;
        double total = tween.TotalLength();
        if (time < part.start) {
            // Not reached (again): a part that had begun shows its start once, and may complete again later.
            if (part.local > 0 && tween.begun && tween.IsAlive()) tween.Goto(0);
            part.local = -1;
            continue;
        }
        double local = std::min(time - part.start, total);
        // A part resting at its end is left alone, so a later part can drive the same property.
        if (local == part.local) continue;
        bool wasEnded = part.local >= total;
        part.local = local;
        if (!tween.IsAlive()) continue;
        bool ended = tween.Goto(local);
        if (ended && !wasEnded) tween.RunCompleted();
    }
}

// `begun` stays set, so parts replay from the start values they first took, while their
// completions can run again.
void TweenSequence::NewLoop() {
    for (Part& part : parts) {
        part.local = -1;
        part.tween->lastLoop = -1;
    }
}

}  // namespace Quenvar
