// The cost of turning audio into a level, apart from decoding: down-mix, spectra, onset analysis and note
// building. Figures are per second of audio, so that they can be set beside a decoder's time for the same
// song.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "gameplay/levelgen/ChunkSpectrum.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/SampleSource.h"
#include "gameplay/levelgen/SongAnalysis.h"

namespace Quenvar::Music {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

/// Ten seconds of stereo music-like sound: noise under a struck tone every 0.4 s.
const std::vector<float>& TenSeconds() {
    static const std::vector<float> loop = [] {
        std::mt19937 random(5);
        std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
        std::vector<float> samples(std::size_t(10 * kRate) * kChannels);
        for (std::size_t n = 0; n < samples.size() / kChannels; ++n) {
            double t = double(n % (kRate * 2 / 5)) / kRate;
            float tone = float(0.6 * std::exp(-t / 0.05) * std::sin(2 * std::numbers::pi * 440 * t));
            for (int c = 0; c < kChannels; ++c) samples[n * kChannels + c] = tone + noise(random);
        }
        return samples;
    }();
    return loop;
}

/// The ten seconds played round and round for as long as asked, so that a long song costs no memory; a
/// read costs a copy, as a decoder's does.
class LoopedSong : public SampleSource {
public:
    explicit LoopedSong(double seconds) : loop(TenSeconds()), frames(std::int64_t(seconds * kRate)) {}
    int SampleRate() const override { return kRate; }
    int Channels() const override { return kChannels; }
    std::int64_t Frames() const override { return frames; }
    std::size_t Read(float* interleaved, std::size_t count) override {
        std::size_t loopFrames = loop.size() / kChannels;
        count = std::min<std::size_t>(count, std::size_t(frames - position));
        for (std::size_t done = 0; done < count;) {
            std::size_t at = std::size_t(position % std::int64_t(loopFrames));
            std::size_t run = std::min(count - done, loopFrames - at);
            std::copy_n(loop.begin() + at * kChannels, run * kChannels, interleaved + done * kChannels);
            done += run;
            position += std::int64_t(run);
        }
        return count;
    }

private:
    const std::vector<float>& loop;
    std::int64_t frames;
    std::int64_t position = 0;
};

/// Down-mix, spectra and onset analysis of a song of the given minutes, counted in seconds of audio.
void LevelGenAnalysis(benchmark::State& state) {
    TenSeconds();
    double seconds = double(state.range(0)) * 60;
    for (auto _ : state) {
        LoopedSong song(seconds);
        SpectralFluxAnalyzer analyzer(2.0f, 25);
        SongAnalysis::Analyse(song, analyzer, [](float) { return true; });
        benchmark::DoNotOptimize(analyzer.spectralFluxSamples.data());
    }
    // Items are seconds of audio: items per second is how many times faster than real time it runs.
    state.SetItemsProcessed(std::int64_t(state.iterations() * seconds));
}
BENCHMARK(LevelGenAnalysis)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

/// Everything after decoding for a 12-minute song: analysis and the notes.
void LevelGenSongToLevel(benchmark::State& state) {
    TenSeconds();
    const double seconds = 12 * 60;
    for (auto _ : state) {
        LoopedSong song(seconds);
        SpectralFluxAnalyzer analyzer(2.0f, 25);
        SongAnalysis::Analyse(song, analyzer, [](float) { return true; });
        auto level = LevelBuilder::GenerateLevel(analyzer.spectralFluxSamples, float(seconds), 1);
        benchmark::DoNotOptimize(level);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * seconds));
}
BENCHMARK(LevelGenSongToLevel)->Unit(benchmark::kMillisecond);

/// One 1024-sample chunk's spectrum, the bulk of the analysis.
void LevelGenChunkSpectrum(benchmark::State& state) {
    std::array<float, ChunkSpectrum::kChunkLength> chunk;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (float& sample : chunk) sample = noise(random);
    std::array<float, ChunkSpectrum::kBins> spectrum;
    ChunkSpectrum measure;
    for (auto _ : state) {
        measure.Measure(chunk, spectrum);
        benchmark::DoNotOptimize(spectrum.data());
    }
}
BENCHMARK(LevelGenChunkSpectrum);

}  // namespace
}  // namespace Quenvar::Music
