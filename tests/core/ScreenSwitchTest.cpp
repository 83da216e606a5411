/*
 * Tests how SubSysMgr moves between screens: the delayed start, the order of exit, clearing and
 * entry, the history of requests, preparation that takes time, and going back. Fake screens and
 * the manager's hooks write into one log, so the whole sequence of a switch can be compared as a
 * list. Requests go out as ChangeSys events through the same GameEventMgr that the manager was
 * given. Tests usually call Booted first, which leaves the boot screen current and the log empty.
 */
#include <gtest/gtest.h>

#include "core/app/SubSysMgr.h"
#include "core/services/TimerHelper.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

using Log = std::vector<std::string>;

/// A screen that writes what happens to it into the fixture's log.
template <ESubSys Id>
struct FakeScreen : SubSysBase {
    Log* log;
    std::function<void()> onEnter;
    std::vector<std::shared_ptr<ChangeSysPara>> entries;
    explicit FakeScreen(Log* log) : SubSysBase(Id), log(log) {}
    void EnterSys(std::shared_ptr<ChangeSysPara> request) override {
        log->push_back("enter " + std::string(ToString(Id)));
        // Keeps the request itself and not a copy, so tests can compare identity and read what the
        // manager wrote into it.
        entries.push_back(request);
        // Called inside the switch, after the entry is logged, so a test can send a further
        // request from here.
        if (onEnter) onEnter();
    }
    void ExitSys() override { log->push_back("exit " + std::string(ToString(Id))); }
    void UpdateSys(double) override { log->push_back("update " + std::string(ToString(Id))); }
    void LateUpdateSys(double) override { log->push_back("late " + std::string(ToString(Id))); }
    void onApplicationPause(bool paused) override { log->push_back(paused ? "paused" : "resumed"); }
};

using Boot = FakeScreen<ESubSys::PREPARE_SYS>;
using Menu = FakeScreen<ESubSys::MAINMENU_SYS>;
using Play = FakeScreen<ESubSys::GAMEPLAY_SYS>;
using Result = FakeScreen<ESubSys::GAMEPLAYRESULT_SYS>;
using Bars = FakeScreen<ESubSys::COMMONSYS>;

/// A play screen whose preparation finishes only when the test says.
struct SlowPlay : SubSysBase {
    SlowPlay() : SubSysBase(ESubSys::GAMEPLAY_SYS) {}
    // Stores the call without making it, which leaves the switch pending until the test calls
    // FinishPrepare.
    void PrepareSys(FinishCall call) override { finishCall = std::move(call); }
};

struct Screens : EngineFixture, testing::Test {
    Log log;
    GameEventMgr events;
    // Declared last so that it is destroyed first, while the log and the event manager it uses
    // still exist.
    std::unique_ptr<SubSysMgr> manager;

    SubSysMgr::Hooks Hooks() {
        SubSysMgr::Hooks hooks;
        hooks.commonSysChange = [this](ESubSys target) {
            log.push_back("bars " + std::string(ToString(target)));
        };
        hooks.clearAllAudio = [this] { log.push_back("audio"); };
        hooks.clearAllEff = [this] { log.push_back("effects"); };
        hooks.closeAllDialog = [this] { log.push_back("dialogs"); };
        hooks.dropDownloadCallbacks = [this] { log.push_back("downloads"); };
        hooks.saveRecords = [this] { log.push_back("save"); };
        return hooks;
    }

    void Build(bool slowPlay = false) {
        // The lambda refers to the parameter slowPlay, so it may run only while Build does. The
        // manager calls it during construction: the bars' entry is in the log as soon as Build
        // returns.
        manager = std::make_unique<SubSysMgr>(events, nullptr, Hooks(), [&](SubSysMgr& screens) {
            screens.SetCommonSys(std::make_unique<Bars>(&log));
            screens.AddSubSys(std::make_unique<Boot>(&log));
            screens.AddSubSys(std::make_unique<Menu>(&log));
            if (slowPlay) {
                screens.AddSubSys(std::make_unique<SlowPlay>());
            } else {
                screens.AddSubSys(std::make_unique<Play>(&log));
            }
            screens.AddSubSys(std::make_unique<Result>(&log));
        });
    }

    /// Built, on the boot screen, with an empty log.
    void Booted(bool slowPlay = false) {
        Build(slowPlay);
        // Longer than the boot delay, which the first test places between 0.05 s and 0.15 s.
        RunFor(0.2);
        // A failed ASSERT returns from this helper only; the calling test goes on with the log not
        // cleared.
        ASSERT_EQ(manager->GetCurSubSys(), ESubSys::PREPARE_SYS);
        log.clear();
    }

