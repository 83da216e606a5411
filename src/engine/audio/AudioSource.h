#pragma once

#include <functional>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace Quenvar {

/// The control that game code plays a clip with, as on a phone: play, pause and unpause, stop, pitch,
/// volume, loop, time and mute. It holds one mixer voice while it plays or is paused, and none otherwise.
/// Main thread only; the mixer must outlive it.
class AudioSource {
public:
    explicit AudioSource(Mixer& mixer) : mixer(&mixer) {}
    /// Stops what it plays.
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// A new clip stops the old one, and its time goes back to 0.
    void SetClip(AudioClip clip);
    const AudioClip& Clip() const { return clip; }

    /// Plays from the start, or from a time set since it last played. A paused source goes on instead, and
    /// a playing one starts over (unless its time was just set). Nothing without a clip.
    void Play();
    void Pause();
    /// Goes on after `Pause`; nothing when it is not paused.
    void UnPause();
    /// Stops, and the time goes back to 0.
    void Stop();
    /// Playing and not paused. False once a clip that does not loop has reached its end.
    bool IsPlaying() const;

    /// The playback rate (1.2 plays 20% faster, and higher), 0 to `Mixer::MaxPitch`.
    void SetPitch(float pitch);
    float Pitch() const { return pitch; }
    /// 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    void SetLoop(bool loop);
    bool Loop() const { return loop; }
    /// Silent while muted, playing on all the same.
    void SetMute(bool mute);

    /// Seconds into the clip: seeks to the sample while it plays or is paused, or sets where the next
    /// `Play` starts. Reads back as set; clamped to the clip.
    void SetTime(double seconds);
    double Time() const;

    /// Called (from `Mixer::Update`) when a clip that does not loop plays to its end.
    void OnEnd(std::function<void()> callback);

private:
    /// The live voice, or none once it has stopped or ended.
    std::optional<Mixer::Voice> Live() const;
    float Gain() const { return mute ? 0.0f : volume; }

    Mixer* mixer;
    AudioClip clip;
    std::optional<Mixer::Voice> voice;
    /// A time set while stopped: where the next `Play` starts.
    std::optional<double> startTime;
    /// Whether the playing voice was sought since `Play`, which then leaves it playing from there.
    bool seekedSincePlay = false;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    std::function<void()> onEnd;
};

}  // namespace Quenvar
