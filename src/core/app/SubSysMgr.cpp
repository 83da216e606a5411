/*
 * Turns change-screen requests into switches between registered screens. A request arrives as an
 * event and goes forward or back through the history; both ways end in SwitchToSubSys, which
 * points the current screen at the target and asks it to prepare. PrepareFinish then completes the
 * switch or restores the previous screen. While a switch away from a screen is pending, preSubSys
 * holds that screen, and this holds back the updates.
 */
#include "core/app/SubSysMgr.h"

#include <algorithm>

#include "core/services/PubMethodTemplates.h"
#include "core/services/TimerHelper.h"
#include "engine/Log.h"

namespace Quenvar::Music {

SubSysMgr::SubSysMgr(GameEventMgr& eventMgr, Ref<SceneObject> uiParent, Hooks hooks,
                     const Registrar& registerScreens)
    : hooks(std::move(hooks)), eventMgr(eventMgr) {
    // The hooks member is already filled here, so the registrar can add its own hook to it, as
    // RegisterScreens does with commonSysChange.
    if (registerScreens) registerScreens(*this);
    eventMgr.RegisterHandler(this, {EventMainType::ChangeSys, EventMainType::SystemMessageEvent});
    waitForConnect = PubMethod::GetInstanceGObyPath(WaitingConnectPrefab, uiParent);
    if (waitForConnect) waitForConnect->SetActive(false);
    timerId = TimerHelper::SetTimer(Guard(this, [this] { AfterDestroyLogo(); }), BootDelay);
}

SubSysMgr::~SubSysMgr() {
    // The timer and the event manager both lead back to this object, so both ties are cut before
    // its members go.
    TimerHelper::KillTimer(timerId);
    eventMgr.UnregisterHandler(this);
}

void SubSysMgr::SetCommonSys(std::unique_ptr<SubSysBase> bars) {
    // The bars stay out of subSysList, so Find never returns them and no request can switch to
    // them.
    commonSys = std::move(bars);
    if (commonSys) commonSys->EnterSys(nullptr);
}

void SubSysMgr::AddSubSys(std::unique_ptr<SubSysBase> subSys) {
    if (Find(subSys->SubSysType())) throw std::logic_error("two screens of one type were registered");
    subSysList.push_back(std::move(subSys));
}

bool SubSysMgr::HandleMessage(GameEvent& evt) {
    if (evt.EvtType != EventMainType::ChangeSys) return false;
    // The cast gives null both for an event with no payload and for a payload of another type, so
    // one test covers the two.
    auto request = std::dynamic_pointer_cast<ChangeSysPara>(evt.Para);
    if (!request) {
        Log::Warning("a change-screen event came without a request");
        return false;
    }
    if (request->forward) {
        ForwardToSubSys(std::move(request));
    } else {
        BackToLastSys(std::move(request));
    }
    return true;
}

bool SubSysMgr::IsHasHandler(const GameEvent& evt) {
    return evt.EvtType == EventMainType::SystemMessageEvent || evt.EvtType == EventMainType::ChangeSys;
}

void SubSysMgr::ForwardToSubSys(std::shared_ptr<ChangeSysPara> request) {
    if (!request || !Find(request->targetSys)) return;
    // A forced request for the current screen passes: that screen becomes both previous and
    // target, so it exits and is then entered again.
    if (curSubSys && curSubSys->SubSysType() == request->targetSys && !request->forceChange) return;
    // The older request for the same screen goes; the others keep their order.
    auto older = std::find_if(subSysStack.rbegin(), subSysStack.rend(),
                              [&](auto& entry) { return entry->targetSys == request->targetSys; });
    // base() of a reverse iterator points one past its element, hence the step by one first. With
    // menu, play, result stacked, a request for menu leaves play, result, menu.
    if (older != subSysStack.rend()) subSysStack.erase(std::next(older).base());
    subSysStack.push_back(request);
    SwitchToSubSys(std::move(request));
}

void SubSysMgr::SwitchToSubSys(std::shared_ptr<ChangeSysPara> request) {
    SubSysBase* target = request ? Find(request->targetSys) : nullptr;
    if (!target) return;
    // All three fields are set before PrepareSys, since the base class calls PrepareFinish from
    // inside that call and it reads them.
    preSubSys = curSubSys;
    curSubSys = target;
    sysPara = std::move(request);
    target->PrepareSys(Guard(this, [this](bool finish) { PrepareFinish(finish); }));
}

void SubSysMgr::PrepareFinish(bool finish) {
    if (!finish) {
        // Only a forward request was stacked by this switch. The comparison keeps a failed switch
        // of another kind, such as the boot one, from removing an unrelated entry.
        if (!subSysStack.empty() && subSysStack.back() == sysPara) subSysStack.pop_back();
        curSubSys = preSubSys;
        sysPara = nullptr;
        preSubSys = nullptr;
        return;
    }
    // Held here: a request sent from inside the exit or the entry switches again, nested, and replaces both.
    std::shared_ptr<ChangeSysPara> request = sysPara;
    SubSysBase* entering = curSubSys;
    if (preSubSys) {
        // Written before the bars are told, because their hook reads lastSys through SysPara().
        if (request) request->lastSys = preSubSys->SubSysType();
        preSubSys->ExitSys();
        preSubSys = nullptr;
    }
    ESubSys target = request ? request->targetSys : entering->SubSysType();
    if (hooks.commonSysChange) Contain("common bars' screen change", [&] { hooks.commonSysChange(target); });
    Run(hooks.clearAllAudio, "clearing the sounds");
    Run(hooks.clearAllEff, "clearing the effects");
    // Dialogs close before the entry, so one that the new screen opens in EnterSys stays open.
    Run(hooks.closeAllDialog, "closing the dialogs");
    entering->EnterSys(request);
    Run(hooks.dropDownloadCallbacks, "dropping the download callbacks");
    // Only when no switch nested inside the entry has moved on to another screen meanwhile.
    if (curSubSys == entering && !preSubSys) Run(hooks.entered, "the screen's entry");
}

void SubSysMgr::BackToLastSys(std::shared_ptr<ChangeSysPara> request) {
    if (!request) return;
    if (Find(request->targetSys)) {
        while (!subSysStack.empty() && subSysStack.back()->targetSys != request->targetSys)
            subSysStack.pop_back();
        if (subSysStack.empty()) return;
        subSysStack.pop_back();
        SwitchToSubSys(std::move(request));
        return;
    }
    if (!subSysStack.empty()) subSysStack.pop_back();
    if (subSysStack.empty()) return;
    // With menu, play, result stacked, result is popped and the stored request for play is used
    // again. It stays on top of the history, and its cleared flag tells play that it is entered by
    // going back.
    std::shared_ptr<ChangeSysPara> below = subSysStack.back();
    below->forward = false;
    SwitchToSubSys(std::move(below));
}

bool SubSysMgr::SysStackExist(const ChangeSysPara& request) const {
    return std::any_of(subSysStack.begin(), subSysStack.end(),
                       [&](auto& entry) { return entry->targetSys == request.targetSys; });
}

void SubSysMgr::AfterDestroyLogo() {
    TimerHelper::KillTimer(timerId);
    SwitchToSubSys(std::make_shared<ChangeSysPara>(ESubSys::PREPARE_SYS));
}

void SubSysMgr::ShowWaitingConnect(bool show) {
    if (waitForConnect) waitForConnect->SetActive(show);
}

void SubSysMgr::OnApplicationPause(bool pauseStatus) {
    if (!curSubSys) return;
    Run(hooks.saveRecords, "saving the records");
    curSubSys->onApplicationPause(pauseStatus);
}

void SubSysMgr::UpdateSubSysMgr(double time) {
    // During a pending switch curSubSys already names the target, which would otherwise be updated
    // before its EnterSys.
    if (curSubSys && !preSubSys) curSubSys->UpdateSys(time);
}

void SubSysMgr::FixedUpdateSubSysMgr(double time) {
    if (curSubSys && !preSubSys) curSubSys->FixedUpdateSys(time);
}

void SubSysMgr::LateUpdateSubSysMgr(double time) {
    if (curSubSys) curSubSys->LateUpdateSys(time);
}

// Null means not registered. Switching treats that as nothing to do, while AddSubSys needs it
// before it accepts a screen.
SubSysBase* SubSysMgr::Find(ESubSys subSysType) const {
    for (auto& subSys : subSysList)
        if (subSys->SubSysType() == subSysType) return subSys.get();
    return nullptr;
}

void SubSysMgr::Run(const Action& hook, std::string_view where) {
    if (hook) Contain(where, hook);
}

}  // namespace Quenvar::Music
