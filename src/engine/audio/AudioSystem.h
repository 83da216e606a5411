#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioClock.h"
#include "engine/audio/Mixer.h"

namespace Quenvar {

class AudioDevice;
class Host;
class VirtualAudioDevice;

/// The game's sound: one mixer on the host's device, and the clock that follows what the device has
/// played. Without a device the mixer is still pulled, by frame time, so voices advance and end, and the
/// clock follows the system clock: the game runs silent.
class AudioSystem {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    /// The sound of the running engine, made by `Engine::Start`.
    static AudioSystem& Current();
    static bool Exists();

    explicit AudioSystem(Host& host);
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem();

    Mixer& GetMixer() { return *mixer; }
    const AudioClock& Clock() const { return clock; }

    /// The engine's frame length for `systemSeconds` of system clock, following the device. Commands
    /// given during the frame then act at the mix frame of the frame's time.
    double Advance(double systemSeconds);
    /// Delivers the frame's end notices. The engine calls it once a frame, after the updates.
    void EndFrame();
    /// The app went to the background or came back: sound and time stand still meanwhile.
    void SetPaused(bool paused);

    /// Writes the mix from now on to a WAV file; answers with the engine time of its first sample.
    std::optional<double> StartRecording(const std::filesystem::path& file);

private:
    AudioDevice* device = nullptr;
    /// Pulled by frame time: the headless host's device, or a stand-in when there is no real one.
    VirtualAudioDevice* virtualDevice = nullptr;
    std::unique_ptr<VirtualAudioDevice> standIn;
    std::unique_ptr<Mixer> mixer;
    AudioClock clock;
};

}  // namespace Quenvar
