#include <gtest/gtest.h>

#include <vector>

#include "gameplay/levelgen/LevelBuilder.h"

namespace Quenvar::Music {
namespace {

/// Analysed frames whose peaks are at `times`, with a quiet frame between each two.
std::vector<SpectralFluxInfo> PeaksAt(const std::vector<float>& times) {
    std::vector<SpectralFluxInfo> frames;
    for (float time : times) {
        SpectralFluxInfo quiet, peak;
        quiet.time = time - 0.01f;
        peak.time = time;
        peak.isPeak = true;
        frames.push_back(quiet);
        frames.push_back(peak);
    }
    return frames;
}

/// Peaks from `start` on, separated by `gaps`.
std::vector<float> Spaced(float start, const std::vector<float>& gaps) {
    std::vector<float> times{start};
    for (float gap : gaps) times.push_back(times.back() + gap);
    return times;
}

std::vector<float> Repeat(float gap, int count) {
    return std::vector<float>(count, gap);
}

std::vector<float> Concat(std::vector<std::vector<float>> parts) {
    std::vector<float> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Node Note(NodeType type, float at, float size, int score = 1) {
    return Node{type, at, at, size, score};
}

TEST(LevelBuilder, EvenPeaksGiveShortNotesOfOneUnit) {
    auto level = LevelBuilder::GenerateLevel(PeaksAt({1.0f, 1.5f, 2.0f, 2.5f}), 4.0f, 7);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->songData, (SongData{7, 4, 0.1f, 0.125f}));
    EXPECT_EQ(level->defaultSize, 10.0f);
    const float a = 0.5f;
    EXPECT_EQ(level->noteData,
              (std::vector{Note(NodeType::ShortTile, 1.0f, a), Note(NodeType::ShortTile, 1.5f, a),
                           Note(NodeType::ShortTile, 2.0f, a), Note(NodeType::ShortTile, 2.5f, a)}));
}

TEST(LevelBuilder, TheUnitComesFromTheSpacingsThatHoldAGoodShareOfTheGaps) {
    auto v = LevelBuilder::ConvertfromIndexToDefaultNodeSize;
    struct Case {
        const char* what;
        std::vector<float> gaps;
        float unit;
    };
    // Gaps sit inside their buckets, clear of the float sums' rounding at the bounds.
    const Case cases[] = {
        {"two spacings: the one that holds most gaps, not their mean",
         Concat({Repeat(0.52f, 6), Repeat(0.72f, 3)}), v(8)},
        {"three spacings: of two that hold more than 0.3 each, the larger",
         Concat({Repeat(0.32f, 4), Repeat(0.52f, 4), Repeat(0.72f, 3)}), v(8)},
        {"four spacings: their mean",
         Concat({Repeat(0.32f, 2), Repeat(0.52f, 2), Repeat(0.72f, 2), Repeat(0.92f, 2)}),
         (v(4) * 2 + v(8) * 2 + v(12) * 2 + v(16) * 2) / 8.0f},
        {"a share of exactly one fifth counts",
         Concat({Repeat(0.32f, 2), Repeat(0.52f, 2), Repeat(0.72f, 2), Repeat(0.92f, 3)}),
         (v(4) * 2 + v(8) * 2 + v(12) * 2 + v(16) * 3) / 9.0f},
        {"no spacing stands out: the mean of all gaps",
         {0.32f, 0.42f, 0.52f, 0.62f, 0.72f, 0.82f},
         (v(4) + v(6) + v(8) + v(10) + v(12) + v(14)) / 6.0f},
        {"a gap of 0.2 counts as a spacing", {0.2f}, v(2)},
        {"gaps under 0.2 are left out of the shares", Concat({Repeat(0.52f, 2), Repeat(0.1f, 3)}), v(8)},
        {"a gap over 1 s counts as 1 s", {1.7f, 1.7f}, v(18)},
    };
    for (const Case& c : cases) {
        // Short enough that the last note is not held to the end.
        float end = Spaced(1.0f, c.gaps).back() + 1.0f;
        auto level = LevelBuilder::GenerateLevel(PeaksAt(Spaced(1.0f, c.gaps)), end, 1);
        ASSERT_TRUE(level) << c.what;
        EXPECT_EQ(level->defaultSize, (c.unit * 10.0f) * 2.0f) << c.what;
        EXPECT_EQ(level->noteData.back().size, c.unit) << c.what;
    }
}

TEST(LevelBuilder, NoLevelWithoutAPeakAfterHalfASecondOrAGapOfAFifth) {
    struct Case {
        const char* what;
        std::vector<float> peaks;
    };
    const Case cases[] = {
        {"no peaks", {}},
        {"a peak at exactly 0.5 s is not used", {0.5f}},
        {"a single peak gives no gap", {1.0f}},
        {"only dense peaks", {1.0f, 1.199f, 1.3f, 1.45f}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(LevelBuilder::GenerateLevel(PeaksAt(c.peaks), 10.0f, 1)) << c.what;

    auto level = LevelBuilder::GenerateLevel(PeaksAt({0.5f, 0.51f, 1.01f}), 3.0f, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->noteData.front().posY, 0.51f);
}

TEST(LevelBuilder, CrowdedPeaksArePushedApartAndLongGapsHeld) {
    // Four gaps of 0.5 make the unit 0.5; then a gap of 1.3 units, one of 2.5 units, and two peaks too
    // soon after the one before, each pushed one unit on from where the one before ended up.
    const float a = 0.5f;
    auto peaks = Concat({Spaced(1.0f, Repeat(0.5f, 4)), {3.65f, 4.9f, 5.0f, 5.1f}});
    auto level = LevelBuilder::GenerateLevel(PeaksAt(peaks), 8.0f, 1);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->noteData.size(), 9u);
    EXPECT_EQ(level->noteData[4], Note(NodeType::LongTile, 3.0f, 3.65f - 3.0f, 1));
    EXPECT_EQ(level->noteData[5], Note(NodeType::LongTile, 3.65f, 4.9f - 3.65f, 2));
    EXPECT_EQ(level->noteData[6], Note(NodeType::ShortTile, 4.9f, a));
    EXPECT_EQ(level->noteData[7], Note(NodeType::ShortTile, 4.9f + a, a));
    EXPECT_EQ(level->noteData[8], Note(NodeType::ShortTile, (4.9f + a) + a, a));
    EXPECT_EQ(level->songData.tickPerTile, 9);
}

TEST(LevelBuilder, TheEndOfTheSongBoundsTheNotesAndHoldsTheLast) {
    const float a = 0.5f;
    // Ends 5 s before the song does: held until 3 s before the end, keeping its score.
    auto held = LevelBuilder::GenerateLevel(PeaksAt({1.0f, 1.5f, 2.0f, 2.5f}), 8.0f, 1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->noteData.back(), Note(NodeType::LongTile, 2.5f, (8.0f - 3.0f) - 2.5f, 1));

    // Peaks pushed past the end: once a note starts after it, the rest are dropped.
    auto bounded = LevelBuilder::GenerateLevel(PeaksAt({1.0f, 1.5f, 2.0f, 2.5f, 2.6f, 2.7f, 2.8f}), 3.2f, 1);
    ASSERT_TRUE(bounded);
    ASSERT_EQ(bounded->noteData.size(), 6u);
    EXPECT_EQ(bounded->noteData[4].posY, 2.5f + a);
    EXPECT_EQ(bounded->noteData[5].posY, (2.5f + a) + a);
}

}  // namespace
}  // namespace Quenvar::Music
