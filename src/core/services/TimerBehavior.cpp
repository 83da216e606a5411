#include "core/services/TimerBehavior.h"

#include "engine/Time.h"

namespace Quenvar::Music {
namespace {

/// How soon a repeating timer first fires, whatever its period.
constexpr double FirstRepeat = 0.01;

}  // namespace

void TimerBehavior::BeginTimer(Listener listener, int id, float fTime, bool ignoreTimeScale) {
    if (!listener || fTime <= 0) return;
    onTimerEnd = std::move(listener);
    timerID = id;
    Schedule::Cancel(call);
    call = Schedule::After(this, double(fTime * GetTimeScale(ignoreTimeScale)), [this] { EndTimer(); });
}

void TimerBehavior::BeginRepeatTimer(Listener listener, int id, float fTime, bool ignoreTimeScale) {
    if (!listener || fTime <= 0) return;
    onRepeatTimerEvent = std::move(listener);
    timerID = id;
    Schedule::Cancel(call);
    call = Schedule::Every(this, FirstRepeat, double(fTime * GetTimeScale(ignoreTimeScale)),
                           [this] { EndRepeatTimer(); });
}

float TimerBehavior::GetTimeScale(bool ignoreTimeScale) {
    float scale = Time::Scale();
    return ignoreTimeScale && scale > 0 ? scale : 1.0f;
}

void TimerBehavior::EndTimer() {
    // A copy: the listener may destroy this component, and its members with it.
    if (Listener listener = onTimerEnd) listener(timerID);
}

void TimerBehavior::EndRepeatTimer() {
    if (Listener listener = onRepeatTimerEvent) listener(timerID);
}

void TimerBehavior::OnDestroy() {
    Schedule::Cancel(call);
}

}  // namespace Quenvar::Music
