#include "gameplay/levelgen/ChunkSpectrum.h"

#include <cmath>
#include <numbers>

namespace Quenvar::Music {

ChunkSpectrum::ChunkSpectrum() : fft(kChunkLength / 2, false) {
    // The mean is summed with compensation, so that it is the true mean of these coefficients rounded
    // once: exactly 0.5, and the factor exactly 2. A plain running sum drifts a few units in the last place.
    double sum = 0;
    double lost = 0;
    for (std::size_t n = 0; n < kChunkLength; ++n) {
        window[n] = Window(n);
        double next = sum + window[n];
        lost += std::abs(sum) >= std::abs(window[n]) ? (sum - next) + window[n] : (window[n] - next) + sum;
        sum = next;
    }
    scale = 1.0 / ((sum + lost) / double(kChunkLength));
}

double ChunkSpectrum::Window(std::size_t n) {
    return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(n) / double(kChunkLength));
}

void ChunkSpectrum::Measure(std::span<const float, kChunkLength> chunk, std::span<float, kBins> spectrum) {
    for (std::size_t n = 0; n < kChunkLength; ++n) windowed[n] = double(chunk[n]) * window[n];
    fft.transform_real(windowed.data(), bins.data());

    constexpr double length = double(kChunkLength);
    // The real transform packs the two purely real bins into the first: 0 Hz as its real part, half the
    // sample rate as its imaginary part. They have no mirror image, so they are not doubled.
    double dc = bins[0].real();
    double nyquist = bins[0].imag();
    spectrum[0] = float(std::sqrt(dc * dc) / length * scale);
    spectrum[kBins - 1] = float(std::sqrt(nyquist * nyquist) / length * scale);
    for (std::size_t k = 1; k < kBins - 1; ++k) {
        double re = bins[k].real();
        double im = bins[k].imag();
        // The magnitude is defined as this plain root; std::abs takes an overflow-safe path that is far
        // slower and may round differently.
        double magnitude = std::sqrt(re * re + im * im);
        spectrum[k] = float(magnitude * std::numbers::sqrt2 / length * scale);
    }
}

}  // namespace Quenvar::Music
