#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace Quenvar {

/// Tweens and calls laid out on one timeline, which then plays as one tween: it has a delay, loops and an
/// ease of its own, and killing it stops them all.
///
///     auto& pulse = Tweens::Sequence(this);
///     pulse.Append(Tweens::Fade(line, 0.5f, 1)).Append(Tweens::Fade(line, 1, 1));
///     pulse.Join(Tweens::Scale(glow, {1.2f, 1.2f}, 1)).AppendCallback([this] { Pulsed(); });
///     pulse.SetLoops(-1);
///
/// A tween that joins a sequence leaves the running list: the sequence runs it from then on, and each part
/// takes its start value when the timeline first reaches it. A part whose target is gone is skipped. Calls
/// run when the timeline passes them going forwards, so once per loop (a yoyo's backward half runs none).
class TweenSequence final : public Tween {
public:
    TweenSequence(Owner owner);

    /// Adds `tween` after everything so far. It must come fresh from `Tweens`, in no other sequence, and
    /// must not loop for ever.
    TweenSequence& Append(Tween& tween);
    /// Adds `tween` to start with the part added last.
    TweenSequence& Join(Tween& tween);
    /// Adds `tween` to start `at` seconds into the sequence.
    TweenSequence& Insert(float at, Tween& tween);
    /// Leaves `seconds` empty before the next part that is appended.
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Action action);
    TweenSequence& InsertCallback(float at, Action action);

private:
    struct Part {
        std::unique_ptr<Tween> tween;
        double start;
        /// Where the part was last put, or below zero while the timeline has not reached it.
        double local = -1;
    };

    void Apply(float eased) override;
    void NewLoop() override;
    void Place(double at, std::unique_ptr<Tween> tween);

    std::vector<Part> parts;
    /// The start of the part added last, where `Join` puts the next one.
    double lastStart = 0;
    /// The end of the timeline so far, where `Append` puts the next part.
    double end = 0;
};

}  // namespace Quenvar
