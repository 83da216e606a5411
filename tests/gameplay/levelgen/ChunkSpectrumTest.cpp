#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "gameplay/levelgen/ChunkSpectrum.h"
#include "gameplay/levelgen/SyntheticSongs.h"

namespace Quenvar::Music {
namespace {

constexpr std::size_t N = ChunkSpectrum::kChunkLength;
using Chunk = std::array<float, N>;
using Spectrum = std::array<float, ChunkSpectrum::kBins>;

Spectrum Measured(const Chunk& chunk) {
    ChunkSpectrum measure;
    Spectrum spectrum;
    measure.Measure(chunk, spectrum);
    return spectrum;
}

/// The same measure by the definition: a plain DFT of the windowed chunk, one-sided amplitudes, and the
/// window's mean undone.
Spectrum ByDefinition(const Chunk& chunk) {
    std::vector<double> windowed(N);
    double windowSum = 0;
    for (std::size_t n = 0; n < N; ++n) {
        double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(n) / double(N));
        windowSum += w;
        windowed[n] = double(chunk[n]) * w;
    }
    double scale = 1.0 / (windowSum / double(N));
    Spectrum spectrum;
    for (std::size_t k = 0; k <= N / 2; ++k) {
        double re = 0, im = 0;
        for (std::size_t n = 0; n < N; ++n) {
            double angle = -2.0 * std::numbers::pi * double((k * n) % N) / double(N);
            re += windowed[n] * std::cos(angle);
            im += windowed[n] * std::sin(angle);
        }
        double oneSided = (k == 0 || k == N / 2) ? 1.0 : std::numbers::sqrt2;
        spectrum[k] = float(std::sqrt(re * re + im * im) * oneSided / double(N) * scale);
    }
    return spectrum;
}

TEST(ChunkSpectrum, MatchesTheDefinitionBinForBin) {
    std::vector<float> noise = Testing::Noise(N, 7);
    Chunk chunk;
    std::copy(noise.begin(), noise.end(), chunk.begin());
    Spectrum fast = Measured(chunk);
    Spectrum slow = ByDefinition(chunk);
    for (std::size_t k = 0; k < fast.size(); ++k)
        EXPECT_NEAR(fast[k], slow[k], 1e-6f * std::max(1.0f, slow[k])) << "bin " << k;
    EXPECT_EQ(ChunkSpectrum().ScaleFactor(), 2.0);
}

TEST(ChunkSpectrum, ASteadyToneReadsAsItsRootMeanSquareInItsBin) {
    // A tone centred on a bin reads as amplitude / sqrt 2 there and nothing beyond the two bins beside it,
    // where the window spreads it. The two edge bins are not doubled: a constant or a tone at
    // half the sample rate reads as its amplitude.
    struct Case {
        const char* what;
        double (*sample)(std::size_t n);
        std::size_t bin;
        float expected;
    };
    const Case cases[] = {
        {"constant", [](std::size_t) { return 0.5; }, 0, 0.5f},
        {"tone on bin 64", [](std::size_t n) { return std::sin(2 * std::numbers::pi * 64 * double(n) / N); },
         64, float(1 / std::numbers::sqrt2)},
        {"half the sample rate", [](std::size_t n) { return n % 2 ? -0.25 : 0.25; }, N / 2, 0.25f},
    };
    for (const Case& c : cases) {
        Chunk chunk;
        for (std::size_t n = 0; n < N; ++n) chunk[n] = float(c.sample(n));
        Spectrum spectrum = Measured(chunk);
        for (std::size_t k = 0; k < spectrum.size(); ++k) {
            std::size_t distance = k > c.bin ? k - c.bin : c.bin - k;
            if (distance == 1) continue;
            EXPECT_NEAR(spectrum[k], distance == 0 ? c.expected : 0.0f, 1e-5f) << c.what << ", bin " << k;
        }
    }
}

}  // namespace
}  // namespace Quenvar::Music
