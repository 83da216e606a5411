#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Schedule.h"

namespace Quenvar::Music {

/// Drives one timer of `TimerHelper`: it asks the engine to call it back after the delay, or repeatedly,
/// for as long as it lives. Its calls die with it, so destroying the timer's object is cancelling it.
class TimerBehavior : public Component {
public:
    using Listener = std::function<void(int timerID)>;

    /// Calls `onTimerEnd` with the id once, `fTime` seconds from now (see `GetTimeScale`).
    void BeginTimer(Listener onTimerEnd, int timerID, float fTime, bool ignoreTimeScale);
    /// Calls `onRepeatTimerEvent` with the id 0.01 s from now, then every `fTime` seconds.
    void BeginRepeatTimer(Listener onRepeatTimerEvent, int timerID, float fTime, bool ignoreTimeScale);
    /// The factor that turns a timer's seconds into the game-time delay handed to the engine. Game time is
    /// scaled, so a timer that ignores the scale takes its length in real seconds at the scale in force
    /// now. A stopped clock (scale 0) gives 1: the timer then waits for the clock to run again.
    static float GetTimeScale(bool ignoreTimeScale);

    void EndTimer();
    void EndRepeatTimer();

    int TimerID() const { return timerID; }

protected:
    void OnDestroy() override;

private:
    Listener onTimerEnd;
    Listener onRepeatTimerEvent;
    int timerID = 0;
    Schedule::Id call = 0;
};

}  // namespace Quenvar::Music
