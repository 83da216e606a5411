#include "engine/anim/TweenRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/Time.h"

namespace Quenvar {

TweenRunner::TweenRunner() {
    // Systems belong to one run of the engine: one added before it starts would be lost.
    if (!Engine::IsRunning())
        throw std::logic_error("tweens run on the engine's frames: start the engine first");
    Engine::AddSystem(Engine::Stage::AfterUpdate, [] { Current().Run(); });
}

TweenRunner& TweenRunner::Current() {
    return Shared<TweenRunner>();
}

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tween->id = nextId++;
    running.push_back(std::move(tween));
    return *running.back();
}

std::unique_ptr<Tween> TweenRunner::Adopt(Tween& tween) {
    // The tween was almost always made just now, so the search from the back is short.
    for (auto at = running.rbegin(); at != running.rend(); ++at) {
        if (at->get() != &tween) continue;
        if (tween.begun || tween.killed || tween.finished)
            throw std::logic_error("only a tween that has not started can join a sequence");
        tween.adopted = true;
        return std::move(*at);
    }
    throw std::logic_error("a tween can join one sequence, and only one made by Tweens");
}

Tween* TweenRunner::Find(TweenId id) const {
    for (auto& tween : running)
        if (tween && tween->id == id && !tween->killed && !tween->finished) return tween.get();
    return nullptr;
}

void TweenRunner::Kill(Tween& tween, bool complete) {
    if (tween.killed || tween.finished) return;
    // Marked first, so that a completion callback that kills it again does nothing.
    tween.killed = true;
    if (!complete || !tween.IsAlive()) return;
    Contain("tween", [&] { tween.Goto(tween.elapsed, true); });
    tween.RunCompleted();
}

void TweenRunner::KillAll(const void* target, bool complete) {
    if (!target) return;
    // By index: a completion callback may start more tweens.
    for (std::size_t i = 0; i < running.size(); ++i)
        if (running[i] && running[i]->target == target) Kill(*running[i], complete);
}

std::size_t TweenRunner::Count() const {
    return std::size_t(std::count_if(running.begin(), running.end(), [](auto& tween) {
        return tween && !tween->killed && !tween->finished;
    }));
}

void TweenRunner::Run() {
    if (running.empty()) return;
    std::uint64_t frame = Time::FrameCount();
    // Tweens started during the step wait for the next frame, as do those started earlier in this one.
    std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = running[i].get();
        if (!tween || tween->killed || tween->finished || tween->bornFrame == frame) continue;
        if (!tween->IsAlive()) {
            tween->killed = true;
            continue;
        }
        tween->elapsed += tween->realTime ? Time::UnscaledDelta() : Time::Delta();
        bool ended = false;
        bool failed = true;
        Contain("tween", [&] {
            ended = tween->Goto(tween->elapsed);
            failed = false;
        });
        // A tween that throws would throw every frame: once is enough.
        if (failed) tween->killed = true;
        if (!ended || tween->killed) continue;
        tween->finished = true;
        tween->RunCompleted();
    }
    std::erase_if(running, [](auto& tween) { return !tween || tween->killed || tween->finished; });
}

}  // namespace Quenvar
