#include "gameplay/levelgen/SongAnalysis.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "gameplay/levelgen/ChunkSpectrum.h"

namespace Quenvar::Music::SongAnalysis {

std::int64_t ChunkCount(const SampleSource& source) {
    return source.Frames() / kChunkLength;
}

float ChunkTime(int sampleRate, std::int64_t index) {
    float secondsPerSample = 1.0f / float(sampleRate);
    return (secondsPerSample * float(index)) * float(kChunkLength);
}

namespace {

/// Reads exactly one chunk's frames, however the source splits its blocks.
void ReadChunk(SampleSource& source, std::vector<float>& interleaved, int channels) {
    std::size_t got = 0;
    while (got < std::size_t(kChunkLength)) {
        std::size_t read = source.Read(interleaved.data() + got * channels, std::size_t(kChunkLength) - got);
        if (read == 0) throw std::runtime_error("the song ended before the length it gave");
        got += read;
    }
}

/// Each mono sample is the sum of its frame's channels, in order from 0, divided by the channel count.
void MixToMono(const float* frame, int channels, std::span<float> mono) {
    if (channels == 1) {
        std::copy_n(frame, mono.size(), mono.begin());
        return;
    }
    if (channels == 2) {
        // Halving is exact, so the multiply gives the quotient bit for bit, at a fraction of its cost.
        for (float& sample : mono) {
            sample = (0.0f + frame[0] + frame[1]) * 0.5f;
            frame += 2;
        }
        return;
    }
    for (float& sample : mono) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += frame[c];
        sample = sum / float(channels);
        frame += channels;
    }
}

}  // namespace

bool Analyse(SampleSource& source, SpectralFluxAnalyzer& analyzer, const BeforeChunk& beforeChunk) {
    const int rate = source.SampleRate();
    const int channels = source.Channels();
    if (rate <= 0 || channels <= 0) throw std::runtime_error("a song with no sample rate or no channels");

    const std::int64_t count = ChunkCount(source);
    std::vector<float> interleaved(std::size_t(kChunkLength) * channels);
    std::array<float, ChunkSpectrum::kChunkLength> mono;
    std::array<float, ChunkSpectrum::kBins> spectrum;
    ChunkSpectrum measure;

    for (std::int64_t i = 0; i < count; ++i) {
        if (!beforeChunk(float(i) / float(count))) return false;
        ReadChunk(source, interleaved, channels);
        MixToMono(interleaved.data(), channels, mono);
        measure.Measure(mono, spectrum);
        analyzer.analyzeSpectrum(spectrum, ChunkTime(rate, i));
    }
    return true;
}

}  // namespace Quenvar::Music::SongAnalysis
