#include "gameplay/SongClock.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace Quenvar::Music {
namespace {

/// The song time that the mix of `source` stands for at the engine time `now`, or a negative number when
/// it cannot be told this frame.
double Heard(const AudioSource& source, double rate, double now) {
    if (!source.IsPlaying() || !AudioSystem::Exists()) return -1;
    AudioSystem& audio = AudioSystem::Current();
    Mixer& mixer = audio.GetMixer();
    // With the player's sound and music both off every voice stands still: nothing is heard to follow, so
    // the song goes on silent on the engine's clock, as with no sound device.
    if (mixer.ListenerPaused()) return -1;
    // The mix may move on while it is read: then the reading is of no known frame.
    std::int64_t before = mixer.RenderedFrames();
    double played = source.Time();
    if (mixer.RenderedFrames() != before) return -1;
    auto heardFrame = audio.Clock().MixFrameAt(now);
    // With no device the mix is pulled by frame time and stands at this frame.
    if (!heardFrame) return played;
    return played - rate * double(before - *heardFrame) / mixer.SampleRate();
}

}  // namespace

double SongClock::EngineNow() {
    return AudioSystem::Exists() ? AudioSystem::Current().Clock().Now() : Time::Unscaled();
}

void SongClock::Start(double songSeconds, double newRate) {
    anchorSong = songSeconds;
    anchorEngine = EngineNow();
    rate = newRate;
    running = true;
    settleUntil = anchorEngine + SettleTime;
    disagreeing = 0;
}

void SongClock::Stop() {
    anchorSong = Now();
    running = false;
}

double SongClock::Now() const {
    if (!running) return anchorSong;
    return anchorSong + rate * (EngineNow() - anchorEngine);
}

void SongClock::Follow(const AudioSource& source) {
    double now = EngineNow();
    if (!running || now < settleUntil) return;
    Follow(Heard(source, rate, now));
}

void SongClock::Follow(double heard) {
    double now = EngineNow();
    if (!running || now < settleUntil) return;
    if (heard < 0 || std::abs(heard - Now()) <= Tolerance) {
        disagreeing = 0;
        return;
    }
    if (++disagreeing < DisagreeingFrames) return;
    anchorSong = heard;
    anchorEngine = now;
    disagreeing = 0;
}

}  // namespace Quenvar::Music
