/*
 * Starts real ffmpeg conversions on the media from TestVideo and checks the result, the files left
 * on disk and the programs left running. A conversion reports through callbacks that write into
 * the fixture, and the test thread then pumps the posted calls and Poll in turn until a result has
 * landed there. The callbacks check that they run on that same thread, so the fixture's fields are
 * read without a lock. The conversions are locals of the test bodies and so go before the fixture
 * whose address their callbacks hold.
 */
#include "engine/video/Conversion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/Background.h"
#include "engine/audio/AudioClip.h"
#include "engine/video/TestVideo.h"

namespace Quenvar {
namespace {

/// A main thread's queue of calls, as the game's dispatcher keeps: any thread posts, the test runs them.
class Posts {
public:
    Conversion::Poster Poster() {
        // The function captures this object's address, so the Posts must outlive whatever still
        // holds the poster.
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
        };
    }
    void Run() {
        // The calls are swapped out under the lock and run after it is released. A call that posts
        // again would otherwise lock the same mutex twice; as it is, the new call waits for the
        // next Run.
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex);
            due.swap(calls);
        }
        for (auto& call : due) call();
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

class ConversionTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also skips the test body, so `media` is not used while null.
        if (!TestVideo::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        media = &TestVideo::Get();
    }

    /// Runs the posted calls until the result is in, at most `seconds`.
    bool Await(Conversion& conversion, double seconds = 20) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!result && std::chrono::steady_clock::now() < until) {
            posts.Run();
            conversion.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result.has_value();
    }
    Conversion::Callbacks Callbacks() {
        return {.progress =
                    [this](double fraction) {
                        EXPECT_EQ(std::this_thread::get_id(), main);
                        progress.push_back(fraction);
                    },
                .done =
                    [this](Conversion::Result done) {
                        EXPECT_EQ(std::this_thread::get_id(), main);
                        // One result per conversion: a test that starts several must reset
                        // `result` before each.
                        EXPECT_FALSE(result) << "a second result";
                        result = std::move(done);
                    }};
    }

    const TestVideo* media = nullptr;
    TempDir folder;
    Posts posts;
    std::thread::id main = std::this_thread::get_id();
    std::vector<double> progress;
    std::optional<Conversion::Result> result;
};

TEST_F(ConversionTest, AnMp3IsWrittenWholeAndDecodes) {
    auto target = folder / "songs" / "tone.mp3";
    auto conversion = Conversion::ToMp3(media->LongTone(), target, Callbacks(), posts.Poster());
    // No posted call has run and Poll has not been called, so the result cannot have been
    // delivered yet.
    EXPECT_TRUE(BackgroundWork::Busy());
    ASSERT_TRUE(Await(*conversion));
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_TRUE(conversion->Finished());
    EXPECT_EQ(result->file, target);
    // The unfinished output would be tone.mp3.part beside the target; after success only the
    // target may remain.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));

    auto clip = AudioClip::FromFile(target);
    ASSERT_TRUE(clip);
    // MP3 holds sound in frames of 1152 samples, about 26 ms at 44100 Hz, so the length may differ
    // a little from the source's 60 s.
    EXPECT_NEAR(clip->Length(), 60, 0.1);

    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0);
    EXPECT_GT(progress.back(), 0.5);
    EXPECT_LE(progress.back(), 1);
    EXPECT_FALSE(BackgroundWork::Busy());
}

TEST_F(ConversionTest, SamplesAreDecodedAtTheRateAskedAndDeliveredThroughPoll) {
    auto conversion = Conversion::ToSamples(media->Video(), 22050, 1, Callbacks());
    ASSERT_TRUE(Await(*conversion));
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->sampleRate, 22050);
    EXPECT_EQ(result->channels, 1);
    // With one channel the count of samples is the count of moments: 2 s at 22050 is 44100, give
    // or take 2205.
    EXPECT_NEAR(double(result->samples.size()) / 22050, TestVideo::Seconds, 0.1);
    double sum = 0;
    // A sine of peak 0.125 has a mean square of 0.125² / 2, about 0.0078, whose root is about
    // 0.088.
    for (float sample : result->samples) sum += double(sample) * sample;
    // The tone is at an eighth of full scale: its RMS is that over the square root of 2.
    EXPECT_NEAR(std::sqrt(sum / double(result->samples.size())), 0.125 / std::sqrt(2), 0.01);
}

TEST_F(ConversionTest, CancellingStopsTheProgramAndLeavesNoFile) {
    auto target = folder / "tone.mp3";
    auto conversion = Conversion::ToMp3(media->LongTone(), target, Callbacks(), posts.Poster());
    // Gives the program time to start, so that the cancel lands in mid-conversion. The pause must
    // stay shorter than converting the minute of tone takes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto cancelled = std::chrono::steady_clock::now();
    conversion->Cancel();
    ASSERT_TRUE(Await(*conversion));
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(1));
    EXPECT_FALSE(result->ok);
    EXPECT_TRUE(result->cancelled);
    // Zombies are counted too, so zero means the program was also reaped.
    EXPECT_EQ(RunningDecoders(), 0);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
}

TEST_F(ConversionTest, DroppingItEndsTheProgramAndDeliversNothing) {
    auto conversion = Conversion::ToMp3(media->LongTone(), folder / "tone.mp3", Callbacks(), posts.Poster());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Nothing is pumped between this and the next check, so the program must be gone by the time
    // the destructor returns.
    conversion.reset();
    EXPECT_EQ(RunningDecoders(), 0);
    // Calls posted before the drop may still be queued; they must run without bringing a result.
    posts.Run();
    EXPECT_FALSE(result);
    EXPECT_FALSE(BackgroundWork::Busy());
}

TEST_F(ConversionTest, WhatCannotBeConvertedFailsWithAReason) {
    for (auto input : {folder / "missing.wav", media->NotAVideo()}) {
        // Await returns at once while a result is set, so the second input would otherwise be
        // judged by the first one's outcome.
        result.reset();
        auto conversion = Conversion::ToMp3(input, folder / "out.mp3", Callbacks(), posts.Poster());
        ASSERT_TRUE(Await(*conversion)) << input;
        EXPECT_FALSE(result->ok) << input;
        EXPECT_FALSE(result->cancelled) << input;
        EXPECT_FALSE(result->error.empty()) << input;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.mp3")) << input;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.mp3.part")) << input;
    }
}

}  // namespace
}  // namespace Quenvar
