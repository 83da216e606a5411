#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "gameplay/levelgen/SampleSource.h"

namespace Quenvar::Music::Testing {

/// Samples held in memory, read out in blocks as a decoder would give them.
class TestSong : public SampleSource {
public:
    TestSong(std::vector<float> interleaved, int rate, int channels)
        : samples(std::move(interleaved)), rate(rate), channels(channels) {}

    int SampleRate() const override { return rate; }
    int Channels() const override { return channels; }
    std::int64_t Frames() const override {
        return claimedFrames >= 0 ? claimedFrames
               : channels > 0     ? std::int64_t(samples.size()) / channels
                                  : 0;
    }
    std::size_t Read(float* interleaved, std::size_t frames) override {
        if (beforeRead) beforeRead(position);
        std::size_t available = (samples.size() - position * channels) / channels;
        std::size_t count = std::min({frames, available, blockFrames});
        std::copy_n(samples.begin() + position * channels, count * channels, interleaved);
        position += count;
        return count;
    }

    /// Called with the frame that a read starts at, on the reading thread: may throw or wait.
    std::function<void(std::size_t frame)> beforeRead;
    /// Gives at most this many frames per read, as a decoder's packets would.
    std::size_t blockFrames = 700;
    /// A length other than the samples held, for a source that breaks its word.
    std::int64_t claimedFrames = -1;

private:
    std::vector<float> samples;
    int rate;
    int channels;
    std::size_t position = 0;
};

/// A mono song of `seconds` of silence with a struck, quickly dying tone starting at each of `onsets`
/// (sample indices), so that each onset is one clear rise of the spectrum.
inline std::vector<float> Clicks(int rate, double seconds, const std::vector<std::int64_t>& onsets) {
    std::vector<float> song(std::size_t(rate * seconds), 0.0f);
    for (std::int64_t onset : onsets) {
        for (std::int64_t n = 0; n < rate / 10 && onset + n < std::int64_t(song.size()); ++n) {
            double t = double(n) / rate;
            song[onset + n] += float(0.8 * std::exp(-t / 0.02) * std::sin(2 * std::numbers::pi * 1000 * t));
        }
    }
    return song;
}

/// Samples of chunk `chunk` plus `offset`: onsets placed the same way in their chunks are measured alike.
inline std::int64_t AtChunk(std::int64_t chunk, std::int64_t offset = 300) {
    return chunk * 1024 + offset;
}

/// Uniform noise in [-1, 1), always the same for one seed.
inline std::vector<float> Noise(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> values(count);
    for (float& value : values) value = uniform(random);
    return values;
}

}  // namespace Quenvar::Music::Testing
