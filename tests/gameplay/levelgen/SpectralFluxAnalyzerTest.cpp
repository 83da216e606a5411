#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "gameplay/levelgen/SpectralFluxAnalyzer.h"
#include "gameplay/levelgen/SyntheticSongs.h"

namespace Quenvar::Music {
namespace {

/// The records that `spectra` must give, worked out from the closed rules rather than frame by frame:
/// frame i is thresholded once frame i + (w - h) - 1 is in, over the w - 1 frames from i - h, and judged
/// once frame i + 1 is thresholded.
std::vector<SpectralFluxInfo> Expected(const std::vector<std::vector<float>>& spectra, float multiplier,
                                       int w) {
    const int h = w / 2;
    const int count = int(spectra.size());
    std::vector<SpectralFluxInfo> frames(count);
    std::vector<float> previous(1024, 0.0f);
    for (int k = 0; k < count; ++k) {
        std::vector<float> current = previous;
        std::copy(spectra[k].begin(), spectra[k].end(), current.begin());
        float flux = 0;
        for (int i = 0; i < 1024; ++i) flux += std::max(0.0f, current[i] - previous[i]);
        frames[k].time = 0.5f * float(k);
        frames[k].spectralFlux = flux;
        previous = current;
    }
    auto thresholded = [&](int i) { return i >= h && i + (w - h) - 1 <= count - 1; };
    for (int i = 0; i < count; ++i) {
        if (!thresholded(i)) continue;
        float sum = 0;
        for (int j = i - h; j <= i - h + w - 2; ++j) sum += frames[j].spectralFlux;
        frames[i].threshold = sum / float(w - 1) * multiplier;
        frames[i].prunedSpectralFlux = std::max(0.0f, frames[i].spectralFlux - frames[i].threshold);
    }
    for (int j = 1; j + 1 < count; ++j) {
        if (!thresholded(j + 1)) continue;
        float here = frames[j].prunedSpectralFlux;
        frames[j].isPeak = here > frames[j + 1].prunedSpectralFlux && here > frames[j - 1].prunedSpectralFlux;
    }
    return frames;
}

TEST(SpectralFluxAnalyzer, EveryRecordHoldsTheExactFiguresOfTheRulesAfterEachFrame) {
    // Noisy spectra with a loud frame now and then, so that some frames stand out and most do not.
    std::vector<std::vector<float>> spectra;
    for (int k = 0; k < 80; ++k) {
        std::vector<float> spectrum = Testing::Noise(513, 100 + k);
        float loudness = k % 9 == 4 ? 3.0f : 0.4f;
        for (float& value : spectrum) value = std::abs(value) * loudness;
        spectra.push_back(spectrum);
    }

    SpectralFluxAnalyzer analyzer(2.0f, 25);
    for (std::size_t k = 0; k < spectra.size(); ++k) {
        analyzer.analyzeSpectrum(spectra[k], 0.5f * float(k));
        std::vector<std::vector<float>> fed(spectra.begin(), spectra.begin() + k + 1);
        ASSERT_EQ(analyzer.spectralFluxSamples, Expected(fed, 2.0f, 25)) << "after frame " << k;
    }
    auto peaks = std::count_if(analyzer.spectralFluxSamples.begin(), analyzer.spectralFluxSamples.end(),
                               [](const SpectralFluxInfo& frame) { return frame.isPeak; });
    EXPECT_GE(peaks, 4) << "the loud frames should stand out";
}

TEST(SpectralFluxAnalyzer, APeakMustBeStrictlyAboveBothNeighboursAndLateEnoughToBeJudged) {
    // With no threshold and a window of 2, each frame's pruned flux is its flux, and frame k's flux is the
    // rise of the one-bin spectrum from frame k - 1.
    struct Case {
        const char* what;
        std::vector<float> bin;
        std::vector<int> peaks;
    };
    const Case cases[] = {
        {"rises of 0, 5, 4: the 5 is a peak", {0, 5, 9, 9}, {1}},
        {"rises of 0, 5, 5: two equal maxima, neither is", {0, 5, 10, 10}, {}},
        {"silence", {0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SpectralFluxAnalyzer analyzer(0.0f, 2);
        for (float value : c.bin) analyzer.analyzeSpectrum(std::vector{value}, 0);
        std::vector<int> peaks;
        for (int k = 0; k < int(analyzer.spectralFluxSamples.size()); ++k)
            if (analyzer.spectralFluxSamples[k].isPeak) peaks.push_back(k);
        EXPECT_EQ(peaks, c.peaks) << c.what;
    }

    SpectralFluxAnalyzer twice(2.0f, 25);
    twice.analyzeSpectrum(std::vector{3.0f, 1.0f}, 0);
    twice.analyzeSpectrum(std::vector{3.0f, 1.0f}, 0);
    EXPECT_EQ(twice.spectralFluxSamples[0].spectralFlux, 4.0f) << "the first frame rises from silence";
    EXPECT_EQ(twice.spectralFluxSamples[1].spectralFlux, 0.0f);

    // With the window in force, the first twelve frames are never thresholded, whatever their flux.
    for (int spike : {11, 12}) {
        SpectralFluxAnalyzer analyzer(2.0f, 25);
        for (int k = 0; k < 40; ++k) analyzer.analyzeSpectrum(std::vector{k == spike ? 100.0f : 0.0f}, 0);
        EXPECT_EQ(analyzer.spectralFluxSamples[spike].isPeak, spike == 12) << "spike at frame " << spike;
    }

    EXPECT_THROW(SpectralFluxAnalyzer(2.0f, 1), std::invalid_argument);
}

}  // namespace
}  // namespace Quenvar::Music
