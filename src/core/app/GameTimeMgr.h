#pragma once

#include <cstdint>
#include <functional>

namespace Quenvar::Music {

/// The game's one-second clock: from start-up it ticks every second and, once the player is loaded,
/// brings lives back over time, drives the top bar's life countdown and resets the daily counters at the
/// end of each day, one day per tick.
class GameTimeMgr {
public:
    GameTimeMgr();
    GameTimeMgr(const GameTimeMgr&) = delete;
    ~GameTimeMgr();

    void InitGameTimer();
    /// Grants the lives that are due and shows the time to the next one.
    void CalculateLifeTime();
    /// Counts down to the end of the day, or resets the day's counters when it has passed.
    void CalculateTimeForResetNewDay();
    /// A dialog's countdown (seconds to the reset) and refresh after a reset; empty ones clear them. The
    /// countdown, or the reset, comes at once.
    void SetShowReset(std::function<void(int)> resetCooldownAction, std::function<void()> resetAction);

    std::int64_t CurrentTime() const { return currentTime; }
    std::int64_t EndOfDay() const { return endOfDay; }

private:
    void Tick();

    int timerID = -1;
    std::int64_t currentTime = 0;
    std::int64_t endOfDay = 0;
    std::function<void(int)> resetCooldownAction;
    std::function<void()> resetAction;
};

}  // namespace Quenvar::Music
