#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/TestTones.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

constexpr int Rate = 48000;

/// Sample i of a ramp. The output is clamped to 1, so a ramp stays below it for 100000 frames.
constexpr double RampStep = 1e-5;

/// A mono clip whose every sample tells where it is, so that any frame lost, repeated or misplaced shows
/// in the output.
AudioClip Ramp(std::int64_t frames, int rate = Rate) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = float(double(i) * RampStep);
    return AudioClip::FromSamples(samples, rate, 1);
}

struct MixerTest : testing::Test {
    Mixer mixer{Rate, Mixer::Decoding::OnCaller};

    /// The left channel of the next `frames` frames of the mix.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(std::size_t(frames) * 2);
        mixer.Pull(out.data(), frames);
        std::vector<float> left(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) left[std::size_t(i)] = out[std::size_t(i) * 2];
        return left;
    }
};

/// Expects `out` to hold the ramp's samples from `first`, `stride` apart.
void ExpectRamp(const std::vector<float>& out, double first, double stride = 1, std::int64_t wrap = 0) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        double position = first + double(i) * stride;
        if (wrap) position = std::fmod(position, double(wrap));
        ASSERT_FLOAT_EQ(out[i], float(position * RampStep)) << "at output frame " << i;
    }
}

TEST_F(MixerTest, PlaysAClipSampleForSampleAndPitchTwoPlaysItTwiceAsFast) {
    auto normal = *mixer.Play(Ramp(4000));
    ExpectRamp(Mix(1000), 0);
    EXPECT_DOUBLE_EQ(mixer.Time(normal), 1000.0 / Rate);
    mixer.Stop(normal);

    Mixer::Options twice;
    twice.pitch = 2;
    auto fast = *mixer.Play(Ramp(4000), twice);
    ExpectRamp(Mix(1000), 0, 2);
    EXPECT_DOUBLE_EQ(mixer.Time(fast), 2000.0 / Rate);
}

TEST_F(MixerTest, EndsAfterTheClipsLengthAtItsRateAndPitch) {
    struct Case {
        int clipRate;
        float pitch;
    } cases[] = {{48000, 1}, {44100, 1}, {22050, 1}, {48000, 1.2f}, {44100, 0.75f}, {96000, 3}};
    for (auto [clipRate, pitch] : cases) {
        Mixer::Options options;
        options.pitch = pitch;
        auto voice = *mixer.Play(Ramp(clipRate / 2, clipRate), options);  // half a second
        double expected = 0.5 / pitch * Rate;
        int frames = 0;
        while (mixer.IsPlaying(voice) && frames < 10 * Rate) {
            Mix(16);
            frames += 16;
        }
        EXPECT_NEAR(frames, expected, 16 + 2) << clipRate << " Hz at pitch " << pitch;
    }
}

TEST_F(MixerTest, ALoopWrapsWithoutAGapAtAnyPitch) {
    for (float pitch : {1.0f, 2.0f}) {
        Mixer::Options options;
        options.loop = true;
        options.pitch = pitch;
        auto voice = *mixer.Play(Ramp(1000), options);
        ExpectRamp(Mix(3500), 0, pitch, 1000);
        EXPECT_NEAR(mixer.Time(voice), std::fmod(3500.0 * pitch, 1000) / Rate, 1e-9);
        mixer.SetLoop(voice, false);
        Mix(2000);
        EXPECT_FALSE(mixer.IsPlaying(voice));
        mixer.Update();
    }
}

TEST_F(MixerTest, SeeksToTheSampleAndReadsTheTimeBackAsSet) {
    auto voice = *mixer.Play(Ramp(48000));
    Mix(100);
    mixer.SetTime(voice, 0.123456789);
    EXPECT_EQ(mixer.Time(voice), 0.123456789);
    Mix(10);
    EXPECT_NEAR(mixer.Time(voice), 0.123456789 + 10.0 / Rate, 1e-12);

    mixer.SetTime(voice, 0.25);
    ExpectRamp(Mix(500), 0.25 * Rate);

    mixer.Pause(voice);
    mixer.SetTime(voice, 0.5);
    EXPECT_EQ(mixer.Time(voice), 0.5);
    ExpectRamp(Mix(200), 0, 0);  // silence: paused where it was set
    EXPECT_EQ(mixer.Time(voice), 0.5);
    mixer.Resume(voice);
    ExpectRamp(Mix(300), 0.5 * Rate);

    mixer.SetTime(voice, 99);
    EXPECT_EQ(mixer.Time(voice), 1.0);  // clamped to the clip
}

