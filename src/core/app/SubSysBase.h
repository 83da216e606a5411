#pragma once

#include <functional>
#include <memory>

#include "core/app/ChangeSysPara.h"
#include "core/app/ESubSys.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

/// The base of every screen. A screen is built once, by the screen manager, and then only entered and
/// left; it is `Tracked` so that timers and requests can be tied to it.
class SubSysBase : public Tracked {
public:
    using FinishCall = std::function<void(bool success)>;

    explicit SubSysBase(ESubSys subSysType);
    ~SubSysBase() override;

    ESubSys SubSysType() const { return subSysType; }

    /// Gets ready to be entered and reports through `finishCall`. The base reports success at once, so a
    /// switch completes inside the call that asked for it.
    virtual void PrepareSys(FinishCall finishCall);
    /// The screen becomes current, with the request that led to it (none for the common bars).
    virtual void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara);
    /// Each frame while current and no switch is pending; `time` is the engine's time in seconds.
    virtual void UpdateSys(double time);
    virtual void FixedUpdateSys(double time);
    /// After each frame while current, pending switch or not.
    virtual void LateUpdateSys(double time);
    /// Another screen has taken over.
    virtual void ExitSys();
    /// The app went to the background (true) or came back (false) while this screen is current.
    virtual void onApplicationPause(bool pauseStatus);

    /// Reports the preparation's outcome once.
    void FinishPrepare(bool success);

protected:
    FinishCall finishCall;

private:
    ESubSys subSysType;
};

}  // namespace Quenvar::Music
