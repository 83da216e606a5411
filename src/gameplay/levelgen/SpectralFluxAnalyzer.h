#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/levelgen/SpectralFluxInfo.h"

namespace Quenvar::Music {

/// The onset detector of level generation. It is fed one magnitude spectrum per frame of a song, in time
/// order, and keeps a record per frame; a frame whose flux above an adaptive threshold beats both
/// neighbours is a peak, and the peaks' times become notes. All arithmetic is in 32-bit floats, in a fixed
/// order, so that a song always gives the same notes.
///
/// Frame i is processed (thresholded) once the frames up to i + (w - w/2) - 1 have arrived, and judged as
/// a peak one frame later; the last frames fed are therefore never judged, and the first w/2 never are
/// either. An analyser serves one song once; it has no lock and is used by one thread at a time.
class SpectralFluxAnalyzer {
public:
    /// Longest spectrum that a frame may carry.
    static constexpr std::int32_t kSpectrumLength = 1024;

    /// `thresholdWindowSize` (w) must be at least 2: the threshold of frame i is `thresholdMultiplier`
    /// times the mean flux of frames i - w/2 up to i - w/2 + w - 2. Throws `std::invalid_argument` else.
    SpectralFluxAnalyzer(float thresholdMultiplier, std::int32_t thresholdWindowSize);

    /// Feeds the next frame: at most `kSpectrumLength` magnitudes, and the frame's song time.
    void analyzeSpectrum(std::span<const float> spectrum, float time);

    /// The newest spectrum becomes the previous one, and `spectrum` fills the front of the newest; the
    /// positions behind it keep what they held.
    void setCurSpectrum(std::span<const float> spectrum);
    /// The sum of every rise from the previous spectrum to the newest.
    float calculateRectifiedSpectralFlux() const;
    /// The threshold of frame `spectralFluxIndex`, from the records that have arrived so far.
    float getFluxThreshold(std::int32_t spectralFluxIndex) const;
    /// The frame's flux above its recorded threshold, never negative.
    float getPrunedSpectralFlux(std::int32_t spectralFluxIndex) const;
    /// Whether the frame's pruned flux is strictly above that of both neighbours.
    bool isPeak(std::int32_t spectralFluxIndex) const;
    /// Writes the frame's figures and its threshold window to the log, for tuning by hand.
    void logSample(std::int32_t indexToLog) const;

    /// Frees the records and buffers at once; the analyser is not used afterwards.
    void Destroy();

    /// Length of the two spectrum buffers.
    std::int32_t numSamples = kSpectrumLength;
    float thresholdMultiplier = 1.5f;
    std::int32_t thresholdWindowSize = 50;
    /// One record per frame fed: frame k is element k.
    std::vector<SpectralFluxInfo> spectralFluxSamples;

private:
    /// The window's bounds around frame i, as [first, end).
    std::int32_t WindowStart(std::int32_t index) const;
    std::int32_t WindowEnd(std::int32_t index) const;

    std::vector<float> curSpectrum;
    std::vector<float> prevSpectrum;
    /// The next frame to threshold.
    std::int32_t indexToProcess = 0;
    /// How far the buffers were ever filled: the rest is 0 in both, and adds nothing to the flux.
    std::size_t filled = 0;
};

}  // namespace Quenvar::Music
