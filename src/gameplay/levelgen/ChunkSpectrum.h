#pragma once

#include <array>
#include <complex>
#include <span>
#include <vector>

#include <kissfft/kissfft.hh>

namespace Quenvar::Music {

/// The magnitude spectrum of one chunk of mono samples, as level generation measures it: a periodic Hann
/// window, a real FFT without padding, one-sided amplitude scaling and the window's amplitude correction,
/// all in 64-bit floats, narrowed to 32 bits at the end. One per worker; not shared between threads.
class ChunkSpectrum {
public:
    static constexpr std::size_t kChunkLength = 1024;
    /// From 0 Hz up to half the sample rate, both included.
    static constexpr std::size_t kBins = kChunkLength / 2 + 1;

    ChunkSpectrum();

    /// The window coefficient of sample n: 0.5 - 0.5 cos(2 pi n / 1024).
    static double Window(std::size_t n);

    /// Measures `chunk` (exactly `kChunkLength` samples) into `spectrum`.
    void Measure(std::span<const float, kChunkLength> chunk, std::span<float, kBins> spectrum);

    /// The reciprocal of the window's mean coefficient, which undoes the loudness that the window takes.
    double ScaleFactor() const { return scale; }

private:
    /// A real transform of 1024 points runs as a complex one of 512.
    kissfft<double> fft;
    std::array<double, kChunkLength> window;
    double scale;
    std::array<double, kChunkLength> windowed;
    std::array<std::complex<double>, kChunkLength / 2> bins;
};

}  // namespace Quenvar::Music
