#include "engine/host/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "engine/Log.h"

namespace Quenvar {
namespace {

// SDL2 cannot say how much sound sits between its callback and the speaker. Its backends keep about two
// buffers there: the one playing and the one just filled.
constexpr int LatencyBuffers = 2;
// SDL fills the first buffer as it opens, and a sound server may then take a second or more to start its
// output. From this many callbacks on, the device is taking frames at its rate.
constexpr int CallbacksToRun = 3;

std::int64_t Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct SdlAudioDevice::Impl {
    SDL_AudioDeviceID device = 0;
    bool subsystem = false;
    PullCallback pull;
    int sampleRate = 0;
    int channels = 0;
    int bufferFrames = BufferFrames;

    // Written by the callback, read by the main thread: a sequence lock whose writer never waits.
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<std::int64_t> pulledSeen{0};
    std::atomic<std::int64_t> callbackNanoseconds{0};
    std::atomic<int> callbacks{0};
    // The callback's own count.
    std::int64_t pulled = 0;
    // The main thread's last answer, which later ones never fall below.
    mutable std::int64_t lastPlayed = 0;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto& self = *static_cast<Impl*>(user);
        int frames = bytes / int(sizeof(float)) / self.channels;
        auto* out = reinterpret_cast<float*>(stream);
        if (self.pull)
            self.pull(out, frames);
        else
            std::fill_n(out, frames * self.channels, 0.0f);
        self.pulled += frames;
        std::uint32_t count = self.sequence.load(std::memory_order_relaxed);
        self.sequence.store(count + 1, std::memory_order_relaxed);
        // Release stores carry the odd count before them: a reader that sees either also sees it.
        self.pulledSeen.store(self.pulled, std::memory_order_release);
        self.callbackNanoseconds.store(Nanoseconds(), std::memory_order_release);
        self.sequence.store(count + 2, std::memory_order_release);
        if (self.callbacks.load(std::memory_order_relaxed) < CallbacksToRun)
            self.callbacks.fetch_add(1, std::memory_order_relaxed);
    }

    void Shut() {
        if (device) SDL_CloseAudioDevice(device);
        device = 0;
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
};

SdlAudioDevice::SdlAudioDevice() : impl(std::make_unique<Impl>()) {}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(int sampleRate, int channels, PullCallback pull) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: SDL audio did not start ({}); playing silent", SDL_GetError());
        return false;
    }
    impl->subsystem = true;
    std::string_view driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    if (driver == "dummy" || driver == "disk") {
        Log::Warning("No sound: SDL's '{}' audio driver keeps no time; playing silent", driver);
        impl->Shut();
        return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Uint8(channels);
    wanted.samples = Uint16(BufferFrames);
    wanted.callback = &Impl::Callback;
    wanted.userdata = impl.get();
    SDL_AudioSpec obtained{};
    impl->channels = channels;
    impl->sampleRate = sampleRate;
    impl->pull = std::move(pull);
    impl->pulled = 0;
    impl->pulledSeen = 0;
    impl->lastPlayed = 0;
    impl->callbacks = 0;
    // Rate, format and channels are converted by SDL where the hardware differs; only the buffer may vary.
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (!impl->device) {
        Log::Warning("No sound: the sound device did not open ({}); playing silent", SDL_GetError());
        impl->Shut();
        impl->pull = nullptr;
        return false;
    }
    impl->bufferFrames = obtained.samples;
    impl->callbackNanoseconds = Nanoseconds();
    SDL_PauseAudioDevice(impl->device, 0);
    Log::Info("Sound on '{}' at {} Hz, {} frames a buffer", driver, sampleRate, impl->bufferFrames);
    return true;
}

void SdlAudioDevice::Close() {
    impl->Shut();
    impl->pull = nullptr;
}

bool SdlAudioDevice::IsOpen() const {
    return impl->device != 0;
}

bool SdlAudioDevice::Running() const {
    return impl->device != 0 && impl->callbacks.load(std::memory_order_relaxed) >= CallbacksToRun;
}

int SdlAudioDevice::SampleRate() const {
    return impl->sampleRate;
}

std::int64_t SdlAudioDevice::PlayedFrames() const {
    if (!impl->device) return impl->lastPlayed;
    std::int64_t pulled = 0, at = 0;
    while (true) {
        std::uint32_t before = impl->sequence.load(std::memory_order_acquire);
        pulled = impl->pulledSeen.load(std::memory_order_acquire);
        at = impl->callbackNanoseconds.load(std::memory_order_acquire);
        if ((before & 1) == 0 && impl->sequence.load(std::memory_order_relaxed) == before) break;
        std::this_thread::yield();
    }
    // When the callback ran, the frame one latency before the end of what it had pulled was leaving the
    // speaker; since then playing has gone on at the rate, though never past what was pulled.
    std::int64_t latencyFrames = std::int64_t(LatencyBuffers) * impl->bufferFrames;
    double since = double(Nanoseconds() - at) * 1e-9;
    auto estimate = std::int64_t(std::floor(double(pulled - latencyFrames) + since * impl->sampleRate));
    impl->lastPlayed = std::max(impl->lastPlayed, std::clamp<std::int64_t>(estimate, 0, pulled));
    return impl->lastPlayed;
}

double SdlAudioDevice::OutputLatency() const {
    return double(LatencyBuffers) * impl->bufferFrames / std::max(1, impl->sampleRate);
}

}  // namespace Quenvar
