#include "engine/audio/VirtualAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Quenvar {
namespace {

// Times that add up to a whole number of frames (1/60 s at 48 kHz) must give it, despite rounding.
constexpr double FrameRounding = 1e-6;

}  // namespace

bool VirtualAudioDevice::Open(int sampleRate, int channels, PullCallback pull) {
    Close();
    this->sampleRate = sampleRate;
    this->channels = channels;
    this->pull = std::move(pull);
    chunk.assign(std::size_t(ChunkFrames * channels), 0.0f);
    open = true;
    played = pulled = 0;
    pending = 0;
    Fill();
    return true;
}

void VirtualAudioDevice::Close() {
    open = false;
    pull = nullptr;
}

void VirtualAudioDevice::Advance(double seconds) {
    if (!open || seconds <= 0) return;
    double stalled = std::min(seconds, stall);
    stall -= stalled;
    pending += (seconds - stalled) * sampleRate * (1 + drift);
    auto frames = std::int64_t(std::floor(pending + FrameRounding));
    pending -= double(frames);
    played += frames;
    Fill();
}

void VirtualAudioDevice::Fill() {
    // Whatever plays has been pulled first, and the buffer holds `latency` more.
    std::int64_t target = played + std::llround(latency * sampleRate);
    while (pulled < target) {
        int count = int(std::min<std::int64_t>(ChunkFrames, target - pulled));
        if (pull) pull(chunk.data(), count);
        pulled += count;
    }
}

}  // namespace Quenvar
