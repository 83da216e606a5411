#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace Quenvar {

/// Mixes the playing voices into the device's stereo output, resampling each from its clip's rate and
/// pitch. The main thread controls voices; the device's thread pulls the mix. Decoding happens off the
/// mix: on a streaming thread of the mixer's own, or, where sound must come out the same on every run
/// (the headless host, tests), on the caller's thread just before each mix. The mix itself neither waits
/// nor allocates: commands reach it through a lock-free queue.
///
/// Commands take effect at the mix frame given by `SetCommandFrame`, to the sample, so that a sound
/// started in a frame is heard in step with that frame's time (see `AudioClock`).
class Mixer {
public:
    enum class Decoding {
        /// On the mixer's streaming thread: for a real device.
        OnThread,
        /// On the thread that calls `Pull`, before each mix: repeatable to the sample.
        OnCaller,
    };

    /// A voice's handle. It goes stale when the voice is stopped or has ended; every call on a stale
    /// handle does nothing (and reads as stopped).
    struct Voice {
        int slot = -1;
        std::uint32_t generation = 0;
        bool operator==(const Voice&) const = default;
    };

    /// How a voice starts. All of it can change while it plays.
    struct Options {
        /// Seconds into the clip.
        double time = 0;
        float volume = 1;
        /// The playback rate, as on phones: 1.2 plays 20% faster and higher.
        float pitch = 1;
        bool loop = false;
        /// Made paused at `time`, to be resumed later.
        bool paused = false;
    };

    static constexpr int Channels = 2;
    /// Voices that can exist at once: every source that plays or is paused holds one.
    static constexpr int MaxVoices = 64;
    static constexpr float MaxPitch = 4;

    Mixer(int sampleRate, Decoding decoding);
    /// Close the device that pulls from the mixer first. A recording still running is completed.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const;

    // ---- Main thread ----

    /// Starts `clip` on a new voice; nothing (and a log line) for no clip or when every voice is taken.
    std::optional<Voice> Play(const AudioClip& clip, const Options& options);
    std::optional<Voice> Play(const AudioClip& clip) { return Play(clip, Options()); }
    void Pause(Voice voice);
    void Resume(Voice voice);
    /// Ends the voice at once, with no end notice.
    void Stop(Voice voice);
    void SetVolume(Voice voice, float volume);
    void SetPitch(Voice voice, float pitch);
    void SetLoop(Voice voice, bool loop);
    /// Seeks, to the sample; clamped to the clip. Playing or paused, the voice stays so.
    void SetTime(Voice voice, double seconds);
    /// Seconds into the clip: what has been mixed, to the frame. A time just set reads back as set until
    /// the mix moves on from it. A stale voice reads 0.
    double Time(Voice voice) const;
    /// Started, not paused, not stopped and not at its end.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;
    /// Whether the handle is still live.
    bool Exists(Voice voice) const;
    /// Called from `Update` when the voice reaches the end of a clip that does not loop.
    void OnEnd(Voice voice, std::function<void()> callback);

    /// The listener's volume over every voice.
    void SetMasterVolume(float volume);
    /// The listener's pause: every voice stands still and the output is silent. For the game.
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;
    /// The same pause, held apart from the game's, for the host while the app is in the background.
    void SetSuspended(bool suspended);

    /// The mix frame (counted as `RenderedFrames`) at which commands from now on take effect; none for
    /// "at the next mix". The host sets it each frame from the clock.
    void SetCommandFrame(std::optional<std::int64_t> frame);

    /// Once a frame: delivers end notices and frees the voices that ended.
    void Update();

    /// Writes the output from the command frame on to a WAV file (32-bit float, stereo) until
    /// `StopRecording` or the mixer's end. Returns the mix frame of the first recorded sample; nothing
    /// (and a log line) when the file cannot be made or a recording is running.
    std::optional<std::int64_t> StartRecording(const std::filesystem::path& path);
    void StopRecording();

    // ---- Device thread ----

    /// What a device's callback calls: the mix of the next `frames` frames, interleaved stereo. With
    /// `Decoding::OnCaller` it first decodes what the voices need (`Service`).
    void Pull(float* out, int frames);
    /// The mix alone: no waiting, no allocation.
    void Render(float* out, int frames);
    /// Frames mixed so far.
    std::int64_t RenderedFrames() const;

    /// The work kept off the mix: decoding ahead into the voices, and writing the recording. Run by the
    /// streaming thread, or by `Pull` on the caller.
    void Service();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Quenvar
