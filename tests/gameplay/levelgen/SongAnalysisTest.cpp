/*
 * Feeds synthetic songs to SongAnalysis::Analyse and checks the frames it leaves in the analyser,
 * the progress it tells and the errors it throws. The analyser gets one frame for each whole chunk
 * of 1024 sample frames, so an index into spectralFluxSamples is a chunk number. Reading goes on
 * beside the analysis with a bounded queue between them; the read-ahead test holds up one side at
 * a time, through beforeRead or the progress callback, to see what the other does.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "gameplay/levelgen/SongAnalysis.h"
#include "gameplay/levelgen/SyntheticSongs.h"

namespace Quenvar::Music {
namespace {

using Testing::AtChunk;
using Testing::Clicks;
using Testing::TestSong;

// The progress callback's answer decides whether the analysis goes on; true each time lets it
// reach the end, for which Analyse returns true.
std::vector<SpectralFluxInfo> Analysed(TestSong song) {
    SpectralFluxAnalyzer analyzer(2.0f, 25);
    EXPECT_TRUE(SongAnalysis::Analyse(song, analyzer, [](float) { return true; }));
    return analyzer.spectralFluxSamples;
}

std::vector<std::int64_t> PeakChunks(const std::vector<SpectralFluxInfo>& frames) {
    std::vector<std::int64_t> peaks;
    for (std::size_t k = 0; k < frames.size(); ++k)
        if (frames[k].isPeak) peaks.push_back(std::int64_t(k));
    return peaks;
}

TEST(SongAnalysis, EachStruckNoteIsOnePeakInTheChunkWhereItStartsOrTheNext) {
    struct Case {
        int rate;
        std::vector<std::int64_t> onsetChunks;
        std::int64_t songChunks;
    };
    // The closest onsets at 44100 Hz are 13 chunks apart, about 0.30 s; those at 8000 Hz are 8
    // chunks apart, about 1.02 s.
    const Case cases[] = {
        {44100, {14, 36, 58, 71, 93}, 120},
        {8000, {14, 22, 30, 38}, 60},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> onsets;
        for (std::int64_t chunk : c.onsetChunks) onsets.push_back(AtChunk(chunk));
        auto frames =
            Analysed(TestSong(Clicks(c.rate, double(c.songChunks * 1024) / c.rate, onsets), c.rate, 1));
        std::vector<std::int64_t> peaks = PeakChunks(frames);
        ASSERT_EQ(peaks.size(), c.onsetChunks.size()) << "at " << c.rate << " Hz";
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            EXPECT_GE(peaks[i], c.onsetChunks[i]) << "at " << c.rate << " Hz";
            // The energy of a note that starts late in its chunk may show up mostly in the next
            // one, so an onset in chunk 71 may peak at 71 or 72.
            EXPECT_LE(peaks[i], c.onsetChunks[i] + 1) << "at " << c.rate << " Hz";
        }
    }
}

TEST(SongAnalysis, AStereoSongIsAnalysedAsTheMeanOfItsChannels) {
    auto left = Clicks(44100, 2.0, {AtChunk(20), AtChunk(50)});
    // The onsets of the two channels are in different chunks, two on each side, so four peaks mean
    // that both channels were heard. One starts late in its chunk and one close to the start.
    auto right = Clicks(44100, 2.0, {AtChunk(35, 900), AtChunk(60, 10)});
    std::vector<float> stereo, mono;
    for (std::size_t n = 0; n < left.size(); ++n) {
        stereo.push_back(left[n]);
        stereo.push_back(right[n]);
        // The mean is taken in float so that both runs can be compared exactly, not just nearly.
        mono.push_back((left[n] + right[n]) / 2.0f);
    }
    auto fromStereo = Analysed(TestSong(stereo, 44100, 2));
    EXPECT_EQ(fromStereo, Analysed(TestSong(mono, 44100, 1)));
    EXPECT_EQ(PeakChunks(fromStereo).size(), 4u);
}

TEST(SongAnalysis, WholeChunksOnlyEachToldBeforehandAndTimedFromTheSampleRate) {
    TestSong song(Testing::Noise(4 * 1024 + 500, 3), 22050, 1);
    SpectralFluxAnalyzer analyzer(2.0f, 25);
    std::vector<float> progress;
    EXPECT_TRUE(SongAnalysis::Analyse(song, analyzer, [&](float value) {
        // With no frames at 0, one at 0.25 and so on, the two counts agree only if the callback
        // comes before its chunk is analysed.
        EXPECT_EQ(analyzer.spectralFluxSamples.size(), progress.size()) << "told before the chunk";
        progress.push_back(value);
        return true;
    }));
    EXPECT_EQ(progress, (std::vector{0.0f, 0.25f, 0.5f, 0.75f}));
    ASSERT_EQ(analyzer.spectralFluxSamples.size(), 4u) << "the last 500 samples are never read";
    // Chunk 1 is at 1024 / 22050, about 0.046 s. The comparison is exact, so the products are
    // taken in this order; another order could round differently.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(analyzer.spectralFluxSamples[i].time, ((1.0f / 22050.0f) * float(i)) * 1024.0f);

    TestSong stopped(Testing::Noise(4 * 1024, 3), 22050, 1);
    SpectralFluxAnalyzer other(2.0f, 25);
    int told = 0;
    // True for the first two chunks and false for the third, which is then not analysed: two
    // frames remain and Analyse returns false.
    EXPECT_FALSE(SongAnalysis::Analyse(stopped, other, [&](float) { return ++told < 3; }));
    EXPECT_EQ(other.spectralFluxSamples.size(), 2u);
}

TEST(SongAnalysis, TheSongIsReadAheadOfTheAnalysisAsFarAsTheQueueHoldsAndNoFurther) {
    using namespace std::chrono_literals;
    constexpr std::int64_t kHeldAt = 5;
    // Chunk 5 still takes up a place while it is held, so a full queue runs from chunk 5 to chunk
    // 5 + kChunksAhead - 1.
    constexpr std::int64_t kFurthest = kHeldAt + SongAnalysis::kChunksAhead - 1;
    TestSong song(Testing::Noise(200 * 1024, 4), 44100, 1);
    // Written by the reading side while the analysis looks at it, hence atomic; -1 means nothing
    // has been read yet.
    std::atomic<std::int64_t> furthest = -1;
    song.beforeRead = [&](std::size_t frame) { furthest = std::int64_t(frame) / 1024; };

    // The analysis holds before chunk 5 until the reader is well ahead, then a while longer, in which a
    // reader that did not wait for room would read on. The analysis hands chunks back a few at a time, so
    // the reader may stop a little short of the furthest the queue could hold.
    constexpr std::int64_t kWellAhead = kHeldAt + SongAnalysis::kChunksAhead / 2;
    SpectralFluxAnalyzer analyzer(2.0f, 25);
    std::int64_t chunk = 0, readWhileHeld = -1;
    EXPECT_TRUE(SongAnalysis::Analyse(song, analyzer, [&](float) {
        // Compares before counting up, so the hold comes at the sixth call, after chunks 0 to 4.
        if (chunk++ != kHeldAt) return true;
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (furthest < kWellAhead && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);
        readWhileHeld = furthest;
        return true;
    }));
    EXPECT_GE(readWhileHeld, kWellAhead) << "decoded ahead while the analysis was busy";
    EXPECT_LE(readWhileHeld, kFurthest) << "into a bounded queue";
    EXPECT_EQ(analyzer.spectralFluxSamples.size(), 200u);

    // Stopped from the reading side: no chunk is read after, and the analysis ends without the rest.
    TestSong stopped(Testing::Noise(200 * 1024, 4), 44100, 1);
    std::atomic<std::int64_t> reads = 0;
    stopped.beforeRead = [&](std::size_t) { ++reads; };
    // One chunk for each read makes the count of reads a count of chunks, so the stop falls
    // exactly after the 30th.
    stopped.blockFrames = 1024;
    SpectralFluxAnalyzer other(2.0f, 25);
    EXPECT_FALSE(SongAnalysis::Analyse(
        stopped, other, [](float) { return true; }, [&] { return reads >= 30; }));
    EXPECT_EQ(reads, 30);
    // An upper bound only, since chunks that were read but not yet analysed may be dropped at the
    // stop.
    EXPECT_LE(other.spectralFluxSamples.size(), 30u);

    // A reader that stops short of a whole batch: what it read before is analysed while it waits.
    TestSong slow(Testing::Noise(40 * 1024, 4), 44100, 1);
    slow.blockFrames = 1024;
    std::atomic<bool> released = false, gaveUp = false;
    slow.beforeRead = [&](std::size_t frame) {
        // Late to begin, so that the analysis is asleep before the first chunk comes.
        if (frame == 0) std::this_thread::sleep_for(50ms);
        if (frame / 1024 != 5) return;
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!released && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        // Set when the time ran out, so that a failure ends the test with a false result instead
        // of leaving both sides waiting for each other.
        gaveUp = !released;
    };
    bool reachedWhileHeld = false;
    SpectralFluxAnalyzer third(2.0f, 25);
    EXPECT_TRUE(SongAnalysis::Analyse(slow, third, [&](float progress) {
        // 5 / 40 is told once chunks 0 to 4 are analysed and before chunk 5 is needed. That chunk
        // cannot have been read yet, because the reader waits in front of it for `released`.
        if (progress >= 5.0f / 40 && !released) {
            reachedWhileHeld = !gaveUp;
            released = true;
        }
        return true;
    }));
    EXPECT_TRUE(reachedWhileHeld) << "the first five chunks waited for the reader";
    EXPECT_EQ(third.spectralFluxSamples.size(), 40u);
}

TEST(SongAnalysis, ABrokenSourceIsAnErrorNotAShortSong) {
    SpectralFluxAnalyzer analyzer(2.0f, 25);
    auto always = [](float) { return true; };

    // Holds three chunks but claims five, so the samples run out early. Taking that for the end
    // would give a level for only part of the song.
    TestSong shortOfItsWord(Testing::Noise(3 * 1024, 1), 44100, 1);
    shortOfItsWord.claimedFrames = 5 * 1024;
    EXPECT_THROW(SongAnalysis::Analyse(shortOfItsWord, analyzer, always), std::runtime_error);

    TestSong noRate(Testing::Noise(3 * 1024, 1), 0, 1);
    EXPECT_THROW(SongAnalysis::Analyse(noRate, analyzer, always), std::runtime_error);

    TestSong failing(Testing::Noise(3 * 1024, 1), 44100, 1);
    failing.beforeRead = [](std::size_t frame) {
        // Thrown on the reading side, and must still reach the caller of Analyse.
        if (frame > 1024) throw std::runtime_error("damaged");
    };
    EXPECT_THROW(SongAnalysis::Analyse(failing, analyzer, always), std::runtime_error);
}

}  // namespace
}  // namespace Quenvar::Music
