#include "gameplay/levelgen/LevelBuilder.h"

#include <array>
#include <vector>

namespace Quenvar::Music::LevelBuilder {
namespace {

constexpr std::int32_t kBuckets = 19;
/// Gaps below the first bound go to bucket 0, which stands for no usable spacing.
constexpr std::int32_t kDenseBucket = 0;
/// A bucket holding more than this share of the gaps is one of the song's spacings.
constexpr double kDominantShare = 0.2;
/// A gap this many units long, or longer, turns the note before it into a held one.
constexpr float kHoldAfterUnits = 1.2f;
/// The last note is held until this long before the end, if it would otherwise stop earlier than
/// `kTailGap` before it.
constexpr float kTailGap = 2.0f;
constexpr float kHoldUntilBeforeEnd = 3.0f;

struct Bound {
    float from;
    std::int32_t bucket;
};

/// Largest first; bucket 1 is never filled.
constexpr std::array<Bound, 17> kBounds = {{
    {1.0f, 18},
    {0.95f, 17},
    {0.9f, 16},
    {0.85f, 15},
    {0.8f, 14},
    {0.75f, 13},
    {0.7f, 12},
    {0.65f, 11},
    {0.6f, 10},
    {0.55f, 9},
    {0.5f, 8},
    {0.45f, 7},
    {0.4f, 6},
    {0.35f, 5},
    {0.3f, 4},
    {0.25f, 3},
    {0.2f, 2},
}};

std::int32_t BucketOf(float gap) {
    for (const Bound& bound : kBounds)
        if (gap >= bound.from) return bound.bucket;
    return kDenseBucket;
}

/// The note spacing of the song, from the histogram of its gaps; nothing when no gap reaches 0.2 s.
std::optional<float> Unit(const std::array<std::int32_t, kBuckets>& histogram, float base) {
    struct Dominant {
        std::int32_t bucket;
        float share;
    };
    std::vector<Dominant> dominant;
    float weighted = 0;
    std::int32_t counted = 0;
    for (std::int32_t k = 1; k < kBuckets; ++k) {
        float share = float(histogram[k]) / base;
        if (double(share) > kDominantShare) dominant.push_back({k, share});
        weighted += ConvertfromIndexToDefaultNodeSize(k) * float(histogram[k]);
        counted += histogram[k];
    }
    // Only dense peaks, or a single one: the mean would be 0 / 0, and no level can be laid out with it.
    if (counted == 0) return std::nullopt;
    float unit = weighted / float(counted);
    if (dominant.empty()) return unit;

    // Of two spacings, one that holds most of the gaps; of three, the larger of those that hold a good
    // part of them. Otherwise a blend.
    std::optional<std::int32_t> chosen;
    double above = dominant.size() == 2 ? 0.5 : dominant.size() == 3 ? 0.3 : 2.0;
    for (const Dominant& candidate : dominant)
        if (double(candidate.share) > above) chosen = candidate.bucket;
    if (chosen) return ConvertfromIndexToDefaultNodeSize(*chosen);

    weighted = 0;
    counted = 0;
    for (const Dominant& candidate : dominant) {
        weighted += ConvertfromIndexToDefaultNodeSize(candidate.bucket) * float(histogram[candidate.bucket]);
        counted += histogram[candidate.bucket];
    }
    return weighted / float(counted);
}

}  // namespace

float ConvertfromIndexToDefaultNodeSize(std::int32_t index) {
    return float(index) * 0.05f + 0.1f;
}

std::optional<Level> GenerateLevel(std::span<const SpectralFluxInfo> records, float clipLength,
                                   std::int32_t songID) {
    std::vector<float> peaks;
    for (const SpectralFluxInfo& frame : records)
        if (frame.isPeak && frame.time > kFirstPeakAfter) peaks.push_back(frame.time);
    if (peaks.empty()) return std::nullopt;

    std::array<std::int32_t, kBuckets> histogram{};
    for (std::size_t i = 1; i < peaks.size(); ++i) ++histogram[BucketOf(peaks[i] - peaks[i - 1])];
    // The gaps that count, plus one.
    float base = float(std::int32_t(peaks.size()) - histogram[kDenseBucket]);
    std::optional<float> found = Unit(histogram, base);
    if (!found) return std::nullopt;
    const float unit = *found;

    Level level;
    level.songData.ID = songID;
    level.songData.speedCrown = 0.1f;
    level.songData.tolerance = 0.125f;
    level.defaultSize = (unit * 10.0f) * 2.0f;

    auto addNote = [&](float at) {
        Node note;
        note.startTime = at;
        note.posY = at;
        note.size = unit;
        level.noteData.push_back(note);
    };
    addNote(peaks[0]);
    float last = peaks[0];
    for (std::size_t i = 1; i < peaks.size() && last <= clipLength; ++i) {
        // Too close to the note before to be played apart: it moves, and later gaps count from there.
        if (peaks[i] - last < unit) peaks[i] = last + unit;
        float gap = peaks[i] - last;
        if (gap > kHoldAfterUnits * unit) {
            Node& held = level.noteData.back();
            held.type = NodeType::LongTile;
            held.size = gap;
            held.score = std::int32_t(gap / unit);
        }
        addNote(peaks[i]);
        last = peaks[i];
    }

    // A song that goes on well past its last peak ends on a held note rather than on silence.
    Node& closing = level.noteData.back();
    if (closing.startTime + closing.size < clipLength - kTailGap) {
        float length = (clipLength - kHoldUntilBeforeEnd) - closing.startTime;
        if (length > kHoldAfterUnits * unit) {
            closing.size = length;
            closing.type = NodeType::LongTile;
        }
    }
    level.songData.tickPerTile = std::int32_t(level.noteData.size());
    return level;
}

}  // namespace Quenvar::Music::LevelBuilder
