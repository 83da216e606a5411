#pragma once

namespace Quenvar {
class AudioSource;
}

namespace Quenvar::Music {

/// Where the song is, as heard, at the time of the current frame: what the camera follows.
///
/// It runs on the engine's clock, which follows the sound device: a song started in a frame is heard from
/// that frame's time on, so its place is its start plus the time since, times its pitch. Summing frame
/// lengths instead would drift. Each frame it also reads how far the mixer has played the song, carried to
/// this frame's time, and when the two disagree for more than a frame (the output ran dry, a device
/// stalled) it takes the mixer's word. While the listener is paused (sound and music both off) nothing is
/// heard, and the song goes on silent.
class SongClock {
public:
    /// How far the mixer's reading may stray before it counts as a disagreement.
    static constexpr double Tolerance = 0.003;
    /// How long after a start or seek the reading is not trusted: the mixer may not have taken it up yet.
    static constexpr double SettleTime = 0.1;
    /// Frames in a row that must disagree before the clock is moved.
    static constexpr int DisagreeingFrames = 2;

    /// From now on the song is heard from `songSeconds`, going `rate` song seconds a second.
    void Start(double songSeconds, double rate);
    /// Stands still where it is.
    void Stop();
    bool Running() const { return running; }
    double Rate() const { return rate; }

    /// Song seconds heard at this frame's time.
    double Now() const;
    /// Checks against what the mixer has played of `source`.
    void Follow(const AudioSource& source);
    /// Checks against a song time known to be heard at this frame, as a video tells its own; a negative
    /// one is no reading.
    void Follow(double heard);

    /// The engine's time of this frame, as the sound device's clock gives it.
    static double EngineNow();

private:
    double anchorSong = 0;
    double anchorEngine = 0;
    double rate = 1;
    double settleUntil = 0;
    int disagreeing = 0;
    bool running = false;
};

}  // namespace Quenvar::Music
