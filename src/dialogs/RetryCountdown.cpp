#include "dialogs/RetryCountdown.h"

#include "core/services/TimerHelper.h"
#include "dialogs/DialogCore.h"

namespace Quenvar::Music {

RetryCountdown::~RetryCountdown() {
    Stop();
}

void RetryCountdown::Start(int seconds, std::function<void(int)> show, std::function<void()> timeUp) {
    Stop();
    timeDown = seconds;
    timerID = TimerHelper::SetRepeatTimer(
        [this, show = std::move(show), timeUp = std::move(timeUp)] {
            if (timeDown == 0) {
                // Kept aside: stopping lets go of this timer, and what runs out may start it again.
                std::function<void()> up = timeUp;
                RetryCountdown* self = this;
                self->Stop();
                if (up) up();
                return;
            }
            DialogCore::PlaySound("Sounds/clock");
            if (show) show(timeDown);
            --timeDown;
        },
        1);
}

void RetryCountdown::Stop() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
}

}  // namespace Quenvar::Music