    // Delivery is finished when this returns, unless the target is still preparing, so the caller
    // can read lastSys from the returned request.
    std::shared_ptr<ChangeSysPara> Send(ESubSys target, bool forward = true) {
        auto request = std::make_shared<ChangeSysPara>(forward, target);
        GameEvent event(EventMainType::ChangeSys, request);
        events.SendEvent(event);
        return request;
    }

    // Oldest request first; the back is the most recent one.
    std::vector<ESubSys> Stack() const {
        std::vector<ESubSys> targets;
        for (auto& request : manager->SysStack()) targets.push_back(request->targetSys);
        return targets;
    }
};

TEST_F(Screens, TheBootScreenComesAfterTheDelayWithNoHistoryAndNoExit) {
    Build();
    EXPECT_EQ(log, Log{"enter COMMONSYS"});
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::NONESYS);
    RunFor(0.05);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::NONESYS);
    RunFor(0.1);
    ASSERT_EQ(manager->GetCurSubSys(), ESubSys::PREPARE_SYS);
    EXPECT_TRUE(Stack().empty());
    // The boot request names the common bars as the screen before it, though they are never the
    // current screen.
    EXPECT_EQ(manager->SysPara()->lastSys, ESubSys::COMMONSYS);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit PREPARE_SYS"), 0);
    // The timer behind the boot delay is gone once it has fired.
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);

    auto menu = Send(ESubSys::MAINMENU_SYS);
    EXPECT_EQ(menu->lastSys, ESubSys::PREPARE_SYS);
    EXPECT_EQ(manager->GetSubSys<Menu>()->entries, std::vector{menu});
}

TEST_F(Screens, TheOldScreenExitsBeforeTheClearingAndTheNewOneEntersAfterIt) {
    Booted();
    Send(ESubSys::MAINMENU_SYS);
    log.clear();
    auto play = Send(ESubSys::GAMEPLAY_SYS);
    // The bars learn the target before the clearing starts, and the download callbacks are dropped
    // only after the new screen has entered.
    EXPECT_EQ(log, (Log{"exit MAINMENU_SYS", "bars GAMEPLAY_SYS", "audio", "effects", "dialogs",
                        "enter GAMEPLAY_SYS", "downloads"}));
    EXPECT_EQ(play->lastSys, ESubSys::MAINMENU_SYS);
    EXPECT_FALSE(manager->IsSwitchPending());
}

TEST_F(Screens, TheHistoryKeepsOneRequestPerScreenInTheOrderLastAsked) {
    Booted();
    Send(ESubSys::MAINMENU_SYS);
    Send(ESubSys::GAMEPLAY_SYS);
    Send(ESubSys::GAMEPLAYRESULT_SYS);
    auto menu = Send(ESubSys::MAINMENU_SYS);
    // The menu was already at the front of the history. Asking for it again removes that entry and
    // appends the new request, so menu, play, result becomes play, result, menu.
    EXPECT_EQ(Stack(),
              (std::vector{ESubSys::GAMEPLAY_SYS, ESubSys::GAMEPLAYRESULT_SYS, ESubSys::MAINMENU_SYS}));
    EXPECT_EQ(manager->SysStack().back(), menu);
    EXPECT_EQ(menu->lastSys, ESubSys::GAMEPLAYRESULT_SYS);
}

TEST_F(Screens, RequestsForUnknownScreensOrTheCurrentOneChangeNothingUnlessForced) {
    Booted();
    Send(ESubSys::MAINMENU_SYS);
    log.clear();
    // In turn: a screen that was not added, the bars, no screen at all, and the one already
    // current. None may reach the log or the history.
    for (ESubSys target :
         {ESubSys::SPALSH_SYS, ESubSys::COMMONSYS, ESubSys::NONESYS, ESubSys::MAINMENU_SYS}) {
        Send(target);
        EXPECT_EQ(manager->GetCurSubSys(), ESubSys::MAINMENU_SYS) << ToString(target);
    }
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(Stack(), std::vector{ESubSys::MAINMENU_SYS});

    auto forced = std::make_shared<ChangeSysPara>(ESubSys::MAINMENU_SYS);
    forced->forceChange = true;
    manager->ForwardToSubSys(forced);
    EXPECT_EQ(log.front(), "exit MAINMENU_SYS");
    // The entry is the last but one because dropping the download callbacks is logged after it.
    EXPECT_EQ(log[log.size() - 2], "enter MAINMENU_SYS");
    EXPECT_EQ(forced->lastSys, ESubSys::MAINMENU_SYS);
    // The forced request takes the place of the earlier one for the same screen, so the history
    // stays at one entry.
    EXPECT_EQ(manager->SysStack(), std::vector{forced});
}

