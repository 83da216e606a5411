#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"

namespace Quenvar {
namespace {

constexpr int Rate = 48000;
constexpr int Block = 512;

/// Ten seconds of a chord, at `rate`.
AudioClip Chord(int rate) {
    std::vector<float> samples(std::size_t(rate) * 10 * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        double t = double(i) / rate;
        samples[i * 2] = float(0.1 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 550 * t)));
        samples[i * 2 + 1] = float(0.1 * std::sin(2 * M_PI * 660 * t));
    }
    return AudioClip::FromSamples(std::move(samples), rate, 2);
}

/// The mix of `voices` looping voices, with the decoding before it, as the headless host runs it. The
/// "realtime" counter is seconds of sound mixed per second: compare the rows of one run with each other.
/// Arguments: voices; 0 for clips at the device's rate and pitch 1, 1 for 44.1 kHz clips at pitch 1.2.
void MixVoices(benchmark::State& state) {
    auto voices = int(state.range(0));
    bool resample = state.range(1) != 0;
    Mixer mixer(Rate, Mixer::Decoding::OnCaller);
    AudioClip clip = Chord(resample ? 44100 : Rate);
    Mixer::Options options;
    options.loop = true;
    options.pitch = resample ? 1.2f : 1.0f;
    for (int i = 0; i < voices; ++i) {
        options.time = i * 0.1;
        mixer.Play(clip, options);
    }
    std::vector<float> out(Block * Mixer::Channels);
    for (auto _ : state) {
        mixer.Pull(out.data(), Block);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime"] =
        benchmark::Counter(double(Block) / Rate, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(MixVoices)->ArgsProduct({{0, 1, 8, 32}, {0, 1}});

}  // namespace
}  // namespace Quenvar
