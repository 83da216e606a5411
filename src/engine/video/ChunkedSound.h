#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace Quenvar {

class AudioSystem;

/// A video's sound, arriving in pieces as it is decoded, played on the engine's mixer without gaps, and
/// the clock that the video's picture follows.
///
/// Clips are immutable, so each piece is a clip of its own, started at the very mix frame where the one
/// before it ends. A piece's voice is made paused a little ahead, so that the mixer has decoded its start
/// by then, and is resumed at that frame. The mixer takes commands in order, one time each, so the resume
/// is sent only in the last frame before it is due (within half a frame of the frame's own time): the
/// game's own sounds, sent at the frame's time, are then never held back behind it.
///
/// The clock counts mix frames from the frame that `Run` was called in, so the picture keeps to what is
/// heard, whether or not there is sound (and, with no sound device, to the frames' time).
class ChunkedSound {
public:
    explicit ChunkedSound(AudioSystem& audio);
    /// Stops what it plays.
    ~ChunkedSound();
    ChunkedSound(const ChunkedSound&) = delete;

    /// Adds the piece that starts `frame` sample frames into the video (pieces come in order, gapless).
    void Push(std::int64_t frame, AudioClip clip);
    /// Sample frames of the video up to which sound waits; none when nothing waits.
    std::optional<std::int64_t> BufferedEnd() const;

    /// Runs the clock from `seconds` into the video, heard at this frame's time.
    void Run(double seconds);
    /// Stops the sound; the clock stands where it is.
    void Hold();
    bool Running() const { return running; }
    /// Stops the sound and drops every piece; the clock stands.
    void Clear();

    /// Seconds into the video heard at this frame's time.
    double Time() const;

    /// 0 to 1, for what plays and what is to come.
    void SetVolume(float volume);

    /// Sends the pieces that are due and forgets those that have played. Once a frame, late in it.
    void Schedule();

private:
    struct Piece {
        std::int64_t frame = 0;
        AudioClip clip;
        std::optional<Mixer::Voice> voice;
        /// Resumed at its frame, after being made paused ahead of it.
        bool started = false;
    };

    /// The mix frame that sound sent now is heard at: the clock's, or with no device the next mix.
    std::int64_t MixFrameNow() const;
    bool OnDevice() const;
    void Resume(Piece& piece, std::int64_t at);
    void StopVoices();

    AudioSystem& audio;
    Mixer& mixer;
    const int rate;
    std::deque<Piece> pieces;
    bool running = false;
    /// While running: the mix frame of `anchorSeconds`, and which kind of mix frame it is.
    std::int64_t anchorMixFrame = 0;
    std::int64_t anchorFrame = 0;
    double anchorSeconds = 0;
    bool anchorOnDevice = false;
    /// While held.
    double heldSeconds = 0;
    float volume = 1;
};

}  // namespace Quenvar
