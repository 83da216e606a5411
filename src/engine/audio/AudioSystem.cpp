#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/host/Host.h"

namespace Quenvar {
namespace {

AudioSystem*& Instance() {
    static AudioSystem* instance = nullptr;
    return instance;
}

}  // namespace

AudioSystem& AudioSystem::Current() {
    if (!Instance()) throw std::logic_error("the engine's sound is not running");
    return *Instance();
}

bool AudioSystem::Exists() {
    return Instance() != nullptr;
}

AudioSystem::AudioSystem(Host& host) {
    device = host.Audio();
    virtualDevice = dynamic_cast<VirtualAudioDevice*>(device);
    // A virtual device is advanced with the frames, so decoding there too keeps every run the same.
    mixer = std::make_unique<Mixer>(SampleRate,
                                    virtualDevice ? Mixer::Decoding::OnCaller : Mixer::Decoding::OnThread);
    // Holds a plain pointer to the mixer, which must therefore exist before a device opens and
    // outlive its pulling.
    auto pull = [mixer = mixer.get()](float* out, int frames) { mixer->Pull(out, frames); };
    if (device && !device->Open(SampleRate, Channels, pull)) {
        Log::Warning("no sound device could be opened: the game runs silent");
        device = nullptr;
        virtualDevice = nullptr;
    }
    if (!device) {
        standIn = std::make_unique<VirtualAudioDevice>();
        standIn->Open(SampleRate, Channels, pull);
        virtualDevice = standIn.get();
    }
    Instance() = this;
}

AudioSystem::~AudioSystem() {
    // The device's thread pulls the mixer: it stops before the mixer goes.
    if (device) device->Close();
    if (standIn) standIn->Close();
    Instance() = nullptr;
}

double AudioSystem::Advance(double systemSeconds) {
    // Comes before the reading, so that a virtual host device already counts this frame's time
    // when the clock looks at it.
    if (virtualDevice) virtualDevice->Advance(systemSeconds);
    double delta = clock.Advance(systemSeconds, device ? device->Reading() : std::nullopt);
    // Uses the time `Advance` has just reached; without an anchored device the mixer is passed
    // none.
    mixer->SetCommandFrame(clock.MixFrameAt(clock.Now()));
    return delta;
}

void AudioSystem::EndFrame() {
    mixer->Update();
}

void AudioSystem::SetPaused(bool paused) {
    mixer->SetSuspended(paused);
    clock.SetPaused(paused);
}

std::optional<double> AudioSystem::StartRecording(const std::filesystem::path& file) {
    auto frame = mixer->StartRecording(file);
    if (!frame) return std::nullopt;
    return clock.TimeOfMixFrame(*frame);
}

}  // namespace Quenvar
