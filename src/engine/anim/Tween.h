#pragma once

#include <cstdint>

#include "engine/anim/Easing.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

using TweenId = std::uint64_t;

/// What a tween does at the end of each loop but the last.
enum class LoopType : std::uint8_t {
    /// Jumps back to the start and plays again.
    Restart,
    /// Plays backwards, then forwards again, and so on.
    Yoyo,
};

/// One change over time: a move, a fade, a value, a delayed call, or a sequence of those. Made by the
/// functions of `Tweens`, which return it for setting up in the same statement:
///
///     Tweens::Scale(icon, {1, 1}, 0.5f).SetDelay(1).SetEase(Ease::OutBack).OnComplete([this] { Landed(); });
///
/// The reference stays good until the end of the frame's tween step; to reach a tween later, keep its `Id`.
/// The start value is taken when the tween starts, after its delay. A tween is dropped unrun, callbacks and
/// all, as soon as its target (or the owner given to `TieTo`) is gone.
class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    TweenId Id() const { return id; }

    /// Seconds to wait before starting; only once, not before each loop.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// How many times to play; -1 plays for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, which the time scale does not slow: for menus over a slowed or stopped game.
    Tween& SetRealTime(bool realTime = true);
    /// The key that `Tweens::KillAll` finds it by. Tweens of an object or of a component on it start with
    /// that object; values and calls start with none.
    Tween& SetTarget(const void* key);
    /// Drops the tween also when `owner` goes, for callbacks that reach into something besides the target.
    Tween& TieTo(Owner owner);
    /// Called once, when the last loop ends, or when the tween is completed early.
    Tween& OnComplete(Action action);

    /// The length of one loop, without the delay.
    float Duration() const { return duration; }
    /// The delay and every loop; infinite for a tween that loops for ever.
    double TotalLength() const;
    const void* Target() const { return target; }

protected:
    Tween(Owner owner, const void* target, float duration);

    /// Takes the start value, as the tween starts.
    virtual void Begin() {}
    /// Applies the eased share of the way, usually 0 to 1 (back and elastic curves overshoot).
    virtual void Apply(float eased) = 0;
    /// A restarting loop begins again from its start.
    virtual void NewLoop() {}
    /// Whatever the tween acts on and whatever it is tied to are still there.
    bool IsAlive() const { return owner.IsAlive() && tie.IsAlive(); }

private:
    friend class TweenSequence;
    friend class TweenRunner;

    /// Puts the tween at `elapsed` seconds from its creation, delay included; `toEnd` puts it at the end of
    /// its last loop, or of the loop it is in when it loops for ever. Returns whether it has ended.
    bool Goto(double elapsed, bool toEnd = false);
    void RunCompleted();

    TweenId id = 0;
    Owner owner;
    Owner tie = Owner::Forever();
    const void* target;
    float duration;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    bool realTime = false;
    bool begun = false;
    bool finished = false;
    bool killed = false;
    /// Taken into a sequence, which runs it from then on.
    bool adopted = false;
    std::uint64_t bornFrame = 0;
    /// The loop that was applied last, so that crossing into the next one first finishes this one.
    std::int64_t lastLoop = -1;
    double elapsed = 0;
    Action completed;
};

}  // namespace Quenvar
