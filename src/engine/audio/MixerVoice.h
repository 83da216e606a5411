#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SpscQueue.h"

namespace Quenvar {

/// One voice slot of the mixer: a clip's decoded sound on its way from a decoder to the mix, and the
/// playing of it. Internal to the mixer. Three threads share a slot, each through its own section:
/// - the main thread hands `Fill` its requests (through the mixer, under its lock) and reads `Observe`;
/// - the decoding side runs `Fill`, on the mixer's streaming thread or on the caller before each mix;
/// - the mix runs the rest, in the device's callback, and neither waits nor allocates.
///
/// Decoded frames, always stereo at the clip's rate, pass through a ring in order. Markers in a second
/// queue say where in the ring a new start (a play or a seek), a loop's wrap and the clip's end fall, so
/// that the decoding side may run ahead of the mix across all three.
class MixerVoice {
public:
    enum class State : std::uint8_t { Idle, Playing, Paused, Ended };

    /// What the main thread wants decoded. A new epoch means a new start: a play or a seek.
    struct Request {
        AudioClip clip;
        std::uint32_t epoch = 0;
        std::int64_t startFrame = 0;
        /// False once the voice is stopped; with no clip too, its decoder is let go.
        bool active = false;
    };

    /// What the mix last reported.
    struct Observation {
        std::uint32_t epoch = 0;
        State state = State::Idle;
        /// In clip frames, wrapped by loops.
        double position = 0;
        /// Whether the mix has moved the voice since its last start.
        bool moved = false;
    };

    explicit MixerVoice(int deviceRate);

    /// Read by both the decoding side and the mix, so that a wrap agrees with what plays.
    std::atomic<bool> loop{false};

    // Decoding side.
    void Fill(const Request& request);

    // Mix side.
    void Start(std::uint32_t epoch, double position, int clipRate, bool playing, std::int64_t lateFrames);
    void SetPlaying(bool playing, std::int64_t lateFrames);
    void Stop();
    void SetGain(float gain) { targetGain = gain; }
    void SetPitch(float pitch);
    /// Adds `frames` stereo frames of this voice into `out`.
    void Mix(float* out, int frames);
    void Publish();

    // Main thread.
    Observation Observe() const;

private:
    struct Marker {
        enum Kind : std::uint8_t { Start, Wrap, End };
        Kind kind = Start;
        std::uint32_t epoch = 0;
        /// Where in the ring it falls: the count of frames written before it.
        std::int64_t index = 0;
        /// For `Start`: the clip frame the ring continues with.
        std::int64_t position = 0;
    };
    enum class Step { Ok, Starved, Ended };

    // Mix side.
    bool FindStart();
    void Reload();
    Step AtMarkers();
    bool Fetch(int ahead, float* frame);

    const double deviceRate;
    const std::int64_t lateWithoutSkip;
    /// Left as allocated, not cleared: only frames written are read, and a voice never played keeps its
    /// ring's pages untouched, so the many voices held ready cost little memory.
    std::unique_ptr<float[]> ring;
    SpscQueue<Marker> markers;
    std::atomic<std::int64_t> written{0};
    std::atomic<std::int64_t> read{0};

    // Decoding side.
    std::optional<AudioDecoder> decoder;
    std::vector<float> scratch;
    std::uint32_t fillEpoch = 0;
    bool fillIdle = true;
    bool fillEnded = false;
    bool fillBroken = false;
    std::int64_t fillPosition = 0;
    std::int64_t fillIndex = 0;
    std::int64_t segmentStart = 0;

    // Mix side.
    std::uint32_t epoch = 0;
    State state = State::Idle;
    bool awaiting = false;
    bool moved = false;
    std::int64_t readIndex = 0;
    std::int64_t writtenSeen = 0;
    std::int64_t nextMarker = 0;
    std::int64_t boundary = 0;
    std::int64_t frame = 0;
    /// How far past `frame` the voice is. At 1 or more the voice is behind (it ran out of decoded sound)
    /// and catches up by skipping, so that it stays in step with the time that it was started at.
    double frac = 0;
    /// Output frames since the voice was started to play, while it waited for its first sound.
    std::int64_t owed = 0;
    float previous[2] = {};
    int clipRate = 0;
    float pitch = 1;
    double step = 1;
    float gain = 1;
    float targetGain = 1;

    // Published by the mix for the main thread: a sequence lock whose writer never waits.
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<std::uint32_t> seenEpoch{0};
    std::atomic<State> seenState{State::Idle};
    std::atomic<double> seenPosition{0};
    std::atomic<bool> seenMoved{false};
};

}  // namespace Quenvar
