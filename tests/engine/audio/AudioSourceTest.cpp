#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace Quenvar {
namespace {

constexpr int Rate = 48000;

struct AudioSourceTest : testing::Test {
    Mixer mixer{Rate, Mixer::Decoding::OnCaller};
    AudioSource source{mixer};
    /// One second whose sample i is i / Rate: the output tells the time that was heard.
    AudioClip clip = [] {
        std::vector<float> samples(Rate);
        for (int i = 0; i < Rate; ++i) samples[std::size_t(i)] = float(i) / Rate;
        return AudioClip::FromSamples(samples, Rate, 1);
    }();

    /// The time that the next mixed frame plays (0 for silence), after `frames` frames.
    float HeardAfter(int frames) {
        std::vector<float> out(std::size_t(frames + 1) * 2);
        mixer.Pull(out.data(), frames + 1);
        mixer.Update();
        return out[std::size_t(frames) * 2];
    }
};

TEST_F(AudioSourceTest, PlaysPausesAndStopsAsOnAPhone) {
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(clip);

    source.SetTime(0.25);  // while stopped: where the next play starts
    EXPECT_EQ(source.Time(), 0.25);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.25);
    EXPECT_FLOAT_EQ(HeardAfter(0), 0.25f);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    double paused = source.Time();
    EXPECT_EQ(HeardAfter(100), 0.0f);
    EXPECT_EQ(source.Time(), paused);
    source.Play();  // on a paused source: goes on from where it was
    EXPECT_FLOAT_EQ(HeardAfter(0), float(paused));

    source.Play();  // while playing: starts over
    EXPECT_FLOAT_EQ(HeardAfter(0), 0.0f);
    EXPECT_GT(HeardAfter(10), 0.0f);
    source.SetTime(0.5);
    source.Play();  // right after setting the time: from that time
    EXPECT_FLOAT_EQ(HeardAfter(0), 0.5f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    source.UnPause();  // not paused: nothing
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FLOAT_EQ(HeardAfter(0), 0.0f);
}

TEST_F(AudioSourceTest, MutedItStaysSilentWhileItsTimeGoesOn) {
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    source.SetMute(true);
    EXPECT_EQ(HeardAfter(200), 0.0f);
    EXPECT_NEAR(source.Time(), 201.0 / Rate, 1e-12);
    source.SetMute(false);
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_NEAR(HeardAfter(200), 0.5f * 401 / Rate, 1e-6);  // the volume ramps in, and holds
}

TEST_F(AudioSourceTest, AtTheEndItStopsAndSaysSo) {
    int ends = 0;
    source.SetClip(clip);
    source.OnEnd([&] { ++ends; });
    source.SetTime(0.9);
    source.SetPitch(2);
    source.Play();
    HeardAfter(Rate / 10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(ends, 1);

    source.SetLoop(true);
    source.Play();
    HeardAfter(Rate);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    source.SetClip(clip);
    source.Play();
    HeardAfter(100);
    source.SetClip(AudioClip::FromSamples(std::vector<float>(100, 0.5f), Rate, 1));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(HeardAfter(0), 0.0f);
}

}  // namespace
}  // namespace Quenvar
