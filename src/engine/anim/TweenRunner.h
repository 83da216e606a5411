#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace Quenvar {

/// The running tweens of this run of the game, and the engine system that moves them once a frame, after
/// the updates. Made on first use, which needs a running engine; `Tweens` is its public face.
class TweenRunner {
public:
    TweenRunner();
    TweenRunner(const TweenRunner&) = delete;

    static TweenRunner& Current();

    /// Gives `tween` an id and starts it on the next frame.
    Tween& Add(std::unique_ptr<Tween> tween);
    /// Takes `tween` out of the running list, for a sequence. Throws when it is not there.
    std::unique_ptr<Tween> Adopt(Tween& tween);
    /// A running tween, or null.
    Tween* Find(TweenId id) const;
    /// Ends a tween now, at its end when `complete`; its memory goes at the end of the next step.
    void Kill(Tween& tween, bool complete);
    void KillAll(const void* target, bool complete);
    std::size_t Count() const;

    /// Moves every tween by this frame's time.
    void Run();

private:
    std::vector<std::unique_ptr<Tween>> running;
    TweenId nextId = 1;
};

}  // namespace Quenvar
