#include "engine/anim/Tween.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Quenvar {

Tween::Tween(Owner owner, const void* target, float duration)
    : owner(owner), target(target), duration(duration > 0 ? duration : 0), bornFrame(Time::FrameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease newEase) {
    ease = newEase;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : count == 0 ? 1 : count;
    loopType = type;
    return *this;
}

Tween& Tween::SetRealTime(bool onRealTime) {
    realTime = onRealTime;
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    target = key;
    return *this;
}

Tween& Tween::TieTo(Owner newTie) {
    tie = newTie;
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    completed = std::move(action);
    return *this;
}

double Tween::TotalLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + double(duration) * loops;
}

bool Tween::Goto(double at, bool toEnd) {
    elapsed = at;
    double local = at - delay;
    if (local < 0 && !toEnd) {
        // Only a sequence winds a tween back into its delay: it shows its start again.
        if (begun) Apply(Easing::Apply(ease, 0));
        return false;
    }
    if (!begun) {
        begun = true;
        Begin();
    }
    std::int64_t loop = 0;
    double within = duration;
    bool ended = false;
    if (duration <= 0) {
        loop = loops < 0 ? 0 : loops - 1;
        ended = true;
    } else {
        loop = std::int64_t(std::floor(std::max(local, 0.0) / duration));
        within = local - double(loop) * duration;
        if (toEnd && loops < 0) {
            // One that loops for ever completes at the end of the loop it is in.
            within = duration;
            ended = true;
        } else if (toEnd || (loops >= 0 && loop >= loops)) {
            loop = loops - 1;
            within = duration;
            ended = true;
        }
    }
    bool backwards = loopType == LoopType::Yoyo;
    if (loop > lastLoop) {
        // A long frame may cross the end of a loop: finish it first, so that what it ends on is seen.
        if (lastLoop >= 0) {
            Apply(Easing::Apply(ease, backwards && lastLoop % 2 == 1 ? 0 : 1));
            if (!backwards) NewLoop();
        }
        lastLoop = loop;
    }
    float share = duration > 0 ? float(within / duration) : 1;
    if (backwards && loop % 2 == 1) share = 1 - share;
    Apply(Easing::Apply(ease, share));
    return ended;
}

void Tween::RunCompleted() {
    if (!completed || !IsAlive()) return;
    Action action = std::move(completed);
    Contain("tween completed", action);
    if (!completed) completed = std::move(action);
}

}  // namespace Quenvar
