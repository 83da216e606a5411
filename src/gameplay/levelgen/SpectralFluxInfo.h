#pragma once

namespace Quenvar::Music {

/// One analysed frame of a song: its flux, the threshold it was measured against, and whether it stood
/// out from its neighbours.
struct SpectralFluxInfo {
    /// The frame's song time in seconds, as the caller gave it.
    float time = 0;
    /// How much the spectrum rose since the frame before, summed over the bins that rose.
    float spectralFlux = 0;
    /// The mean flux around the frame times the analyser's multiplier; 0 until the frame was processed.
    float threshold = 0;
    /// The flux above the threshold, never negative; 0 until the frame was processed.
    float prunedSpectralFlux = 0;
    /// Set once the frame was found to be a peak; never cleared.
    bool isPeak = false;

    bool operator==(const SpectralFluxInfo&) const = default;
};

}  // namespace Quenvar::Music