TEST_F(MixerTest, PauseHoldsTheVoiceWhereItWasAndResumeGoesOnFromThere) {
    auto voice = *mixer.Play(Ramp(48000));
    ExpectRamp(Mix(100), 0);
    mixer.Pause(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    ExpectRamp(Mix(250), 0, 0);
    EXPECT_DOUBLE_EQ(mixer.Time(voice), 100.0 / Rate);
    mixer.Resume(voice);
    ExpectRamp(Mix(100), 100);
}

TEST_F(MixerTest, AClipThatEndsGivesOneNoticeAndFreesItsVoice) {
    int notices = 0;
    auto voice = *mixer.Play(Ramp(1000));
    mixer.OnEnd(voice, [&] { ++notices; });
    auto out = Mix(1500);
    EXPECT_FLOAT_EQ(out[999], float(999 * RampStep));
    EXPECT_EQ(out[1000], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.Time(voice), 0.0);
    EXPECT_EQ(notices, 0);  // notices come on the main thread's update
    mixer.Update();
    mixer.Update();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(mixer.Exists(voice));

    // A stopped voice gives none.
    auto stopped = *mixer.Play(Ramp(1000));
    mixer.OnEnd(stopped, [&] { ++notices; });
    mixer.Stop(stopped);
    Mix(1500);
    mixer.Update();
    EXPECT_EQ(notices, 1);
}

TEST_F(MixerTest, EveryVoiceTakenRefusesAnotherUntilOneIsFree) {
    std::vector<Mixer::Voice> voices;
    for (int i = 0; i < Mixer::MaxVoices; ++i) voices.push_back(*mixer.Play(Ramp(100)));
    EXPECT_FALSE(mixer.Play(Ramp(100)));
    mixer.Stop(voices[5]);
    auto again = mixer.Play(Ramp(100));
    ASSERT_TRUE(again);
    EXPECT_FALSE(mixer.Exists(voices[5]));  // the old handle stays stale in the reused slot
    EXPECT_TRUE(mixer.Exists(*again));
}

TEST_F(MixerTest, CommandsActAtTheirFrameToTheSample) {
    Mix(1000);
    // Ahead: silence up to the frame, then the clip from its start.
    mixer.SetCommandFrame(1000 + 300);
    mixer.Play(Ramp(48000));
    auto out = Mix(512);
    ExpectRamp(std::vector(out.begin(), out.begin() + 300), 0, 0);
    ExpectRamp(std::vector(out.begin() + 300, out.end()), 0);

    // Far behind (the mix has passed the frame): in step, as if started on time.
    mixer.SetCommandFrame(1512 - 300);
    mixer.Play(Ramp(48000, Rate));
    mixer.SetCommandFrame(std::nullopt);
    out = Mix(200);
    ExpectRamp(out, 212 + 300, 2);  // the first voice at 212, the second at 300, summed

    // A little behind, as the clock may be: from the first sample, so that no attack is lost.
    mixer.SetCommandFrame(1712 - 100);
    mixer.Play(Ramp(48000, Rate));
    out = Mix(200);
    ExpectRamp(out, 412 + 500 + 0, 3);
}

TEST_F(MixerTest, TheListenerScalesAndPausesEveryVoice) {
    auto voice = *mixer.Play(Ramp(48000));
    mixer.SetMasterVolume(0.5f);
    Mix(200);  // the change ramps in
    auto out = Mix(100);
    EXPECT_FLOAT_EQ(out[0], float(0.5 * 200 * RampStep));
    mixer.SetListenerPaused(true);
    ExpectRamp(Mix(300), 0, 0);
    EXPECT_TRUE(mixer.IsPlaying(voice));  // paused as a whole, the voice still counts as playing
    EXPECT_DOUBLE_EQ(mixer.Time(voice), 300.0 / Rate);
    mixer.SetListenerPaused(false);
    mixer.SetMasterVolume(1);
    Mix(200);
    EXPECT_FLOAT_EQ(Mix(1)[0], float(500 * RampStep));
}

TEST_F(MixerTest, RecordsTheOutputFromTheCommandFrameToAWavFile) {
    TempDir folder;
    mixer.Play(Ramp(48000));
    Mix(700);
    mixer.SetCommandFrame(1000);
    EXPECT_EQ(mixer.StartRecording(folder / "out.wav"), 1000);
    EXPECT_FALSE(mixer.StartRecording(folder / "second.wav"));
    Mix(800);
    mixer.StopRecording();
    Mix(100);  // the stop reaches the mix, then the file is closed
    Mix(100);

    std::ifstream file(folder / "out.wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_EQ(bytes.size(), 58u + 500 * 2 * sizeof(float));  // frames 1000 to 1500
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(50, 4), "data");
    std::vector<float> left;
    for (std::size_t i = 58; i < bytes.size(); i += 2 * sizeof(float)) {
        float sample;
        std::memcpy(&sample, &bytes[i], sizeof sample);
        left.push_back(sample);
    }
    ExpectRamp(left, 1000);
}

TEST(MixerStreaming, TheStreamingThreadFeedsAnMp3VoiceAndKeepsItInStep) {
    auto clip = *AudioClip::FromFile(TestTones::Get().Mp3());
    auto reference = clip.Samples();
    Mixer mixer(TestTones::Rate, Mixer::Decoding::OnThread);
    Mixer::Options options;
    options.loop = true;
    auto voice = *mixer.Play(clip, options);
    // Pulled several times faster than a device would, so that the decoding falls behind now and then.
    std::vector<float> out;
    std::vector<float> block(512 * 2);
    for (int i = 0; i < 200; ++i) {
        mixer.Pull(block.data(), 512);
        out.insert(out.end(), block.begin(), block.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Where the voice waited for its sound it is silent, and then it catches up: whatever plays is the
    // clip, looped, exactly where the voice's time says.
    std::int64_t frames = clip.Frames();
    std::int64_t total = std::int64_t(out.size()) / 2;
    std::int64_t offset = (std::llround(mixer.Time(voice) * TestTones::Rate) - total + 100 * frames) % frames;
    std::int64_t fed = 0;
    for (std::int64_t i = 0; i < total; ++i) {
        float left = out[std::size_t(i * 2)], right = out[std::size_t(i * 2 + 1)];
        if (left == 0 && right == 0) continue;
        ++fed;
        std::size_t at = std::size_t(((offset + i) % frames) * 2);
        ASSERT_EQ(left, reference[at]) << "at output frame " << i;
        ASSERT_EQ(right, reference[at + 1]) << "at output frame " << i;
    }
    EXPECT_GT(fed, total / 10);
}

TEST(MixerAllocations, TheMixAllocatesNothing) {
    ASSERT_EQ(AllocationsDuring([] { delete new int(1); }), 1);  // the counter counts

    auto mp3 = *AudioClip::FromFile(TestTones::Get().Mp3());
    auto ogg = *AudioClip::FromFile(TestTones::Get().Ogg());
    for (auto decoding : {Mixer::Decoding::OnThread, Mixer::Decoding::OnCaller}) {
        TempDir folder;
        Mixer mixer(Rate, decoding);
        Mixer::Options looping;
        looping.loop = true;
        auto song = *mixer.Play(mp3, looping);
        looping.pitch = 1.3f;
        auto effect = *mixer.Play(ogg, looping);
        auto ramp = *mixer.Play(Ramp(3000));
        mixer.StartRecording(folder / "mix.wav");
        std::vector<float> block(480 * 2);
        std::int64_t allocations = 0;
        for (int i = 0; i < 300; ++i) {
            // Commands of every kind between mixes; the mix must take them without allocating.
            if (i % 50 == 10) mixer.SetTime(song, 0.7 + i / 1000.0);
            if (i % 50 == 20) mixer.SetPitch(effect, 0.5f + i / 300.0f);
            if (i % 50 == 30) mixer.Pause(ramp);
            if (i % 50 == 40) mixer.Resume(ramp);
            if (i == 150) mixer.SetMasterVolume(0.5f);
            if (i == 200) mixer.SetListenerPaused(true);
            if (i == 210) mixer.SetListenerPaused(false);
            if (decoding == Mixer::Decoding::OnCaller) mixer.Service();
            allocations += AllocationsDuring([&] { mixer.Render(block.data(), 480); });
            mixer.Update();
            if (decoding == Mixer::Decoding::OnThread)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(allocations, 0) << (decoding == Mixer::Decoding::OnThread ? "streaming" : "on the caller");
        EXPECT_GT(mixer.Time(song), 0);
    }
}

}  // namespace
}  // namespace Quenvar
