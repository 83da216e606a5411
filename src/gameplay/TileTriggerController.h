#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

class IGamePlaySysCallback;

/// One of the two zones under the play camera. It turns the engine's overlap reports into the play
/// screen's: a tile's timing collider entering (Perfect) or leaving (Greate), and a gift box that leaves
/// the bottom zone unopened. The judging line's zone also pulses while play runs.
class TileTriggerController : public Component, public TriggerListener {
public:
    /// One pulse of the judging line: down to half alpha and back, each way this long.
    static constexpr float PulseHalf = 1.0f;

    explicit TileTriggerController(TriggerType type = TriggerType::ComboCheck) : triggerType(type) {}

    TriggerType Type() const { return triggerType; }
    void SetCallback(IGamePlaySysCallback* owner) { callback = owner; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Starts and stops the judging line's pulse.
    void StartTween();
    void StopTween();
    bool Pulsing() const { return timerID >= 0; }

protected:
    void OnDestroy() override;

private:
    TriggerType triggerType;
    IGamePlaySysCallback* callback = nullptr;
    int timerID = -1;
};

}  // namespace Quenvar::Music
