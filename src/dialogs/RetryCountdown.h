#pragma once

#include <functional>

namespace Quenvar::Music {

/// The countdown of the retry and revive dialogs: once a second it shows the seconds left with a clock
/// tick, from `seconds` down to 1, and on the tick after the 1 it runs out.
class RetryCountdown {
public:
    RetryCountdown() = default;
    RetryCountdown(const RetryCountdown&) = delete;
    ~RetryCountdown();

    /// Starts again from `seconds`; `show` writes each number, `timeUp` runs once when it runs out.
    void Start(int seconds, std::function<void(int secondsLeft)> show, std::function<void()> timeUp);
    void Stop();
    bool IsRunning() const { return timerID != -1; }
    int TimeDown() const { return timeDown; }

private:
    int timerID = -1;
    int timeDown = 0;
};

}  // namespace Quenvar::Music
