/*
 * Drives the clock with made-up frame times and device readings and checks that engine time
 * follows the sound device smoothly. Two tests run a mixer and a virtual device together: the
 * device advances and pulls from the mixer, the clock takes its reading, and the mixer then gets
 * the frame at which new commands apply. The other two feed readings by hand to look at single
 * steps and at pausing. Random frame times are seeded, so a failure can be repeated.
 */
#include "engine/audio/AudioClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/audio/Mixer.h"
#include "engine/audio/VirtualAudioDevice.h"

namespace Quenvar {
namespace {

constexpr int Rate = 48000;
constexpr double Frame = 1.0 / 60;

// A reading for a device that has played this long, rounded to whole frames: one 60 Hz frame is
// 800 of them, a millisecond 48.
DeviceReading At(double playedSeconds) {
    return {std::llround(playedSeconds * Rate), Rate, 0};
}

TEST(AudioClock, StaysWithinFiveMillisecondsOfADriftingStallingDeviceForTenMinutes) {
    Mixer mixer(Rate, Mixer::Decoding::OnCaller);
    VirtualAudioDevice device(0.04);
    device.Open(Rate, Mixer::Channels, [&](float* out, int frames) { mixer.Pull(out, frames); });
    // A tenth of a percent fast adds up to 0.6 s over ten minutes, so a clock that merely summed
    // system time would miss the 5 ms limit by far.
    device.SetDrift(0.001);
    AudioClock clock;
    // A second of music, looping, started on the first frame.
    auto song = AudioClip::FromSamples(std::vector<float>(Rate, 0.1f), Rate, 1);
    Mixer::Options looping;
    looping.loop = true;
    std::optional<Mixer::Voice> voice;
    double songStart = 0, anchor = 0, deltas = 0, worstClock = 0, worstSong = 0;

    // Frames as a system clock gives them: uneven, and one 200 ms stall of the device's thread.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> frameTime(0.012, 0.021);
    double systemTime = 0;
    bool stalled = false;
    while (systemTime < 600) {
        double elapsed = frameTime(random);
        if (!stalled && systemTime > 200) {
            device.Stall(0.2);
            stalled = true;
        }
        systemTime += elapsed;
        device.Advance(elapsed);
        double delta = clock.Advance(elapsed, device.Reading());
        ASSERT_GE(delta, 0);
        deltas += delta;
        // Set after the clock has advanced and before Play, so that a voice started in this frame
        // is placed by this frame's time.
        mixer.SetCommandFrame(clock.MixFrameAt(clock.Now()));
        mixer.Update();

        double deviceTime = double(device.PlayedFrames()) / Rate;
        if (!voice) {
            // The fixed offset between clock and device is noted once; what is measured afterwards
            // is how far it wanders. This first frame only sets the reference points.
            anchor = clock.Now() - deviceTime;
            voice = mixer.Play(song, looping);
            songStart = clock.Now();
            continue;
        }
        worstClock = std::max(worstClock, std::abs(clock.Now() - anchor - deviceTime));
        // The song's own time agrees with the engine's since it started (modulo its loop).
        worstSong =
            std::max(worstSong, std::abs(std::remainder(clock.Now() - songStart - mixer.Time(*voice), 1.0)));
    }
    EXPECT_LT(worstClock, 0.005);
    // The remainder is taken to the nearest whole loop, so a clock at 12.998 and a song at 0.001
    // count as 3 ms apart, not 997.
    EXPECT_LT(worstSong, 0.005);
    EXPECT_NEAR(deltas, clock.Now(), 1e-6);
    // The device really ran fast, and stood still for the stall.
    EXPECT_NEAR(double(device.PlayedFrames()) / Rate, (systemTime - 0.2) * 1.001, 0.001);
}

// Each case settles the clock for ten even frames and then gives one odd frame. Slewing must land
// strictly between the system's step and the device's, hence the bounds drawn in by 1e-6.
TEST(AudioClock, SlewsSmallDifferencesStepsLargeOnesNeverGoesBackAndNeverCutsAFrameShort) {
    struct Case {
        const char* name;
        double elapsed;
        std::optional<double> played;  // by the device in that frame
        double least, most;            // the frame's time step
    } cases[] = {
        {"in step", Frame, Frame, Frame, Frame},
        {"a millisecond ahead is slewed", Frame, Frame + 0.001, Frame + 1e-6, Frame + 0.001 - 1e-6},
        {"a millisecond behind is slewed", Frame, Frame - 0.001, Frame - 0.001 + 1e-6, Frame - 1e-6},
        {"far ahead is stepped", Frame, Frame + 0.1, Frame + 0.1, Frame + 0.1},
        {"a device that stopped holds the time", Frame, 0, 0, 0},
        {"a long frame is not cut short", 2, 2, 2, 2},
        {"with no device the system clock rules", 0.5, std::nullopt, 0.5, 0.5},
    };
    for (const Case& test : cases) {
        AudioClock clock;
        double played = 0;
        for (int i = 0; i < 10; ++i) clock.Advance(Frame, At(played += Frame));
        if (test.played) played += *test.played;
        // The played time is passed as a running total, and no reading at all stands for a missing
        // device.
        double delta = clock.Advance(test.elapsed, test.played ? std::optional(At(played)) : std::nullopt);
        // The allowance for rounding is a thousandth of the 1e-6 margin, so it cannot blur slewing
        // into stepping.
        EXPECT_GE(delta, test.least - 1e-9) << test.name;
        EXPECT_LE(delta, test.most + 1e-9) << test.name;
    }
}

// Ten frames run before the pause, thirty during it and ten after. The device ends at 50 frames,
// 40000 samples in, while the clock was let run for only 20.
TEST(AudioClock, PausedItStandsStillAndGoesOnFromWhereItStood) {
    AudioClock clock;
    double played = 0;
    for (int i = 0; i < 10; ++i) clock.Advance(Frame, At(played += Frame));
    double pausedAt = clock.Now();
    clock.SetPaused(true);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(clock.Advance(Frame, At(played += Frame)), 0);  // the device goes on
    EXPECT_EQ(clock.Now(), pausedAt);
    // There is no mix frame for a clock that stands still.
    EXPECT_FALSE(clock.MixFrameAt(clock.Now()));
    clock.SetPaused(false);
    // The first step after the pause is an ordinary one; the half second the device played
    // meanwhile must not be caught up.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(clock.Advance(Frame, At(played += Frame)), Frame, 1e-9);
    EXPECT_NEAR(clock.Now(), pausedAt + 10 * Frame, 1e-9);
    // What starts now is mixed where the device is now, not where it was when the pause began.
    EXPECT_EQ(clock.MixFrameAt(clock.Now()), std::llround(played * Rate));
}

TEST(AudioClock, ASoundStartedInAFrameLeavesTheSpeakerOneOutputBufferAfterIt) {
    constexpr double Latency = 0.05;
    constexpr double Drift = 0.001;
    Mixer mixer(Rate, Mixer::Decoding::OnCaller);
    VirtualAudioDevice device(Latency);
    std::optional<std::int64_t> click;
    std::vector<float> samples(100, 0.0f);
    // A single full-scale sample followed by silence, so the callback can spot the click by its
    // exact value.
    samples[0] = 1;
    auto clip = AudioClip::FromSamples(samples, Rate, 1);
    device.Open(Rate, Mixer::Channels, [&](float* out, int frames) {
        // Read before pulling, this is the index of the block's first frame; adding i places the
        // click on the device's own frame count.
        std::int64_t first = device.PulledFrames();
        mixer.Pull(out, frames);
        for (int i = 0; i < frames && !click; ++i)
            if (out[i * 2] == 1.0f) click = first + i;
    });
    device.SetDrift(Drift);
    AudioClock clock;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> frameTime(0.012, 0.021);
    double systemTime = 0, startedAt = 0, startedEngineTime = 0;
    for (int frame = 0; frame < 100; ++frame) {
        double elapsed = frameTime(random);
        // Taken before the device advances, so that the two counts bracket what was played in this
        // frame.
        std::int64_t playedBefore = device.PlayedFrames();
        device.Advance(elapsed);
        // The click was heard if it lies within this frame's span, start included and end not. Its
        // distance from the start is divided by the device's true speed, 48048 frames a second.
        if (click && playedBefore <= *click && *click < device.PlayedFrames()) {
            // When, in this frame's span of system time, the device played the click.
            double heardAt = systemTime + double(*click - playedBefore) / (Rate * (1 + Drift));
            // As close as the clock follows the device; leaving out the buffer would be 50 ms off.
            EXPECT_NEAR(heardAt - startedAt, Latency / (1 + Drift), 0.001);
            EXPECT_NEAR(*clock.TimeOfMixFrame(*click), startedEngineTime, 0.001);
            return;
        }
        // Added after the check above, which needs the time at which the frame began.
        systemTime += elapsed;
        clock.Advance(elapsed, device.Reading());
        mixer.SetCommandFrame(clock.MixFrameAt(clock.Now()));
        // Forty frames let the clock settle on the drifting device first, and the 59 left give
        // ample time for a 50 ms buffer to play out.
        if (frame == 40) {
            mixer.Play(clip);
            startedAt = systemTime;
            startedEngineTime = clock.Now();
        }
    }
    FAIL() << "the click was never played";
}

}  // namespace
}  // namespace Quenvar
