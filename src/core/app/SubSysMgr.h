#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/app/ChangeSysPara.h"
#include "core/app/SubSysBase.h"
#include "core/services/GameEventMgr.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class SubSysMgr;

/// Builds the game's screens and the common bars into the manager. It lives in a .cpp of core/app, the one
/// place where the core names the screens.
void RegisterScreens(SubSysMgr& manager);

/// Owns the screens and switches between them on change-screen events. It keeps the history of requests,
/// at most one per screen; the boot screen is entered without one.
///
/// A switch, once the target is prepared: the previous screen exits and is recorded in the request as
/// `lastSys`, then the common bars are told, sounds, effects and dialogs are cleared, and only then is the
/// target entered. Every screen prepares at once, so a switch completes inside the call that asked for it.
class SubSysMgr : public IEventHandler, public Tracked {
public:
    /// Calls into parts of the game built elsewhere. Each may be left empty.
    struct Hooks {
        /// Tells the common bars which screen is being entered, so that they show or hide.
        std::function<void(ESubSys target)> commonSysChange;
        /// Stops every sound and the music.
        Action clearAllAudio;
        /// Removes every running effect.
        Action clearAllEff;
        /// Closes every dialog.
        Action closeAllDialog;
        /// Drops the asset updater's pending download callbacks; after each entry.
        Action dropDownloadCallbacks;
        /// After each entry, once the screen is current and its dialogs may show.
        Action entered;
        /// Saves the save records that are loaded; on pause and resume, while a screen is current.
        Action saveRecords;
    };
    using Registrar = std::function<void(SubSysMgr&)>;

    /// How long after construction the boot screen is entered.
    static constexpr float BootDelay = 0.1f;
    static constexpr std::string_view WaitingConnectPrefab = "Prefabs/CommonSys/WaitingConnect";

    /// Registers the screens through `registerScreens`, listens for change-screen and system events, builds
    /// the hidden waiting-for-connection overlay under `uiParent`, and enters the boot screen shortly after.
    SubSysMgr(GameEventMgr& eventMgr, Ref<SceneObject> uiParent, Hooks hooks = {},
              const Registrar& registerScreens = RegisterScreens);
    SubSysMgr(const SubSysMgr&) = delete;
    ~SubSysMgr() override;

    // Building, for the registrar.
    /// The common bars: entered at once, with no request, and never left.
    void SetCommonSys(std::unique_ptr<SubSysBase> commonSys);
    /// A screen, keyed by its own type. A second screen of one type is a mistake.
    void AddSubSys(std::unique_ptr<SubSysBase> subSys);

    bool HandleMessage(GameEvent& evt) override;
    bool IsHasHandler(const GameEvent& evt) override;

    /// Goes to the request's screen and stacks the request in place of any older one for that screen.
    /// A screen that is not registered is ignored, and so is the current one unless forced.
    void ForwardToSubSys(std::shared_ptr<ChangeSysPara> subSysPara);
    /// Goes to the request's screen without touching the history.
    void SwitchToSubSys(std::shared_ptr<ChangeSysPara> subsysPara);
    void PrepareFinish(bool finish);
    /// Goes back down the history: to the request's screen when it is registered, else to the request
    /// below the top.
    void BackToLastSys(std::shared_ptr<ChangeSysPara> subSysPara);
    bool SysStackExist(const ChangeSysPara& subSysPara) const;
    /// The start-up timer's end: enters the boot screen.
    void AfterDestroyLogo();

    ESubSys GetCurSubSys() const { return curSubSys ? curSubSys->SubSysType() : ESubSys::NONESYS; }
    /// The registered screen whose type is exactly T (a subclass does not match), or null.
    template <class T>
    Ref<T> GetSubSys() const {
        for (auto& subSys : subSysList)
            if (typeid(*subSys) == typeid(T)) return static_cast<T*>(subSys.get());
        return {};
    }
    /// The registered screen of that id as a T; an id not registered, or of another type, throws.
    template <class T>
    T& GetSubSys(ESubSys subSysType) const {
        SubSysBase* found = Find(subSysType);
        if (!found) throw std::out_of_range("no screen of that id is registered");
        return dynamic_cast<T&>(*found);
    }

    void ShowWaitingConnect(bool show);
    /// The app went to the background (true) or came back: saves the records and tells the current screen.
    /// With no current screen it does nothing.
    void OnApplicationPause(bool pauseStatus);

    /// Update and fixed update reach the current screen only while no switch is pending; late update
    /// reaches it always.
    void UpdateSubSysMgr(double time);
    void FixedUpdateSubSysMgr(double time);
    void LateUpdateSubSysMgr(double time);

    SubSysBase* CurSubSys() const { return curSubSys; }
    /// The screen being left while a switch waits for its target to be prepared.
    SubSysBase* PreSubSys() const { return preSubSys; }
    bool IsSwitchPending() const { return preSubSys != nullptr; }
    const std::shared_ptr<ChangeSysPara>& SysPara() const { return sysPara; }
    /// The request history, bottom first.
    const std::vector<std::shared_ptr<ChangeSysPara>>& SysStack() const { return subSysStack; }
    SubSysBase* GetCommonSys() const { return commonSys.get(); }
    Ref<SceneObject> WaitForConnect() const { return waitForConnect; }

    Hooks hooks;

private:
    SubSysBase* Find(ESubSys subSysType) const;
    void Run(const Action& hook, std::string_view where);

    GameEventMgr& eventMgr;
    std::unique_ptr<SubSysBase> commonSys;
    /// In registration order, which `GetSubSys<T>()` walks.
    std::vector<std::unique_ptr<SubSysBase>> subSysList;
    SubSysBase* preSubSys = nullptr;
    SubSysBase* curSubSys = nullptr;
    std::shared_ptr<ChangeSysPara> sysPara;
    /// Top last.
    std::vector<std::shared_ptr<ChangeSysPara>> subSysStack;
    Ref<SceneObject> waitForConnect;
    int timerId = 0;
};

}  // namespace Quenvar::Music
