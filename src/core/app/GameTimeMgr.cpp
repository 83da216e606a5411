#include "core/app/GameTimeMgr.h"

#include "core/app/ScreenCalls.h"
#include "core/services/Constant.h"
#include "core/services/TimerHelper.h"
#include "data/DataHooks.h"
#include "data/Dates.h"
#include "data/StaticData.h"
#include "data/records/UserData.h"
#include "engine/io/Preferences.h"

namespace Quenvar::Music {
namespace {

constexpr float TickSeconds = 1;
constexpr std::int64_t DayMilliseconds = 24LL * 60 * 60 * 1000;

Data::UserData* Player() {
    auto& data = Data::StaticData::Current().userData;
    return data ? &*data : nullptr;
}

}  // namespace

GameTimeMgr::GameTimeMgr() {
    InitGameTimer();
}

GameTimeMgr::~GameTimeMgr() {
    TimerHelper::KillTimer(timerID);
}

void GameTimeMgr::InitGameTimer() {
    timerID = TimerHelper::SetRepeatTimer([this] { Tick(); }, TickSeconds);
}

void GameTimeMgr::Tick() {
    currentTime = Data::DataHooks::Current().Now();
    Data::UserData* player = Player();
    if (!player) return;
    // The device clock may have been set back since a time was stored: what waited on it waits no longer
    // than a day.
    if (Data::UserData::PullBackFromFuture(*player, currentTime)) {
        ScreenCalls::RefreshCommonData();
        ScreenCalls::RefreshMenuRedDots();
    }
    CalculateLifeTime();
    CalculateTimeForResetNewDay();
    Preferences::Current().SetInt(Constant::RC_ENDLESS_MODE, 1);
}

void GameTimeMgr::CalculateLifeTime() {
    Data::UserData* player = Player();
    if (!player) return;
    const std::int64_t now = currentTime;
    const std::int64_t due = player->changeLifeTime;
    const std::int64_t period = Constant::TIME_ADD_LIFE;
    if (due == 0) {
        ScreenCalls::UpdateTimeValue(0, false);
    } else if (due < now) {
        // A life for the moment it was due, and one more for every full period since.
        std::int64_t granted = (now - due) / period + 1;
        long long seconds = 0;
        bool shown = false;
        if (player->life + granted < Constant::MAX_LIFE) {
            player->life += std::int32_t(granted);
            player->changeLifeTime = due + granted * period;
            seconds = (player->changeLifeTime - now) / 1000;
            shown = true;
        } else {
            player->life = Constant::MAX_LIFE;
            player->changeLifeTime = 0;
        }
        ScreenCalls::UpdateTimeValue(seconds, shown);
        ScreenCalls::RefreshCommonData();
    } else if (now < due) {
        ScreenCalls::UpdateTimeValue((due - now) / 1000, true);
    } else {
        player->life += 1;
        ScreenCalls::RefreshCommonData();
        if (player->life < Constant::MAX_LIFE) {
            player->changeLifeTime += period;
        } else {
            player->changeLifeTime = 0;
            ScreenCalls::UpdateTimeValue(0, false);
        }
    }
}

void GameTimeMgr::CalculateTimeForResetNewDay() {
    Data::UserData* player = Player();
    if (player && player->endOfDay < 1) {
        endOfDay = Data::Dates::EndOfDay(currentTime);
    } else if (player) {
        endOfDay = player->endOfDay;
    }
    // Truncated toward zero: half a second before the end is still 0 seconds left, not a reset.
    int secondsLeft = int((endOfDay - currentTime) / 1000);
    if (secondsLeft >= 0) {
        if (resetCooldownAction) resetCooldownAction(secondsLeft);
        return;
    }
    if (!player) return;
    // One day per tick, so a player away for days gets one reset a second until the end is ahead again.
    endOfDay += DayMilliseconds;
    player->watchAdsData = {};
    player->uploadData = {};
    player->freeWheel = 0;
    player->freeWatchWheel = 0;
    player->freeLuckyMenu = 0;
    player->freeLucky = 0;
    player->totalPlayFinish = 0;
    player->endOfDay = endOfDay;
    if (player->life < Constant::MAX_LIFE && player->changeLifeTime != 0) {
        CalculateLifeTime();
    } else if (player->life >= Constant::MAX_LIFE) {
        player->changeLifeTime = 0;
        ScreenCalls::UpdateTimeValue(0, false);
    }
    Data::UserData::SaveUserData(*player);
    ScreenCalls::RefreshCommonData();
    if (resetAction) resetAction();
    ScreenCalls::RefreshMenuRedDots();
}

void GameTimeMgr::SetShowReset(std::function<void(int)> cooldown, std::function<void()> reset) {
    resetCooldownAction = std::move(cooldown);
    resetAction = std::move(reset);
    if (currentTime == 0) currentTime = Data::DataHooks::Current().Now();
    CalculateTimeForResetNewDay();
}

}  // namespace Quenvar::Music
