#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace Quenvar {

/// An audio source that lives on a scene object and is heard only while the object is live: disabling
/// the object (or a parent) stops it, and destroying the object ends it. So a whole group of sounds is
/// silenced by hiding the object they hang under.
class AudioSourceComponent : public Component {
public:
    /// The mixer must outlive the component, as the game's mixer outlives every scene.
    explicit AudioSourceComponent(Mixer& mixer) : source(mixer) {}

    AudioSource& Source() { return source; }
    const AudioSource& Source() const { return source; }

    /// Plays the source, but only while the component is live: nothing sounds from a hidden object.
    void Play();
    bool IsPlaying() const { return source.IsPlaying(); }

    /// Plays from the start each time the object becomes live again with a clip, as a background music
    /// object does when its group is shown again. Off by default: short sounds play when asked.
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSource source;
};

}  // namespace Quenvar
