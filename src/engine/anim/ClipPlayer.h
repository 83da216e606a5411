#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class Faded;
class SceneObject;
class Tinted;

/// Plays named keyframe clips over this object and its children, on numbered tracks that run side by
/// side: a higher track's keys win over a lower one's for the same property. This is both the "skeletal"
/// animation and the animator of a template:
///
///     highlight->Play(0, "effect3", false, this, [this] { highlight->Object().SetActive(false); });
///     box->Play(0, "idle", true);
///     levelIcon->Play(0, "appear");
///     levelIcon->Queue(1, "idle", true, 2);   // on a second track, two seconds from now
///     burst->SetTrigger("tapfx");             // the clip of that name, looping as the clip says
///
/// A track that ends holds the last pose. A player with nothing to play costs nothing a frame, and its
/// frames allocate nothing. Playing a clip that does not exist throws, naming the object and the clip.
///
/// In a template (see `RegisterAnimComponents`):
///
///     <Clips play="idle" realTime="false" speed="1">
///       <Clip name="appear" length="0.4" loop="false" next="idle">
///         <Key path="Star" time="0" scale="0,0" alpha="0"/>
///         <Key path="Star" time="0.4" scale="1,1" alpha="1" ease="backout"/>
///         <Key path="Star/Glow" time="0.2" position="0,1" rotation="90" color="#FFC53D" active="true"/>
///         <Event time="0.3" name="hide"/>
///       </Clip>
///       <Clip name="idle" loop="true"> ... </Clip>
///     </Clips>
///
/// `Clips`: `play` names a clip played (as by `SetTrigger`) when the player starts; `realTime` runs it on
/// time that the time scale does not slow; `speed` multiplies its time. `Clip`: `name` (required), `length`
/// in seconds (the last key or event when left out), `loop`, and `next`, the clip the track goes on to when
/// this one ends with nothing queued. `Key`: `time` in seconds, `path` to the object below the player's
/// (names joined by '/', each a direct child of the one before; empty for the player's own object), and one
/// or more of `position="x,y"`, `scale="x,y"`, `rotation` (degrees), `color` (as any template colour),
/// `alpha`, `active`; `ease` (as `Easing::Parse` reads it) shapes the segment that arrives at the key.
/// `Event`: `time` and `name`, which `ClipListener`s hear of.
class ClipPlayer : public Component {
public:
    ClipPlayer() = default;
    ~ClipPlayer() override;

    /// Adds a clip, or replaces the one of the same name.
    void AddClip(Clip clip);
    const Clip* Find(std::string_view name) const;
    const std::vector<Clip>& Clips() const { return clips; }

    /// Plays `clip` on `track` from its start now, dropping what the track played and had queued.
    void Play(int track, std::string_view clip, bool loop = false);
    /// The same; `completed` runs, while `owner` lives, when the clip ends (for a looping one, at the end of
    /// the loop in which a queued clip takes over). It does not run when something else replaces it first.
    void Play(int track, std::string_view clip, bool loop, Owner owner, Action completed);
    /// Plays `clip` on `track` `delay` seconds after what the track plays (and has queued) ends, or `delay`
    /// seconds from now when it is idle. A looping clip ends at the end of the loop it is in.
    void Queue(int track, std::string_view clip, bool loop = false, float delay = 0);
    void Queue(int track, std::string_view clip, bool loop, float delay, Owner owner, Action completed);
    /// Plays the clip of that name on track 0, looping as the clip says: an animator's named trigger.
    void SetTrigger(std::string_view name);
    /// Stops a track where it is; its pose stays.
    void ClearTrack(int track);
    void ClearTracks();

    bool IsPlaying(int track) const;
    /// The name of what the track plays, or "".
    std::string_view Current(int track) const;

    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetRealTime(bool onRealTime) { realTime = onRealTime; }
    /// The clip played, as by `SetTrigger`, when the player starts.
    void SetPlayOnStart(std::string clip) { playOnStart = std::move(clip); }
    const std::string& PlayOnStart() const { return playOnStart; }

private:
    friend class ClipClock;

    /// Moves every track on by this frame's time. The clip clock calls it for players that have something
    /// to play.
    void Advance();

    struct Entry {
        int clip = -1;
        bool loop = false;
        float delay = 0;
        Owner owner;
        Action completed;
        /// The frame it was queued in, which does not count towards its delay.
        std::uint64_t frame = 0;
    };
    struct Track {
        bool playing = false;
        Entry current;
        float time = 0;
        /// Events at or before this time have been heard of in this pass.
        float heard = -1;
        /// The frame the current clip started in, which does not move it.
        std::uint64_t startFrame = 0;
        std::vector<Entry> queue;
        /// Counts changes made from outside, so that a step notices when a callback replaced its clip.
        std::uint32_t generation = 0;
    };
    /// Where a curve's values go, found as a clip first plays.
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> tintedComponent;
        Tinted* tinted = nullptr;
        Ref<Component> fadedComponent;
        Faded* faded = nullptr;
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int IndexOf(std::string_view name) const;
    Track& TrackAt(int track);
    void Begin(int track, Entry entry);
    void Bind(int clip);
    void ApplyPose(int track);
    /// Moves one track on; returns false when a callback has destroyed or disabled the player.
    bool Step(int track, float seconds);
    /// Tells listeners of the events in (from, to]; false when a callback changed the track.
    bool Hear(int track, float from, float to);
    bool Completed(int track, int clip);
    bool HasWork() const;
    void Wake();

    std::vector<Clip> clips;
    std::vector<std::vector<Binding>> bindings;
    std::vector<Track> tracks;
    std::string playOnStart;
    float speed = 1;
    bool realTime = false;
    /// Where this player sits in the clip clock's list, or -1.
    std::int32_t slot = -1;
};

}  // namespace Quenvar
