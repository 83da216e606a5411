/*
 * Moves the tracks of clip players once a frame and writes the sampled values to scene objects.
 * Play and Queue put an entry on a track and Wake joins the player to ClipClock, whose Run calls
 * Advance, then Step for each track. Step spends the frame's seconds on delays, poses, events and
 * clip ends. Listeners and completion callbacks may change tracks or destroy the player in the
 * middle of this, so Step checks for both after each call out, using a Ref to itself and the
 * track's generation count.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "engine/anim/ClipListener.h"
#include "engine/anim/Faded.h"
#include "engine/render/Tinted.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {

/// The players that have something to play, moved once a frame after the updates. Idle players are not in
/// it, so a scene full of them costs nothing.
class ClipClock {
public:
    ClipClock() {
        if (!Engine::IsRunning())
            throw std::logic_error("clips run on the engine's frames: start the engine first");
        Engine::AddSystem(Engine::Stage::AfterUpdate, [] { Shared<ClipClock>().Run(); });
    }

    // The slot doubles as the membership flag, so joining twice has no effect.
    static void Join(ClipPlayer& player) {
        if (player.slot >= 0) return;
        auto& clock = Shared<ClipClock>();
        player.slot = std::int32_t(clock.players.size());
        clock.players.push_back(&player);
    }

    static void Leave(ClipPlayer& player) {
        if (player.slot < 0) return;
        auto& clock = Shared<ClipClock>();
        // A null is left instead of erasing, so that a walk in progress and the other players'
        // slots keep their indexes; Run closes the gaps afterwards.
        clock.players[std::size_t(player.slot)] = nullptr;
        clock.holes = true;
        player.slot = -1;
    }

private:
    void Run() {
        // Players that join during the walk wait for the next frame.
        std::size_t count = players.size();
        for (std::size_t i = 0; i < count; ++i) {
            ClipPlayer* player = players[i];
            if (!player) continue;
            Contain("clip player", [player] { player->Advance(); });
            // The entry is read again because the player may have left during Advance. A null here
            // means that its pointer must not be used any more.
            if (players[i] && !player->HasWork()) Leave(*player);
        }
        if (!holes) return;
        // Closes the gaps and renumbers: [A, null, C] becomes [A, C], and C's slot goes from 2 to
        // 1.
        std::size_t kept = 0;
        for (ClipPlayer* player : players) {
            if (!player) continue;
            player->slot = std::int32_t(kept);
            players[kept++] = player;
        }
        players.resize(kept);
        holes = false;
    }

    std::vector<ClipPlayer*> players;
    bool holes = false;
};

namespace {

/// How many clip ends one track may pass in one frame: a long frame over a very short looping clip must
/// not spin.
constexpr int MaxEndsPerStep = 8;

template <class Call>
void TellListeners(SceneObject& object, Call call) {
    // By index, re-checked: a listener may add or destroy components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsLive()) continue;
        if (auto* listener = dynamic_cast<ClipListener*>(component))
            Contain("clip listener", [&] { call(*listener); });
    }
}

}  // namespace

ClipPlayer::~ClipPlayer() = default;

// A replaced clip keeps its index, because tracks and queued entries refer to clips by index. Its
// bindings are emptied so that the next Begin looks its objects up again. The two vectors must
// stay the same length.
void ClipPlayer::AddClip(Clip clip) {
    int index = IndexOf(clip.name);
    if (index >= 0) {
        clips[std::size_t(index)] = std::move(clip);
        bindings[std::size_t(index)].clear();
        return;
    }
    clips.push_back(std::move(clip));
    bindings.emplace_back();
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    int index = IndexOf(name);
    return index < 0 ? nullptr : &clips[std::size_t(index)];
}

int ClipPlayer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return int(i);
    return -1;
}

// Tracks are made on first use. Growing the vector moves them, so a Track reference held across a
// callback may dangle; Step fetches it anew for this reason.
ClipPlayer::Track& ClipPlayer::TrackAt(int track) {
    if (track < 0)
        throw std::out_of_range(fmt::format("track {} of {}: tracks start at 0", track, Object().Name()));
    if (std::size_t(track) >= tracks.size()) tracks.resize(std::size_t(track) + 1);
    return tracks[std::size_t(track)];
}

void ClipPlayer::Play(int track, std::string_view clip, bool loop) {
    Play(track, clip, loop, Owner::Forever(), {});
}

void ClipPlayer::Play(int track, std::string_view clip, bool loop, Owner owner, Action completed) {
    // Looked up before the track is touched, so an unknown name throws and leaves the current clip
    // playing.
    int index = IndexOf(clip);
    if (index < 0)
        throw std::invalid_argument(fmt::format("{} has no clip named \"{}\"", Object().Name(), clip));
    Track& at = TrackAt(track);
    at.queue.clear();
    // Tells a Step that is in the middle of a callback that its clip has been replaced.
    ++at.generation;
    Begin(track, {index, loop, 0, owner, std::move(completed), Time::FrameCount()});
    Wake();
}

void ClipPlayer::Queue(int track, std::string_view clip, bool loop, float delay) {
    Queue(track, clip, loop, delay, Owner::Forever(), {});
}

void ClipPlayer::Queue(int track, std::string_view clip, bool loop, float delay, Owner owner,
                       Action completed) {
    int index = IndexOf(clip);
    if (index < 0)
        throw std::invalid_argument(fmt::format("{} has no clip named \"{}\"", Object().Name(), clip));
    Track& at = TrackAt(track);
    // The delay of a clip queued on an idle track counts from the next frame; behind another clip, from
    // that clip's end.
    bool idle = !at.playing && at.queue.empty();
    at.queue.push_back(
        {index, loop, std::max(delay, 0.0f), owner, std::move(completed), idle ? Time::FrameCount() : 0});
    // With nothing before it and no delay it starts now, as a play would.
    if (!at.playing && at.queue.size() == 1 && delay <= 0) {
        Entry entry = std::move(at.queue.front());
        at.queue.clear();
        ++at.generation;
        Begin(track, std::move(entry));
    }
    Wake();
}

void ClipPlayer::SetTrigger(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0)
        throw std::invalid_argument(fmt::format("{} has no clip named \"{}\"", Object().Name(), name));
    Play(0, name, clips[std::size_t(index)].loop);
}

// Drops the current entry and the queue without running their completions. The player stays in the
// clock's list until Run finds that it has no work.
void ClipPlayer::ClearTrack(int track) {
    if (track < 0 || std::size_t(track) >= tracks.size()) return;
    Track& at = tracks[std::size_t(track)];
    at.playing = false;
    at.current = {};
    at.queue.clear();
    ++at.generation;
}

void ClipPlayer::ClearTracks() {
    for (std::size_t i = 0; i < tracks.size(); ++i) ClearTrack(int(i));
}

bool ClipPlayer::IsPlaying(int track) const {
    return track >= 0 && std::size_t(track) < tracks.size() && tracks[std::size_t(track)].playing;
}

// The view points into the stored clip's name, so it must not be kept across an AddClip.
std::string_view ClipPlayer::Current(int track) const {
    if (!IsPlaying(track)) return {};
    return clips[std::size_t(tracks[std::size_t(track)].current.clip)].name;
}

void ClipPlayer::Start() {
    // A clip already playing on track 0 before the start takes precedence over the start clip.
    if (!playOnStart.empty() && !IsPlaying(0)) SetTrigger(playOnStart);
}

// Tracks keep their state while the player is disabled, so it goes on from where it stopped. This
// also picks up clips played while it was not live, which Wake did not join.
void ClipPlayer::OnEnable() {
    if (HasWork()) ClipClock::Join(*this);
}

void ClipPlayer::OnDisable() {
    ClipClock::Leave(*this);
}

bool ClipPlayer::HasWork() const {
    return std::any_of(tracks.begin(), tracks.end(),
                       [](const Track& track) { return track.playing || !track.queue.empty(); });
}

void ClipPlayer::Wake() {
    if (IsLive() && HasWork()) ClipClock::Join(*this);
}

void ClipPlayer::Begin(int track, Entry entry) {
    Track& at = tracks[std::size_t(track)];
    at.current = std::move(entry);
    at.playing = true;
    at.time = 0;
    // Below 0, so that an event at time 0 falls inside the first range that Hear gets.
    at.heard = -1;
    at.startFrame = Time::FrameCount();
    Bind(at.current.clip);
    // The first pose shows at once, so that a clip that starts from hidden never flashes its old pose.
    ApplyPose(track);
}

void ClipPlayer::Bind(int clip) {
    auto& bound = bindings[std::size_t(clip)];
    const auto& curves = clips[std::size_t(clip)].curves;
    // Bound once; again only when an object it drove has gone (a template rebuilt below the player).
    bool stale = bound.size() != curves.size();
    // A path that was not found also counts as gone, so it is looked up again, and warned about
    // again, the next time the clip begins.
    for (std::size_t i = 0; !stale && i < bound.size(); ++i) stale = bound[i].object.Get() == nullptr;
    if (!stale) return;
    bound.assign(curves.size(), {});
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        Binding& binding = bound[i];
        binding.object = curve.path.empty() ? ObjectRef() : Object().FindPath(curve.path);
        if (!binding.object) {
            Log::Warning("clip \"{}\" of {} drives \"{}\", which is not below it",
                         clips[std::size_t(clip)].name, Object().Name(), curve.path);
            continue;
        }
        // The first component of each kind wins. The plain pointer gives the interface, while the
        // Ref beside it tells whether the component still exists, so the Ref has to be tested
        // before the pointer is used.
        for (auto& component : binding.object->Components()) {
            if (!binding.tinted)
                if (auto* tinted = dynamic_cast<Tinted*>(component.get())) {
                    binding.tinted = tinted;
                    binding.tintedComponent = component.get();
                }
            if (!binding.faded)
                if (auto* faded = dynamic_cast<Faded*>(component.get())) {
                    binding.faded = faded;
                    binding.fadedComponent = component.get();
                }
        }
    }
}

void ClipPlayer::ApplyPose(int track) {
    const Track& at = tracks[std::size_t(track)];
    if (!at.playing) return;
    const Clip& clip = clips[std::size_t(at.current.clip)];
    const auto& bound = bindings[std::size_t(at.current.clip)];
    for (std::size_t i = 0; i < clip.curves.size() && i < bound.size(); ++i) {
        const ClipCurve& curve = clip.curves[i];
        const Binding& binding = bound[i];
        SceneObject* object = binding.object.Get();
        if (!object) continue;
        auto v = curve.Evaluate(at.time);
        switch (curve.property) {
            case ClipProperty::Position:
                object->SetLocalPosition({v[0], v[1], object->LocalPosition().z});
                break;
            case ClipProperty::Scale: object->SetLocalScale({v[0], v[1]}); break;
            case ClipProperty::Rotation: object->SetLocalRotation(v[0]); break;
            case ClipProperty::Colour:
                if (binding.tintedComponent) binding.tinted->SetTint({v[0], v[1], v[2], v[3]});
                break;
            case ClipProperty::Alpha:
                if (binding.fadedComponent) {
                    binding.faded->SetAlpha(v[0]);
                } else if (binding.tintedComponent) {
                    binding.tinted->SetTint(binding.tinted->Tint().WithAlpha(v[0]));
                }
                break;
            // This can switch off the player's own object, which is why Step checks that it is
            // still live after each pose.
            case ClipProperty::Active: object->SetActive(v[0] >= 0.5f); break;
        }
    }
}

void ClipPlayer::Advance() {
    float seconds = (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // Ascending order lets a higher track write last and win. After a false from Step the player
    // may be destroyed, so no member is touched.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (!Step(int(i), seconds)) return;
}

bool ClipPlayer::Step(int track, float seconds) {
    Ref<ClipPlayer> self(this);
    auto gone = [&] { return !self || !IsLive(); };
    std::uint64_t frame = Time::FrameCount();
    // A negative speed counts as 0: the clip stands still and does not run backwards.
    float left = std::max(seconds, 0.0f);
    bool startedHere = false;
    for (int ends = 0; ends < MaxEndsPerStep; ++ends) {
        Track* at = &tracks[std::size_t(track)];
        if (!at->playing) {
            if (at->queue.empty()) return true;
            Entry& next = at->queue.front();
            // Time in the frame it was queued in does not count towards its delay.
            if (next.frame == frame) return true;
            // With 0.02 s left, a delay of 0.05 drops to 0.03 and waits. A delay of 0.005 is used
            // up, and the clip starts with 0.015 s still to play.
            if (next.delay > left) {
                next.delay -= left;
                return true;
            }
            left -= next.delay;
            // Moved out first, since the erase would invalidate the reference to it.
            Entry entry = std::move(next);
            at->queue.erase(at->queue.begin());
            Begin(track, std::move(entry));
            if (gone()) return false;
            // Lets the new clip use the rest of this frame, although its start frame is the
            // current one.
            startedHere = true;
            at = &tracks[std::size_t(track)];
        }
        // A clip played during this frame starts moving on the next.
        if (!startedHere && at->startFrame == frame) return true;
        int index = at->current.clip;
        float length = clips[std::size_t(index)].length;
        std::uint32_t generation = at->generation;
        float from = at->heard;
        float to = at->time + left;
        if (to < length) {
            at->time = to;
            // The pose comes before the events, so listeners see the objects as they are at this
            // time.
            ApplyPose(track);
            if (gone()) return false;
            Hear(track, from, to);
            return !gone();
        }
        // The end of the clip: its last pose shows exactly, whatever the frame's length.
        left = to - length;
        at->time = length;
        ApplyPose(track);
        if (gone()) return false;
        // False means that a listener changed the track or ended the player, and then the entry's
        // own completion does not run.
        if (!Hear(track, from, length) || !Completed(track, index)) return !gone();
        at = &tracks[std::size_t(track)];
        // A clip that a listener has just queued ends the loop here too. A looping clip of zero
        // length ends like any other, which also keeps zero out of the fmod below.
        if (at->current.loop && at->queue.empty() && length > 0) {
            // Round again; a frame far longer than the clip drops the whole loops it spans.
            left = std::fmod(left, length);
            at->time = 0;
            at->heard = -1;
            continue;
        }
        // The track is idle before the completion runs, so a Play or Queue made there acts as on a
        // free track. The count is raised and remembered, so that a later difference can only come
        // from the callback.
        Entry done = std::move(at->current);
        at->playing = false;
        at->current = {};
        ++generation;
        at->generation = generation;
        const Clip& clip = clips[std::size_t(index)];
        if (at->queue.empty() && !clip.next.empty()) {
            if (int next = IndexOf(clip.next); next >= 0) {
                // Queued before the completion runs: a Play made there drops this follow-on, while
                // a Queue made there lines up behind it.
                at->queue.push_back({next, clips[std::size_t(next)].loop, 0, Owner::Forever(), {}, 0});
            } else {
                Log::Warning("clip \"{}\" of {} goes on to \"{}\", which it does not have", clip.name,
                             Object().Name(), clip.next);
            }
        }
        if (done.completed && done.owner.IsAlive()) Contain("clip completed", done.completed);
        if (gone()) return false;
        at = &tracks[std::size_t(track)];
        // A completion callback that played or queued something has taken the track over.
        if (at->generation != generation || at->queue.empty()) return true;
    }
    // The limit on ends was reached, and the time still left is dropped.
    return true;
}

bool ClipPlayer::Hear(int track, float from, float to) {
    const Track& at = tracks[std::size_t(track)];
    const Clip& clip = clips[std::size_t(at.current.clip)];
    std::uint32_t generation = at.generation;
    // Set before listeners run, because afterwards the track may hold another clip.
    tracks[std::size_t(track)].heard = to;
    for (const ClipEvent& event : clip.events) {
        // The start is excluded and the end included, so an event at 0.3 is heard by the step that
        // ends at 0.3 and not by the one that begins there.
        if (event.time <= from) continue;
        // Stopping here relies on the time order that Clip::Event keeps.
        if (event.time > to) break;
        TellListeners(Object(), [&](ClipListener& listener) { listener.OnClipEvent(clip.name, event.name); });
        Ref<ClipPlayer> self(this);
        if (!self || !IsLive() || tracks[std::size_t(track)].generation != generation) return false;
    }
    return true;
}

// Returns true only if the player is still live and no listener played over or cleared the track.
// Queueing behind the clip leaves the generation as it is and so does not count as a change.
bool ClipPlayer::Completed(int track, int clip) {
    std::uint32_t generation = tracks[std::size_t(track)].generation;
    const std::string& name = clips[std::size_t(clip)].name;
    TellListeners(Object(), [&](ClipListener& listener) { listener.OnClipComplete(track, name); });
    Ref<ClipPlayer> self(this);
    return self && IsLive() && tracks[std::size_t(track)].generation == generation;
}

}  // namespace Quenvar