TEST_F(Screens, ARequestSentFromAnEntryIsPerformedAtOnce) {
    Booted();
    manager->GetSubSys<Play>()->onEnter = [this] { Send(ESubSys::GAMEPLAYRESULT_SYS); };
    Send(ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::GAMEPLAYRESULT_SYS);
    // The nested request sees the play screen as the one before it, so a screen is already current
    // when its EnterSys runs.
    EXPECT_EQ(manager->GetSubSys<Result>()->entries.back()->lastSys, ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(Stack(), (std::vector{ESubSys::GAMEPLAY_SYS, ESubSys::GAMEPLAYRESULT_SYS}));
}

TEST_F(Screens, ScreensAreFoundByExactTypeOrById) {
    Build();
    EXPECT_TRUE(manager->GetSubSys<Menu>());
    EXPECT_FALSE(manager->GetSubSys<Bars>()) << "the common bars are not a registered screen";
    EXPECT_FALSE(manager->GetSubSys<SubSysBase>()) << "a base type is not an exact match";
    EXPECT_EQ(&manager->GetSubSys<Play>(ESubSys::GAMEPLAY_SYS), manager->GetSubSys<Play>().Get());
    // A lookup by id throws: out_of_range for an id with no screen, bad_cast for a screen of
    // another type. The lookup by type above gives an empty reference instead.
    EXPECT_THROW(manager->GetSubSys<Play>(ESubSys::SPALSH_SYS), std::out_of_range);
    EXPECT_THROW(manager->GetSubSys<Menu>(ESubSys::GAMEPLAY_SYS), std::bad_cast);
}

TEST_F(Screens, PauseSavesAndTellsTheCurrentScreenButOnlyWhenThereIsOne) {
    Build();
    manager->OnApplicationPause(true);
    // No screen is current before the boot delay ends, so the pause neither saves nor reaches a
    // screen.
    EXPECT_EQ(log, Log{"enter COMMONSYS"});
    RunFor(0.2);
    log.clear();
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    // Resuming saves as well, and in both directions the save comes before the screen is told.
    EXPECT_EQ(log, (Log{"save", "paused", "save", "resumed"}));
}

TEST_F(Screens, WhilePreparingTheOldScreenHasNoUpdatesAndAFailedPreparationGoesBack) {
    Booted(true);
    Send(ESubSys::MAINMENU_SYS);
    Send(ESubSys::GAMEPLAY_SYS);
    ASSERT_TRUE(manager->IsSwitchPending());
    log.clear();
    manager->UpdateSubSysMgr(1);
    manager->FixedUpdateSubSysMgr(1);
    manager->LateUpdateSubSysMgr(1);
    EXPECT_EQ(log, Log{}) << "the play screen is current but not yet entered, and has no late update";

    manager->CurSubSys()->FinishPrepare(false);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::MAINMENU_SYS);
    EXPECT_FALSE(manager->IsSwitchPending());
    EXPECT_EQ(Stack(), std::vector{ESubSys::MAINMENU_SYS});
    manager->UpdateSubSysMgr(1);
    // Only the update is in the log, so falling back logged neither a new entry for the menu nor
    // any clearing.
    EXPECT_EQ(log, Log{"update MAINMENU_SYS"});
}

TEST_F(Screens, GoingBackUnwindsTheHistoryToTheScreenAskedFor) {
    Booted();
    Send(ESubSys::MAINMENU_SYS);
    Send(ESubSys::GAMEPLAY_SYS);
    Send(ESubSys::GAMEPLAYRESULT_SYS);
    Send(ESubSys::MAINMENU_SYS, false);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::MAINMENU_SYS);
    // The history was menu, play, result. Going back pops all three, so the menu is current while
    // no request stands for it.
    EXPECT_TRUE(Stack().empty()) << "the entries down to the menu's, and the menu's own, are popped";

    Send(ESubSys::GAMEPLAY_SYS);
    Send(ESubSys::GAMEPLAYRESULT_SYS);
    // A target that is not registered steps back one request.
    Send(ESubSys::SPALSH_SYS, false);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::GAMEPLAY_SYS);
    // The history was play, result and now ends with a request for the play screen that is marked
    // as going back.
    EXPECT_FALSE(manager->SysStack().back()->forward);
    // A target that is registered but not in the history empties it and stays.
    Send(ESubSys::MAINMENU_SYS, false);
    EXPECT_EQ(manager->GetCurSubSys(), ESubSys::GAMEPLAY_SYS);
    // The history began with the play screen this time, so the search for the menu pops everything
    // and finds no screen to switch to.
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace Quenvar::Music
