#pragma once

#include <functional>
#include <limits>

/// One-shot and repeating timers by id, for the whole game. Each live timer is a scene object of its own,
/// kept across scene loads, so a timer outlives the screen that set it: its owner keeps the id and kills
/// the timer when it closes. Main thread only; timers are for tens of uses at a time, not thousands.
namespace Quenvar::Music::TimerHelper {

using TimerFunctionDelegate = std::function<void()>;

/// What `SetTimer` answers for a timer it refused.
constexpr int RejectedTimer = std::numeric_limits<int>::max();
/// What `SetRepeatTimer` answers for a timer it refused.
constexpr int RejectedRepeatTimer = -1;

/// Calls `func` once, `fTime` seconds from now; with `ignoreTimeScale`, real seconds at the time scale in
/// force now. Returns the timer's id, or `RejectedTimer` for no function or a time that is not positive.
int SetTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale = false);
/// Calls `func` 0.01 s from now and then every `fTime` seconds, until killed. Returns the timer's id, or
/// `RejectedRepeatTimer` for no function or a time that is not positive.
int SetRepeatTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale = false);
/// Stops the timer and destroys its object. An id that is not live is ignored, the rejections included.
void KillTimer(int timerID);

/// Hands out the next id; one count serves both kinds of timer, and the first id is 1.
int GetTimerID();
/// Whether the id is a timer that has not yet fired (one-shot) or been killed.
bool IsLive(int timerID);
std::size_t LiveCount();

}  // namespace Quenvar::Music::TimerHelper
