#include "gameplay/levelgen/SpectralFluxAnalyzer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Log.h"

namespace Quenvar::Music {

SpectralFluxAnalyzer::SpectralFluxAnalyzer(float thresholdMultiplier, std::int32_t thresholdWindowSize)
    : thresholdMultiplier(thresholdMultiplier), thresholdWindowSize(thresholdWindowSize) {
    // A window of one frame would divide by an empty range and judge the frame before the first.
    if (thresholdWindowSize < 2) throw std::invalid_argument("the threshold window needs at least 2 frames");
    indexToProcess = thresholdWindowSize / 2;
    curSpectrum.assign(kSpectrumLength, 0.0f);
    prevSpectrum.assign(kSpectrumLength, 0.0f);
}

void SpectralFluxAnalyzer::analyzeSpectrum(std::span<const float> spectrum, float time) {
    setCurSpectrum(spectrum);

    SpectralFluxInfo frame;
    frame.time = time;
    frame.spectralFlux = calculateRectifiedSpectralFlux();
    spectralFluxSamples.push_back(frame);

    if (std::int32_t(spectralFluxSamples.size()) < thresholdWindowSize) return;
    SpectralFluxInfo& processed = spectralFluxSamples[indexToProcess];
    processed.threshold = getFluxThreshold(indexToProcess);
    processed.prunedSpectralFlux = getPrunedSpectralFlux(indexToProcess);
    // The frame before has both neighbours' pruned flux now, so it can be judged.
    std::int32_t judged = indexToProcess - 1;
    if (isPeak(judged)) spectralFluxSamples[judged].isPeak = true;
    ++indexToProcess;
}

void SpectralFluxAnalyzer::setCurSpectrum(std::span<const float> spectrum) {
    if (spectrum.size() > curSpectrum.size())
        throw std::invalid_argument("a spectrum of more than 1024 values");
    // The newest spectrum becomes the previous one whole; the new one then fills the front, and behind it
    // the newest keeps what it held. Swapping and restoring that tail moves less than copying it all.
    std::swap(curSpectrum, prevSpectrum);
    std::copy(spectrum.begin(), spectrum.end(), curSpectrum.begin());
    if (spectrum.size() < filled)
        std::copy(prevSpectrum.begin() + spectrum.size(), prevSpectrum.begin() + filled,
                  curSpectrum.begin() + spectrum.size());
    // Behind `filled` both buffers hold 0.
    filled = std::max(filled, spectrum.size());
}

float SpectralFluxAnalyzer::calculateRectifiedSpectralFlux() const {
    // The rises first, over the whole fixed length so that the compiler makes it branch-free vector code;
    // then their sum, in ascending bin order. Bins beyond `filled` are 0 in both buffers and add exactly 0.
    std::array<float, kSpectrumLength> rises;
    const float* cur = curSpectrum.data();
    const float* prev = prevSpectrum.data();
    for (std::size_t i = 0; i < std::size_t(kSpectrumLength); ++i) {
        float rise = cur[i] - prev[i];
        rises[i] = rise > 0.0f ? rise : 0.0f;
    }
    float sum = 0;
    for (std::size_t i = 0; i < filled; ++i) sum += rises[i];
    return sum;
}

std::int32_t SpectralFluxAnalyzer::WindowStart(std::int32_t index) const {
    return std::max(0, index - thresholdWindowSize / 2);
}

std::int32_t SpectralFluxAnalyzer::WindowEnd(std::int32_t index) const {
    return std::min(std::int32_t(spectralFluxSamples.size()) - 1, index + thresholdWindowSize / 2);
}

float SpectralFluxAnalyzer::getFluxThreshold(std::int32_t spectralFluxIndex) const {
    std::int32_t start = WindowStart(spectralFluxIndex);
    std::int32_t end = WindowEnd(spectralFluxIndex);
    float sum = 0;
    for (std::int32_t i = start; i < end; ++i) sum += spectralFluxSamples[i].spectralFlux;
    float mean = sum / float(end - start);
    return mean * thresholdMultiplier;
}

float SpectralFluxAnalyzer::getPrunedSpectralFlux(std::int32_t spectralFluxIndex) const {
    const SpectralFluxInfo& frame = spectralFluxSamples[spectralFluxIndex];
    return std::max(0.0f, frame.spectralFlux - frame.threshold);
}

bool SpectralFluxAnalyzer::isPeak(std::int32_t spectralFluxIndex) const {
    float here = spectralFluxSamples[spectralFluxIndex].prunedSpectralFlux;
    return here > spectralFluxSamples[spectralFluxIndex + 1].prunedSpectralFlux &&
           here > spectralFluxSamples[spectralFluxIndex - 1].prunedSpectralFlux;
}

void SpectralFluxAnalyzer::logSample(std::int32_t indexToLog) const {
    const SpectralFluxInfo& frame = spectralFluxSamples[indexToLog];
    std::int32_t start = WindowStart(indexToLog);
    std::int32_t end = WindowEnd(indexToLog);
    float from = spectralFluxSamples[start].time;
    float to = spectralFluxSamples[end].time;
    Log::Info(
        "Peak detected at song time {} with pruned flux of {} ({} over thresh of {}).\nThresh calculated on "
        "time window of {}-{} ({} seconds) containing {} samples.",
        frame.time, frame.prunedSpectralFlux, frame.spectralFlux, frame.threshold, from, to, to - from,
        end - start);
}

void SpectralFluxAnalyzer::Destroy() {
    std::vector<SpectralFluxInfo>().swap(spectralFluxSamples);
    std::vector<float>().swap(curSpectrum);
    std::vector<float>().swap(prevSpectrum);
    filled = 0;
}

}  // namespace Quenvar::Music
